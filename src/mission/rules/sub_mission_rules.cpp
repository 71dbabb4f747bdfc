/*
 * Works out which chapters and rows are open from the success flags alone, so no separate unlock
 * state has to be kept in step with them.
 */
#include "mission/rules/sub_mission_rules.h"

#include <algorithm>

#include "state/game_ids.h"
#include "state/globals.h"
#include "state/screen_requests.h"

namespace {

constexpr int kGoalTextSize = 18;
constexpr int kLongGoalTextSize = 15;

}  // namespace

// The missions screen also stores kRankingMode in m_nSelectMission; the clamp keeps table indexes
// within the chapters.
int shownChapter() { return std::clamp(m_nSelectMission, 0, kChapterCount - 1); }

bool isSubMissionSucceeded(int chapter, int subMission) {
    // One flat array holds all chapters in turn: with five rows each, chapter 2 row 3 is entry 13.
    return m_nMissionSuccess[chapter * kSubMissionCount + subMission];
}

bool isSubMissionOpen(int chapter, int subMission) {
    return subMission == 0 || isSubMissionSucceeded(chapter, subMission - 1);
}

bool isChapterComplete(int chapter) {
    for (int s = 0; s < kSubMissionCount; ++s) {
        if (!isSubMissionSucceeded(chapter, s)) return false;
    }
    return true;
}

bool isChapterOpen(int chapter) { return chapter <= 0 || isChapterComplete(chapter - 1); }

bool chooseSubMission(int chapter, int subMission) {
    // The choice is stored even when the row turns out to be locked.
    m_nSelectSubMission = subMission;
    if (!isSubMissionOpen(chapter, subMission)) return false;
    requestScreen(kScreenItemShop);
    return true;
}

int goalTextFontSize(int chapter, int subMission) {
    return chapter == kChapterCount - 1 && subMission == kSubMissionCount - 1 ? kLongGoalTextSize
                                                                              : kGoalTextSize;
}
