/*
 * Decides whether a sub-mission's goal is met, how far the game has come and what number that is
 * shown against. Goals read the board's counters passed in, or globals for the score and the
 * customers served. All three lookups share the index chapter * kSubMissionCount + subMission, so
 * a goal changed in one must be changed in the others. processCheckMission joins the test to
 * markMissionCleared, which sets the lasting mark and the flag of this game.
 */
#include "play/rules/mission_goals.h"

#include "play/board/rules/board_tables.h"
#include "state/game_ids.h"
#include "state/globals.h"
#include "state/tables.h"

namespace {

constexpr int kKindTotalGoal = 99;

bool chapterDeals(int chapter, int code) {
    for (int i = 0; i < m_nPimoSettingNum[chapter]; ++i) {
        if (m_nPimoSetting[chapter][i] == code) return true;
    }
    return false;
}

// Every code below the chapter's customer-type count that the chapter deals
// must have been cleared more than 99 times; codes it never deals are left out.
bool everyDealtKindCleared(int chapter, const MissionCounters& c) {
    // The second bound keeps the code within the kind counters when the chapter's count is larger.
    // A chapter that deals none of these codes would pass.
    for (int code = 0; code < m_nCharMissionSetNum[chapter] && code < kKindCounters; ++code) {
        if (chapterDeals(chapter, code) && c.kindTotal[code] <= kKindTotalGoal) return false;
    }
    return true;
}

int fewestDealtKindCleared(int chapter, const MissionCounters& c) {
    // -1 stands for no dealt kind found yet, since 0 is a real count; it becomes 0 on return.
    int fewest = -1;
    for (int code = 0; code < m_nCharMissionSetNum[chapter] && code < kKindCounters; ++code) {
        if (chapterDeals(chapter, code) && (fewest < 0 || c.kindTotal[code] < fewest))
            fewest = c.kindTotal[code];
    }
    return fewest < 0 ? 0 : fewest;
}

// Guards every table index below. Without the sub-mission check, (0, 5) would land on index 5, the
// goal of (1, 0); the ranking mode fails the chapter check.
bool validMission(int chapter, int subMission) {
    return chapter >= 0 && chapter < kChapterCount && subMission >= 0 && subMission < kSubMissionCount;
}

}  // namespace

bool missionGoalMet(int chapter, int subMission, const MissionCounters& c) {
    if (!validMission(chapter, subMission)) return false;
    switch (chapter * kSubMissionCount + subMission) {
        case 0:
            return c.clearTotal > 30;
        case 1:
            return m_nNowScore > 3000;
        case 2:
            return c.colBombDone;
        case 3:
            return false;
        case 4:
            return c.heldComboNumber > 2;
        case 5:
            return c.clearTotal > 100;
        case 6:
            return m_nNowScore > 20000;
        case 7:
            // Compares the raw count, which rises by two for each customer: more than 3 means two
            // customers (4), more than 5 three (6), more than 9 five (10).
            return m_nGuestOkNum > 3;
        case 8:
            return c.colBombNum > 2;
        case 9:
            return c.heldComboNumber > 5;
        case 10:
            return c.clearTotal > 300;
        case 11:
            return m_nNowScore > 40000;
        case 12:
            return m_nGuestOkNum > 5;
        case 13:
            return c.rowBombNum > 4;
        case 14:
            return c.colBombNum > 3;
        case 15:
            return c.clearTotal > 300;
        case 16:
            return m_nNowScore > 50000;
        case 17:
            return m_nGuestOkNum > 9;
        case 18:
            return c.comboFiveNum > 2;
        case 19:
            return everyDealtKindCleared(chapter, c);
        default:
            return false;
    }
}

int missionGoalProgress(int chapter, int subMission, const MissionCounters& c) {
    if (!validMission(chapter, subMission)) return 0;
    // The first two sub-missions count pieces and points in every chapter, so they are answered
    // here and their indexes do not appear in the switch below.
    switch (subMission) {
        case 0:
            return c.clearTotal;
        case 1:
            return m_nNowScore;
        default:
            break;
    }
    switch (chapter * kSubMissionCount + subMission) {
        case 2:
            return c.colBombDone ? 1 : 0;
        case 3:
            // No counter exists for this goal, so its progress is read from the clear flag itself.
            return m_bMissionClear ? 1 : 0;
        case 4:
        case 9:
            return c.heldComboNumber;
        case 7:
        case 12:
        case 17:
            // The count goes up by two for each customer served.
            return m_nGuestOkNum / 2;
        case 8:
        case 14:
            return c.colBombNum;
        case 13:
            return c.rowBombNum;
        case 18:
            return c.comboFiveNum;
        case 19:
            return fewestDealtKindCleared(chapter, c);
        default:
            return 0;
    }
}

// Piece and point goals keep the number compared, so 30 is met at 31. The other counted goals hold
// the first value that passes: a combo above 2 is shown as 3, a served count above 3 as 2
// customers.
int missionGoalTarget(int chapter, int subMission) {
    // Indexed chapter * 5 + sub-mission, as the goals of missionGoalMet.
    static constexpr int kTargets[kChapterCount * kSubMissionCount] = {
        30,  3000,  1, 1, 3,  //
        100, 20000, 2, 3, 6,  //
        300, 40000, 3, 5, 4,  //
        300, 50000, 5, 3, kKindTotalGoal + 1,
    };
    if (!validMission(chapter, subMission)) return 0;
    return kTargets[chapter * kSubMissionCount + subMission];
}

void processCheckMission(const MissionCounters& counters) {
    if (missionGoalMet(m_nSelectMission, m_nSelectSubMission, counters)) markMissionCleared();
}

// Checks the mission itself because it can be called without processCheckMission. Both marks are
// only ever set to true here, so calling it again on later ticks changes nothing.
void markMissionCleared() {
    if (!validMission(m_nSelectMission, m_nSelectSubMission)) return;
    m_nMissionSuccess[m_nSelectMission * kSubMissionCount + m_nSelectSubMission] = true;
    m_bMissionClear = true;
}
