#include "play/rules/phase_machine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "play/board/rules/board_fixture.h"
#include "play/board/rules/double_time.h"
#include "play/board/rules/move_search.h"
#include "play/rules/score_rules.h"
#include "screens/rules/level_rules.h"
#include "sound/rules/sound_ids.h"
#include "state/game_ids.h"
#include "state/globals.h"
#include "state/rules_test_fixture.h"
#include "state/save_files.h"

namespace {

using ::testing::ElementsAre;

// No line stands and no exchange makes one.
constexpr const char* kQuiet = "0101010 2323232 0101010 2323232 0101010 2323232";

// Records what the machine asks for, and the reports of the board steps it
// hands on.
class RecordingActions : public PhaseActions {
public:
    void enableBtn(int on) override { log.push_back("enableBtn " + std::to_string(on)); }
    void drawComboPopups() override { log.push_back("drawComboPopups"); }
    void drawNowScore() override { log.push_back("drawNowScore"); }
    void drawReady() override { log.push_back("drawReady"); }
    // Kept out of the log because it comes on every countdown tick; as numbers, the first and last
    // counts can be read directly.
    void drawReadyCount(int count) override { readyCounts.push_back(count); }
    void drawStart() override { log.push_back("drawStart"); }
    void drawEnd() override { log.push_back("drawEnd"); }
    void drawGoalReached() override { log.push_back("drawGoalReached"); }
    void drawBonusTime() override { log.push_back("drawBonusTime"); }
    void drawDoubleTime() override { log.push_back("drawDoubleTime"); }
    void drawDoubleTimeEnd() override { log.push_back("drawDoubleTimeEnd"); }
    // The report is copied because the machine often passes a temporary, such as the empty report
    // of a display-only step, which is gone after the call.
    void boardChanged(const BoardReport& report) override {
        log.push_back("boardChanged");
        reports.push_back(report);
    }
    void drawDeadBoard(DeadBoardCheck check) override {
        log.push_back("drawDeadBoard " + std::to_string(static_cast<int>(check)));
    }
    void dropInBoard() override { log.push_back("dropInBoard"); }
    void setUpNewGame() override { log.push_back("setUpNewGame"); }
    void resultSetDefault() override { log.push_back("resultSetDefault"); }
    void setResultShown(bool shown) override { log.push_back(shown ? "result shown" : "result hidden"); }
    void soundBgmPlay(int music) override { log.push_back("music " + std::to_string(music)); }
    void soundBgmStop() override { log.push_back("music stop"); }
    void soundEffPlay(int effect) override { log.push_back("effect " + std::to_string(effect)); }

    // Matches whole entries, so an argument is part of the name: "enableBtn 1" and "enableBtn 0"
    // are counted apart.
    int count(const std::string& entry) const {
        return static_cast<int>(std::count(log.begin(), log.end(), entry));
    }

    std::vector<std::string> log;
    std::vector<int> readyCounts;
    std::vector<BoardReport> reports;
};

class PhaseMachineTest : public RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        board.resetPuzzleState();
        loadBoard(board, kQuiet);
    }

    void tick(int times = 1) {
        for (int i = 0; i < times; ++i) machine.puzzleTimer();
    }
    // One wall-clock second passes, seen by the next tick.
    void secondPasses() {
        // The clock must move before the tick, since the machine notices a new second only by
        // comparing its reading inside the tick with the last one.
        ++m_clock;
        tick();
    }
    // Straight into play with the clock started.
    void enterPlay() {
        // With m_lTime at 0 the tick takes the branch of playPhase that only reads the clock and
        // ages the pieces. No second is charged and no goal or score limit is tested, so the next
        // secondPasses costs exactly one second.
        m_nGamePlayFlag = phase::kPlay;
        m_lTime = m_lPreTime = 0;
        tick();
    }
    // Both timers as the engine runs them, five refill ticks to a game tick,
    // until the phase is `until` (at most `ticks` game ticks).
    void runTimersUntil(int until, int ticks = 10000) {
        // The phase is tested again before the game tick because a refill tick may already have
        // reached `until`, and one more tick would run that phase's work. The limit keeps a
        // cascade that does not settle from hanging the run, so callers check the phase
        // afterwards.
        for (int i = 0; i < ticks && m_nGamePlayFlag != until; ++i) {
            for (int r = 0; r < 5; ++r) machine.puzzleRefileTimer();
            if (m_nGamePlayFlag != until) tick();
        }
    }

    // The order of these members matters: state refers into board, and machine keeps references to
    // board and actions, so it is built after both and destroyed before them.
    PuzzleBoard board;
    BoardState& state = BoardAccess::state(board);
    RecordingActions actions;
    PhaseMachine machine{board, actions};
};

TEST_F(PhaseMachineTest, RankingGameRunsEveryPhaseInOrder) {
    m_nSelectMission = kRankingMode;
    // Marks the first ranking game as already played, so its score limit cannot end this game
    // before the clock does.
    m_saveTutoRankOk = 1;
    machine.beginGameScreen(false);
    EXPECT_EQ(m_nGamePlayFlag, phase::kReadyBanner);
    EXPECT_EQ(actions.count("music 1"), 1);

    tick(3);
    EXPECT_EQ(actions.count("drawReady"), 1);
    machine.visibleReady();
    ASSERT_EQ(m_nGamePlayFlag, phase::kCountdown);

    // Five changes of the wall clock, however many ticks lie between them.
    tick(4);
    // The four ticks before this anchored the clock and drew count 0. In each round the first tick
    // sees the new second and the other two see none. The fifth round reaches 5 on its first tick,
    // and its second tick already draws the start banner, so the two ticks after the loop must not
    // draw it again.
    for (int change = 1; change <= 5; ++change) {
        ++m_clock;
        tick(3);
    }
    EXPECT_EQ(m_nGamePlayFlag, phase::kStartBanner);
    EXPECT_EQ(actions.readyCounts.front(), 0);
    EXPECT_EQ(actions.readyCounts.back(), 5);

    tick(2);
    EXPECT_EQ(actions.count("drawStart"), 1);
    machine.visibleStart();
    EXPECT_EQ(m_nGamePlayFlag, phase::kPlay);

    tick();  // starts the clock
    std::vector<int> shown;
    // Play ends below 0, not at 0: sixty changes take the clock from 60 to 0 with play still
    // running. The next one takes it to -1, and timeUp puts it back to 0.
    for (int change = 1; change <= 60; ++change) {
        secondPasses();
        shown.push_back(ex_nPlayTime);
    }
    EXPECT_EQ(shown.front(), 59);
    EXPECT_EQ(shown.back(), 0);
    EXPECT_EQ(m_nGamePlayFlag, phase::kPlay);
    secondPasses();  // the 61st change
    EXPECT_EQ(m_nGamePlayFlag, phase::kEndBanner);
    EXPECT_EQ(ex_nPlayTime, 0);
    EXPECT_EQ(actions.count("music stop"), 2);  // the warning's and the end's

    tick(2);
    EXPECT_EQ(actions.count("drawEnd"), 1);
    machine.visibleEnd();
    tick(2);
    EXPECT_EQ(actions.count("drawBonusTime"), 1);
    // Two bombs are left for bonus time, apart from each other's lines.
    state.m_PuzzleBoard[10].m_nKind = kRowBomb;
    // With seven cells to a row, cell 10 is row 1, column 3 and cell 30 is row 4, column 2, so the
    // two bombs share neither row nor column.
    state.m_PuzzleBoard[30].m_nKind = kColumnBomb;
    machine.visibleBonusTime();
    EXPECT_EQ(m_nGameEndFlag, end_stage::kBonusTime);

    // Each blast leads through clearing and refill back to bonus time, because m_nGameEndFlag
    // still says so. The tick that finds no bomb left books the result and ends the game.
    runTimersUntil(phase::kOver);
    EXPECT_EQ(m_nGamePlayFlag, phase::kOver);
    EXPECT_EQ(countCode(board, kColumnBomb) + countCode(board, kRowBomb), 0) << "every bomb went off";
    EXPECT_EQ(m_nGameEndFlag, end_stage::kNone);
    EXPECT_EQ(actions.count("resultSetDefault"), 1);
    EXPECT_EQ(actions.count("result shown"), 1);
    EXPECT_EQ(actions.count("effect 11"), 1);
    // phaseTick has no work for a finished game, so further ticks must not book the result a
    // second time.
    tick(5);
    EXPECT_EQ(actions.count("resultSetDefault"), 1);
}

TEST_F(PhaseMachineTest, OneTickRunsItsStepsInOrder) {
    enterPlay();
    // enterPlay ran a tick of its own; its entries would spoil the exact list below.
    actions.log.clear();
    m_bDobuleTimeItemSelect = true;
    secondPasses();
    // Double time, the popups, the level numbers drawn, the score, the banner.
    EXPECT_THAT(actions.log, ElementsAre("boardChanged", "drawComboPopups", "boardChanged", "drawNowScore",
                                         "drawDoubleTime"));
    EXPECT_FALSE(m_bDobuleTimeItemSelect);
    EXPECT_TRUE(m_bDoubleTime);
    // The level doubles from 1 to 2 before showLevelNumbers runs, so the number appears in the
    // same tick.
    EXPECT_EQ(board.records()[0].m_nLvNum, 2);
    EXPECT_TRUE(board.playView(0).level);
    // The banner is up: no phase work, so the clock waits.
    EXPECT_EQ(ex_nPlayTime, 60);
}

TEST_F(PhaseMachineTest, EveryTickTestsTheScoreTrophies) {
    // A phase outside play shows that the trophy check belongs to the part of the tick that runs
    // before the phase work.
    m_nGamePlayFlag = phase::kReadyBanner;
    m_nNowScore = 10001;
    tick();
    EXPECT_TRUE(m_bTrophyClear[6]);
    EXPECT_FALSE(m_bTrophyClear[7]);
}

// A popup is drawn on six ticks, then its record is cleared; while no
// combo shows, records stand still.
TEST_F(PhaseMachineTest, ComboPopupsAgeOnlyWhileCombosShow) {
    for (const bool shown : {true, false}) {
        state.m_bComboShow = shown;
        state.m_ComboDisp[2] = ComboPopup{9, 2, true, 0};
        tick(kComboPopupLastTick + 1);
        EXPECT_EQ(state.m_ComboDisp[2].visible, !shown) << "shown " << shown;
        // Both runs end with the timer at 0, for different reasons: the shown popup was cleared
        // with its record, while the other one's timer did not move.
        EXPECT_EQ(state.m_ComboDisp[2].timer, 0) << "shown " << shown;
    }
    state.m_bComboShow = true;
    state.m_ComboDisp[2] = ComboPopup{9, 2, true, 0};
    // One tick fewer than in the loop above, which pins the clearing to exactly that next tick.
    tick(kComboPopupLastTick);
    EXPECT_TRUE(state.m_ComboDisp[2].visible) << "up on its sixth tick";
}

TEST_F(PhaseMachineTest, LevelCheckWaitsForThePendingLevelUp) {
    for (const bool pending : {false, true}) {
        // Set again for both cases, since the first one raises the level from 3 to 4.
        m_nLevel = 3;
        m_nLevelCnt = levelPointsNeeded(3);
        m_bLevelUp = pending;
        tick();
        EXPECT_EQ(m_nLevel, pending ? 3 : 4) << "pending " << pending;
    }
}

TEST_F(PhaseMachineTest, LeavingPlayForAMinuteCostsOneSecond) {
    enterPlay();
    for (const int away : {phase::kClearing, phase::kRefill, phase::kPaused}) {
        const int before = ex_nPlayTime;
        // Set directly, without requestPause, so m_bContinue stays false. Otherwise
        // holdPhaseForPause would pause the game again as soon as kPlay is put back.
        m_nGamePlayFlag = away;
        // These phases do not read the clock, so m_lTime keeps the second at which play was left.
        // On return the machine sees one change, not sixty.
        for (int i = 0; i < 60; ++i) secondPasses();
        m_nGamePlayFlag = phase::kPlay;
        tick();
        EXPECT_EQ(ex_nPlayTime, before - 1) << "away in phase " << away;
        tick(5);
        EXPECT_EQ(ex_nPlayTime, before - 1);
    }
}

TEST_F(PhaseMachineTest, ClockSetBackCostsNoSecondAndDoesNotHoldTheClock) {
    enterPlay();
    m_clock -= 3600;
    tick();
    EXPECT_EQ(ex_nPlayTime, 60) << "the jump back itself costs nothing";
    EXPECT_EQ(m_lTime, m_clock) << "re-anchored at the new second";
    secondPasses();
    EXPECT_EQ(ex_nPlayTime, 59) << "the next second counts, not the hour back";

    machine.visibleReady();  // the countdown, from 0
    tick();
    // The countdown reads the clock through the same helper as play, so a jump back must neither
    // add a count nor hold up the next one.
    m_clock -= 60;
    tick();
    EXPECT_EQ(actions.readyCounts.back(), 0);
    secondPasses();
    EXPECT_EQ(actions.readyCounts.back(), 1);
}

TEST_F(PhaseMachineTest, FirstPlayTickOnlyStartsTheClock) {
    m_nGamePlayFlag = phase::kPlay;
    // The clock moves before play has read it, to show that this change is not charged as a
    // second.
    ++m_clock;
    tick();
    EXPECT_EQ(ex_nPlayTime, 60);
    EXPECT_EQ(m_lTime, m_clock);
    EXPECT_EQ(board.records()[0].m_nAge, 1);
}

TEST_F(PhaseMachineTest, WarningTrackStartsOnceAtTenSeconds) {
    enterPlay();
    ex_nPlayTime = 11;
    secondPasses();
    // Twenty more ticks read 10 within the same second. The music must not start again, because
    // the comparison is made only when a second has passed.
    tick(20);
    EXPECT_EQ(ex_nPlayTime, 10);
    EXPECT_EQ(actions.count("music 2"), 1);
    EXPECT_EQ(actions.count("music stop"), 1);
    secondPasses();
    EXPECT_EQ(actions.count("music 2"), 1);
}

TEST_F(PhaseMachineTest, FirstRankingGameEndsAboveTwoThousandOnce) {
    m_nSelectMission = kRankingMode;
    enterPlay();
    m_nNowScore = 2000;
    tick();
    EXPECT_EQ(m_nGamePlayFlag, phase::kPlay);

    m_nNowScore = 2001;
    tick();
    EXPECT_EQ(m_nGamePlayFlag, phase::kEndBanner);
    // timeUp records kTimeUp first and playPhase then overwrites it, so this fails if the two
    // steps change places.
    EXPECT_EQ(machine.ending(), GameEnding::kScoreLimit);
    EXPECT_EQ(ex_nPlayTime, 0);
    // Cleared so that the 1 expected below can come only from the saved file.
    m_saveTutoRankOk = 0;
    ASSERT_TRUE(zumpelHeartRead());
    EXPECT_EQ(m_saveTutoRankOk, 1) << "the rule is saved";

    enterPlay();
    // The first game left the clock at 0. With time on it again, a score of 5000 shows that the
    // limit no longer applies.
    ex_nPlayTime = 30;
    m_nNowScore = 5000;
    tick();
    EXPECT_EQ(m_nGamePlayFlag, phase::kPlay);
    ex_nPlayTime = 0;
    secondPasses();
    EXPECT_EQ(m_nGamePlayFlag, phase::kEndBanner);
    EXPECT_EQ(machine.ending(), GameEnding::kTimeUp) << "a later game ends by its clock";
}

TEST_F(PhaseMachineTest, MissionGoalEndsTheGameAtOnceOnlyAboveItsTarget) {
    m_nSelectMission = 0;
    // Mission 0 with sub-mission 1 gives index 0 * kSubMissionCount + 1 = 1, the m_nMissionSuccess
    // entry checked below. The score must be above 3000; equal is not enough.
    m_nSelectSubMission = 1;
    enterPlay();
    m_nNowScore = 3000;
    tick();
    EXPECT_EQ(m_nGamePlayFlag, phase::kPlay);
    EXPECT_FALSE(m_bMissionClear);

    m_nNowScore = 3001;
    tick();
    EXPECT_TRUE(m_nMissionSuccess[1]);
    EXPECT_TRUE(m_bMissionClear);
    EXPECT_EQ(m_nGamePlayFlag, phase::kOver);
    EXPECT_EQ(ex_nPlayTime, 0);
    EXPECT_EQ(actions.count("drawEnd") + actions.count("drawBonusTime"), 0);
    EXPECT_EQ(actions.count("drawGoalReached"), 1);
    EXPECT_EQ(machine.ending(), GameEnding::kGoalReached);
    EXPECT_EQ(actions.count("result shown"), 1);
}

TEST_F(PhaseMachineTest, GoalsAreNotTestedOutsidePlay) {
    m_nSelectMission = 0;
    m_nSelectSubMission = 1;
    // Far above this mission's target of 3000, so the goal would be met at once if one of these
    // phases tested it.
    m_nNowScore = 9000;
    for (const int other : {phase::kBonusTime, phase::kClearing, phase::kCountdown}) {
        m_nGamePlayFlag = other;
        tick();
    }
    EXPECT_FALSE(m_bMissionClear);
}

TEST_F(PhaseMachineTest, RankingModeNeverEndsByAGoal) {
    m_nSelectMission = kRankingMode;
    // Without this the first-game score limit would end play at 100000 points and hide what is
    // tested here.
    m_saveTutoRankOk = 1;
    m_nSelectSubMission = 1;
    enterPlay();
    m_nNowScore = 100000;
    tick();
    EXPECT_FALSE(m_bMissionClear);
    EXPECT_EQ(m_nGamePlayFlag, phase::kPlay);
}

TEST_F(PhaseMachineTest, PauseHoldsEverythingUntilContinue) {
    enterPlay();
    machine.requestPause();
    EXPECT_EQ(m_nGamePlayFlag, phase::kPaused);
    EXPECT_EQ(m_nPreGamePlayFlag, phase::kPlay);
    actions.log.clear();
    for (int i = 0; i < 5; ++i) secondPasses();
    EXPECT_EQ(actions.count("enableBtn 1"), 5);
    EXPECT_EQ(actions.log.size(), 5u) << "nothing else runs while paused";

    machine.scb_ContinueBtn();
    EXPECT_EQ(m_nGamePlayFlag, phase::kPlay);
    EXPECT_EQ(actions.count("enableBtn 0"), 1);
    tick();
    // Five seconds went by during the pause, but play sees them as one change of the clock: 60
    // becomes 59.
    EXPECT_EQ(ex_nPlayTime, 59);

    machine.scb_EndBtn();
    EXPECT_EQ(m_nBackKeyVisible, kBackPending);
}

TEST_F(PhaseMachineTest, PauseDoesNothingWhenTheGameIsOverOrPaused) {
    m_nGamePlayFlag = phase::kOver;
    machine.requestPause();
    EXPECT_EQ(m_nGamePlayFlag, phase::kOver);
    EXPECT_FALSE(m_bContinue);

    m_nGamePlayFlag = phase::kClearing;
    machine.requestPause();
    // If the second request were taken, it would store kPaused as the phase to return to, and
    // Continue would leave the game paused.
    machine.requestPause();
    machine.scb_ContinueBtn();
    EXPECT_EQ(m_nGamePlayFlag, phase::kClearing);
}

TEST_F(PhaseMachineTest, BannerCallBackDuringPauseIsHeldByThePause) {
    m_nGamePlayFlag = phase::kStartBanner;
    machine.requestPause();
    machine.visibleStart();  // the banner's actions keep running
    // The call-back has moved the phase on to kPlay while m_bContinue is still set. This tick
    // stores kPlay as the phase to return to and pauses again before any phase work.
    tick();
    EXPECT_EQ(m_nGamePlayFlag, phase::kPaused);
    EXPECT_EQ(m_nPreGamePlayFlag, phase::kPlay);
    machine.scb_ContinueBtn();
    EXPECT_EQ(m_nGamePlayFlag, phase::kPlay);
}

TEST_F(PhaseMachineTest, DoubleTimeBannersSuspendPhaseWork) {
    enterPlay();
    state.m_PuzzleBoard[0].m_nLvNum = 3;
    m_nDoubleComboSum = 102;
    board.startDoubleTime();
    // Two ticks but one banner: drawing clears m_bDoubleOn, while m_nGameEndFlag keeps holding the
    // phase until the call-back.
    tick();
    tick();
    EXPECT_EQ(actions.count("drawDoubleTime"), 1);
    machine.visibleDoubleTime();
    EXPECT_EQ(m_nGameEndFlag, end_stage::kNone);
    EXPECT_EQ(board.records()[0].m_nLvNum, 6);

    // Ten seconds of double time, then it ends on the tick that reads -1.
    for (int i = 0; i < 10; ++i) secondPasses();
    EXPECT_TRUE(m_bDoubleTime);
    EXPECT_EQ(ex_nDoubleTime, 0);
    // Double time ends below 0, so the eleventh second ends it. The level goes back from 6 to 3
    // and the combo sum from 102 to 0.
    secondPasses();
    EXPECT_FALSE(m_bDoubleTime);
    EXPECT_EQ(m_nGameEndFlag, end_stage::kDoubleTimeEndBanner);
    EXPECT_EQ(board.records()[0].m_nLvNum, 3);
    EXPECT_EQ(m_nDoubleComboSum, 0);
    // Double time ended in the phase work, after that tick's banner check, so its end banner is
    // first drawn one tick later.
    tick();
    EXPECT_EQ(actions.count("drawDoubleTimeEnd"), 1);
    const int clock = ex_nPlayTime;
    secondPasses();
    EXPECT_EQ(ex_nPlayTime, clock) << "no clock while the end banner is up";
}

TEST_F(PhaseMachineTest, TimeUpDuringDoubleTimeKeepsLevelsAndGauge) {
    enterPlay();
    state.m_PuzzleBoard[5].m_nLvNum = 2;
    m_nDoubleComboSum = 102;
    board.startDoubleTime();
    // Takes the banner down; while it is up no phase work runs, and the clock below could not pass
    // 0.
    machine.visibleDoubleTime();
    // One second takes play to -1 while double time still has seconds left. timeUp then switches
    // it off without endDoubleTime, which would have halved the levels and emptied the gauge.
    ex_nPlayTime = 0;
    secondPasses();
    EXPECT_EQ(m_nGamePlayFlag, phase::kEndBanner);
    EXPECT_FALSE(m_bDoubleTime);
    EXPECT_EQ(ex_nDoubleTime, 0);
    EXPECT_EQ(board.records()[5].m_nLvNum, 4) << "levels stay doubled";
    EXPECT_EQ(m_nDoubleComboSum, 102);
}

TEST_F(PhaseMachineTest, ItemSeenDuringDoubleTimeRenewsIt) {
    enterPlay();
    state.m_PuzzleBoard[0].m_nLvNum = 2;
    board.startDoubleTime();
    machine.visibleDoubleTime();
    ex_nDoubleTime = 3;
    m_bDobuleTimeItemSelect = true;  // used before the gauge started it
    // No second passes in this tick, so the renewed 10 is read back whole. The level goes from 2
    // to 4 once, at the start above, and the item must not make it 8.
    tick();
    EXPECT_EQ(ex_nDoubleTime, 10);
    EXPECT_EQ(board.records()[0].m_nLvNum, 4) << "levels are not doubled twice";
}

TEST_F(PhaseMachineTest, RestartSetsUpANewGame) {
    m_nSelectMission = 2;
    m_nGamePlayFlag = phase::kRestart;
    // Left over from the last game. If it stayed set, the new game's first refill would lead into
    // bonus time instead of play.
    m_nGameEndFlag = end_stage::kBonusTime;
    tick();
    // A superset, because the same tick also logs the popups, the score and the board; the order
    // is not tested.
    EXPECT_THAT(actions.log, ::testing::IsSupersetOf({"result hidden", "music 3", "setUpNewGame"}));
    EXPECT_EQ(m_nGamePlayFlag, phase::kReadyBanner);
    EXPECT_TRUE(m_bReadyStart);
    EXPECT_EQ(m_nGameEndFlag, end_stage::kNone);
}

TEST_F(PhaseMachineTest, TutorialGameDropsTheBoardInOnce) {
    machine.beginGameScreen(true);
    EXPECT_EQ(m_nGamePlayFlag, phase::kTutorialDropIn);
    tick(3);
    EXPECT_EQ(actions.count("drawReady"), 0);
    EXPECT_EQ(actions.count("dropInBoard"), 1);
}

TEST_F(PhaseMachineTest, RefillTimerRunsOnlyInRefill) {
    for (int p : {phase::kPlay, phase::kClearing, phase::kRefill, phase::kPaused, phase::kBonusTime}) {
        m_nGamePlayFlag = p;
        machine.puzzleRefileTimer();
    }
    // The single entry is the kRefill pass; in the other four phases the timer returns before it
    // touches the board.
    EXPECT_EQ(actions.count("boardChanged"), 1);
}

// Only a cascade that ends in play can leave a board without a move; the
// quiet board has none.
TEST_F(PhaseMachineTest, ARefillThatEndsInPlayShufflesADeadBoard) {
    struct Case {
        const char* what;
        int endStage;
        bool stillFalling;
        int phaseAfter;
        bool shuffled;
    };
    for (const Case c : {Case{"ends in play", end_stage::kNone, false, phase::kPlay, true},
                         {"ends in bonus time", end_stage::kBonusTime, false, phase::kBonusTime, false},
                         {"still falling", end_stage::kNone, true, phase::kRefill, false}}) {
        loadBoard(board, kQuiet);
        // The board must be dead in all three cases; otherwise a missing shuffle would prove
        // nothing about the phase.
        ASSERT_FALSE(findExchange(board.records()));
        // Two empty cells of a column take two refill steps.
        if (c.stillFalling) state.m_PuzzleBoard[0].m_nState = state.m_PuzzleBoard[7].m_nState = kStateEmpty;
        state.m_nFallSetup = 0;
        m_nGameEndFlag = c.endStage;
        m_nGamePlayFlag = phase::kRefill;
        actions.log.clear();
        machine.puzzleRefileTimer();
        EXPECT_EQ(m_nGamePlayFlag, c.phaseAfter) << c.what;
        // The 1 is the numeric value of the check. In the last two cases the phase after the step
        // is not kPlay, so the timer returns before asking for a shuffle.
        EXPECT_EQ(actions.count("drawDeadBoard 1"), c.shuffled ? 1 : 0) << c.what;
        if (c.shuffled) {
            EXPECT_TRUE(findExchange(board.records())) << "a move after the shuffle";
        }
    }
}

// The opening and the bonus-time banners evaluate the board as it stands.
TEST_F(PhaseMachineTest, StartAndBonusBannersEvaluateTheBoard) {
    for (void (PhaseMachine::*visible)() : {&PhaseMachine::visibleStart, &PhaseMachine::visibleBonusTime}) {
        loadBoard(board, "4440101 2323232 0101010 2323232 0101010 2323232");
        actions.reports.clear();
        (machine.*visible)();
        // The call-back sets its own phase first and evaluates the board after that, so the line
        // of 4s found there has the last word and leads to clearing.
        EXPECT_EQ(m_nGamePlayFlag, phase::kClearing);
        ASSERT_EQ(actions.reports.size(), 1u);
        EXPECT_EQ(actions.reports[0].groups, 1);
        EXPECT_EQ(m_nTrophyCondition[trophy::kGroupsInAGame], 1) << "the group is counted";
        // The counter is global and loadBoard is not relied on to clear it, so the second
        // call-back starts from 0 again.
        m_nTrophyCondition[trophy::kGroupsInAGame] = 0;
    }
}

// The swap of the score rules' test, run as the game runs it: the touch
// rules commit it and the board layer adds the commit's report; then the
// machine's timers clear and refill until play resumes, and add the rest.
TEST_F(PhaseMachineTest, SwapRunByTheMachineScoresItsLineAndHandsItsStepsOn) {
    // Cell 9 (a 4) up into cell 2 makes 4 4 4 in row 0; eight 4s of level 1
    // stand on the board; the refill makes no further line.
    loadBoard(board, "4410101 2343232 4101010 2323234 0141010 2324234");
    m_nGamePlayFlag = phase::kPlay;
    board.touchBegan(9, cellCentreX(9), cellCentreY(9));
    // y grows upward, so moving the finger 9 up proposes the exchange with cell 2, the cell above.
    ASSERT_EQ(board.touchMoved(cellCentreX(9), cellCentreY(9) + 9).result, MoveProposal::Result::kAccepted);
    // The test stands in for the board layer here: the commit's report is added to the score but
    // does not reach the recorded reports. The machine adds and hands on the later ones itself.
    addBoardReport(board.commitExchange(), board.records());
    ASSERT_EQ(m_nGamePlayFlag, phase::kClearing);

    runTimersUntil(phase::kPlay, 100);
    ASSERT_EQ(m_nGamePlayFlag, phase::kPlay);
    // Comes to 8 * 29 + 9 = 241. A report that was dropped or added twice would change the sum.
    EXPECT_EQ(m_nNowScore, 8 * (3 * 3 + 20) + 3 * 3);
    EXPECT_EQ(m_nTrophyCondition[trophy::kPieces500], 3);

    // The pictures got every step: three pieces to fly, the pang, three gone.
    std::size_t counted = 0;
    std::size_t removed = 0;
    int pangs = 0;
    // Summed over all reports, so the test does not depend on which tick carries which part, only
    // on nothing being lost or repeated.
    for (const BoardReport& report : actions.reports) {
        counted += report.counted.size();
        removed += report.removed.size();
        pangs += static_cast<int>(std::count(report.sounds.begin(), report.sounds.end(), kEffectPang));
    }
    EXPECT_EQ(counted, 3u);
    EXPECT_EQ(removed, 3u);
    EXPECT_EQ(pangs, 1);
}

}  // namespace
