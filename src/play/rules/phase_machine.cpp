#include "play/rules/phase_machine.h"

#include "play/board/rules/double_time.h"
#include "play/rules/mission_goals.h"
#include "play/rules/score_rules.h"
#include "screens/rules/level_rules.h"
#include "sound/rules/sound_ids.h"
#include "state/globals.h"
#include "state/save_files.h"
#include "state/screen_requests.h"
#include "state/wall_clock.h"

namespace {

constexpr int kLastReadyCount = 5;

// The wall clock has moved on since the last reading. A clock set back by
// the player re-anchors the reading without costing a second, so the game
// neither freezes until the clock catches up nor loses time to the jump.
bool wallSecondChanged() {
    m_lPreTime = wallClockNow();
    const bool movedOn = m_lPreTime > m_lTime;
    m_lTime = m_lPreTime;
    return movedOn;
}

}  // namespace

void PhaseMachine::beginGameScreen(bool tutorialGame) {
    musicOfMode();
    m_nGamePlayFlag = phase::kReadyBanner;
    m_bReadyStart = true;
    m_nGameEndFlag = end_stage::kNone;
    if (tutorialGame) m_nGamePlayFlag = phase::kTutorialDropIn;
}

void PhaseMachine::musicOfMode() {
    m_actions.soundBgmPlay(m_nSelectMission == kRankingMode ? kMusicRankingGame : kMusicMissionGame);
}

void PhaseMachine::puzzleTimer() {
    if (m_nGamePlayFlag == phase::kPaused) {
        m_actions.enableBtn(1);
        return;
    }
    holdPhaseForPause();
    takeDoubleTimeItem();
    drawEveryTick();
    if (doubleTimeBannerTick()) return;
    phaseTick();
}

void PhaseMachine::holdPhaseForPause() {
    // A banner call-back may have moved the phase on during a pause; the
    // pause then holds the new phase instead.
    if (!m_bContinue) return;
    m_nPreGamePlayFlag = m_nGamePlayFlag;
    m_nGamePlayFlag = phase::kPaused;
}

void PhaseMachine::takeDoubleTimeItem() {
    if (!m_bDobuleTimeItemSelect) return;
    m_bDobuleTimeItemSelect = false;
    // The gauge may have started double time since the item was used: then
    // the item renews it, as it does when used during double time.
    if (m_bDoubleTime) {
        ex_nDoubleTime = kDoubleTimeSeconds;
        return;
    }
    m_board.startDoubleTime();
    m_actions.boardChanged({});
}

// Every visible combo popup is drawn, then ages by one of its six ticks.
void PhaseMachine::drawEveryTick() {
    if (!m_bLevelUp) processLevelCheck();
    m_actions.drawComboPopups();
    if (m_board.comboShow()) m_board.ageComboPopups();
    m_board.showLevelNumbers();
    m_actions.boardChanged({});
    m_actions.drawNowScore();
    checkScoreTrophies();
}

bool PhaseMachine::doubleTimeBannerTick() {
    // While a double-time banner is due or up, no phase work is done.
    if (m_nGameEndFlag == end_stage::kDoubleTimeBanner) {
        drawOnce(m_bDoubleOn, &PhaseActions::drawDoubleTime);
        return true;
    }
    if (m_nGameEndFlag == end_stage::kDoubleTimeEndBanner) {
        drawOnce(m_bDoubleOn, &PhaseActions::drawDoubleTimeEnd);
        return true;
    }
    return false;
}

void PhaseMachine::phaseTick() {
    switch (m_nGamePlayFlag) {
        case phase::kTutorialDropIn:
            drawOnce(m_bReadyStart, &PhaseActions::dropInBoard);
            break;
        case phase::kBonusTime:
            bonusTimeTick();
            break;
        case phase::kBonusBanner:
            drawOnce(m_bBannerOn, &PhaseActions::drawBonusTime);
            break;
        case phase::kEndBanner:
            drawOnce(m_bBannerOn, &PhaseActions::drawEnd);
            break;
        case phase::kRestart:
            restartGame();
            break;
        case phase::kReadyBanner:
            drawOnce(m_bReadyStart, &PhaseActions::drawReady);
            break;
        case phase::kCountdown:
            countdownTick();
            break;
        case phase::kStartBanner:
            drawOnce(m_bReadyStart, &PhaseActions::drawStart);
            break;
        case phase::kPlay:
            playPhase();
            break;
        case phase::kClearing:
            boardStep(m_board.clearingTick());
            break;
        default:
            break;
    }
}

void PhaseMachine::boardStep(const BoardReport& report) {
    addBoardReport(report, m_board.records());
    m_actions.boardChanged(report);
}

void PhaseMachine::drawOnce(bool& due, void (PhaseActions::*draw)()) {
    if (!due) return;
    (m_actions.*draw)();
    due = false;
}

void PhaseMachine::bonusTimeTick() {
    // One bomb at a time; the game is over once none is left to set off.
    const bool blastStarted = m_board.bonusPuzzleCheck();
    m_actions.boardChanged({});
    if (blastStarted) return;
    finishGame();
    m_nGameEndFlag = end_stage::kNone;
}

void PhaseMachine::restartGame() {
    m_actions.setResultShown(false);
    musicOfMode();
    m_actions.setUpNewGame();
    m_bReadyStart = true;
    m_nGamePlayFlag = phase::kReadyBanner;
    m_nGameEndFlag = end_stage::kNone;
}

void PhaseMachine::puzzleRefileTimer() {
    if (m_nGamePlayFlag != phase::kRefill) return;
    boardStep(m_board.processRefilPuzze());
    // Only a cascade that ends in play can leave a board without a move.
    if (m_nGamePlayFlag != phase::kPlay) return;
    const DeadBoardCheck check = m_board.shuffleIfDead();
    if (check != DeadBoardCheck::kHasMove) m_actions.drawDeadBoard(check);
}

void PhaseMachine::countdownTick() {
    if (m_lTime == 0) {
        m_lTime = m_lPreTime = wallClockNow();
    } else if (wallSecondChanged()) {
        m_nReadyCount += 1;
    }
    m_actions.drawReadyCount(m_nReadyCount);
    if (m_nReadyCount >= kLastReadyCount) {
        m_nGamePlayFlag = phase::kStartBanner;
        m_bReadyStart = true;
    }
}

void PhaseMachine::playPhase() {
    if (m_lTime == 0) {
        m_lTime = m_lPreTime = wallClockNow();
        m_board.advanceAges();
        return;
    }
    // One second per change of the wall clock, however long play was left.
    if (wallSecondChanged()) {
        ex_nPlayTime -= 1;
        if (m_bDoubleTime) ex_nDoubleTime -= 1;
        // Started as the clock comes to 10, not on every tick that reads 10,
        // which would restart the track ten times a second.
        if (ex_nPlayTime == kWarningSeconds) {
            m_actions.soundBgmStop();
            m_actions.soundBgmPlay(kMusicHurry);
        }
    }
    if (m_nSelectMission != kRankingMode && !m_bMissionClear)
        processCheckMission(m_board.totals());
    if (ex_nDoubleTime < 0 && m_bDoubleTime) {
        m_board.endDoubleTime();
        m_actions.boardChanged({});
    }

    const bool missionGame = m_nSelectMission >= 0 && m_nSelectMission < kRankingMode;
    const int missionIndex = m_nSelectMission * kSubMissionCount + m_nSelectSubMission;
    if (ex_nPlayTime < 0) {
        timeUp();
    } else if (missionGame && missionIndex >= 0 && missionIndex < kMissionSlots &&
               m_nMissionSuccess[missionIndex] && m_bMissionClear) {
        m_ending = GameEnding::kGoalReached;
        m_actions.drawGoalReached();
        finishGame();
        ex_nPlayTime = 0;
    } else if (m_nSelectMission == kRankingMode && m_nNowScore > kFirstRankingGameScore &&
               m_saveTutoRankOk == 0) {
        m_saveTutoRankOk = 1;
        zumpelHeartWrite();
        timeUp();
        m_ending = GameEnding::kScoreLimit;
    }
    m_board.advanceAges();
}

void PhaseMachine::timeUp() {
    m_ending = GameEnding::kTimeUp;
    m_nGamePlayFlag = phase::kEndBanner;
    m_bBannerOn = true;
    switchOffDoubleTime();
    ex_nPlayTime = 0;
    m_actions.soundBgmStop();
}

void PhaseMachine::finishGame() {
    m_actions.resultSetDefault();
    m_nGamePlayFlag = phase::kOver;
    m_actions.soundEffPlay(kEffectResult);
    m_actions.setResultShown(true);
    retryFailedWrites();
}

void PhaseMachine::visibleReady() {
    m_lTime = m_lPreTime = 0;
    m_nReadyCount = 0;
    m_bReadyStart = true;
    m_nGamePlayFlag = phase::kCountdown;
}

void PhaseMachine::visibleStart() {
    m_nGamePlayFlag = phase::kPlay;
    boardStep(m_board.startPuzzleCheck());
}

void PhaseMachine::visibleEnd() {
    m_bBannerOn = true;
    m_nGamePlayFlag = phase::kBonusBanner;
}

void PhaseMachine::visibleBonusTime() {
    m_bBannerOn = false;
    m_nGamePlayFlag = phase::kBonusTime;
    m_nGameEndFlag = end_stage::kBonusTime;
    boardStep(m_board.startPuzzleCheck());
}

void PhaseMachine::visibleDoubleTime() {
    m_bDoubleOn = false;
    m_nGameEndFlag = end_stage::kNone;
}

void PhaseMachine::requestPause() {
    // From the pause itself there is nothing to return to.
    if (m_nGamePlayFlag == phase::kOver || m_nGamePlayFlag == phase::kPaused) return;
    m_nPreGamePlayFlag = m_nGamePlayFlag;
    m_nGamePlayFlag = phase::kPaused;
    m_bContinue = true;
    // The player may stop here for good: a save that failed gets its chance.
    retryFailedWrites();
}

void PhaseMachine::scb_ContinueBtn() {
    m_nGamePlayFlag = m_nPreGamePlayFlag;
    m_bContinue = false;
    m_actions.enableBtn(0);
}

void PhaseMachine::scb_EndBtn() { requestBack(); }
