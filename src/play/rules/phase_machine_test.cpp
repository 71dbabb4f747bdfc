#include "play/rules/phase_machine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "play/board/rules/double_time.h"
#include "state/game_ids.h"
#include "state/globals.h"
#include "state/rules_test_fixture.h"
#include "state/save_files.h"

namespace {

using ::testing::ElementsAre;

// Records what the machine asks for; bombs left for bonus time and the
// board's levels are the only state it keeps.
class RecordingActions : public PhaseActions {
public:
    void enableBtn(int on) override { log.push_back("enableBtn " + std::to_string(on)); }
    void processLevelCheck() override { log.push_back("processLevelCheck"); }
    void drawComboPopups() override { log.push_back("drawComboPopups"); }
    void drawLevelNumbers() override { log.push_back("drawLevelNumbers"); }
    void drawNowScore() override { log.push_back("drawNowScore"); }
    void drawReady() override { log.push_back("drawReady"); }
    void drawReadyCount(int count) override { readyCounts.push_back(count); }
    void drawStart() override { log.push_back("drawStart"); }
    void drawEnd() override { log.push_back("drawEnd"); }
    void drawGoalReached() override { log.push_back("drawGoalReached"); }
    void drawBonusTime() override { log.push_back("drawBonusTime"); }
    void drawDoubleTime() override { log.push_back("drawDoubleTime"); }
    void drawDoubleTimeEnd() override { log.push_back("drawDoubleTimeEnd"); }
    void startDoubleTime() override {
        log.push_back("startDoubleTime");
        ::startDoubleTime(play, feed);
    }
    void endDoubleTime() override {
        log.push_back("endDoubleTime");
        ::endDoubleTime(play, feed);
    }
    void dropInBoard() override { log.push_back("dropInBoard"); }
    void clearingTick() override { log.push_back("clearingTick"); }
    void processRefilPuzze() override {
        log.push_back("processRefilPuzze");
        if (phaseAfterRefill >= 0) m_nGamePlayFlag = phaseAfterRefill;
    }
    void shuffleIfDead() override { log.push_back("shuffleIfDead"); }
    bool bonusPuzzleCheck() override {
        log.push_back("bonusPuzzleCheck");
        if (bombsLeft == 0) return false;
        --bombsLeft;
        return true;
    }
    void startPuzzleCheck() override { log.push_back("startPuzzleCheck"); }
    void advanceAges() override { log.push_back("advanceAges"); }
    void setUpNewGame() override { log.push_back("setUpNewGame"); }
    MissionCounters missionCounters() override { return counters; }
    void resultSetDefault() override { log.push_back("resultSetDefault"); }
    void setResultShown(bool shown) override { log.push_back(shown ? "result shown" : "result hidden"); }
    void soundBgmPlay(int music) override { log.push_back("music " + std::to_string(music)); }
    void soundBgmStop() override { log.push_back("music stop"); }
    void soundEffPlay(int effect) override { log.push_back("effect " + std::to_string(effect)); }

    int count(const std::string& entry) const {
        return static_cast<int>(std::count(log.begin(), log.end(), entry));
    }

    std::vector<std::string> log;
    std::vector<int> readyCounts;
    int bombsLeft = 0;
    int phaseAfterRefill = -1;  // the phase the refill step leaves, -1 as it was
    MissionCounters counters;
    puzzleRankTable play[42];
    puzzleRankTable feed[42];
};

class PhaseMachineTest : public RulesTest {
protected:
    void tick(int times = 1) {
        for (int i = 0; i < times; ++i) machine.puzzleTimer();
    }
    // One wall-clock second passes, seen by the next tick.
    void secondPasses() {
        ++m_clock;
        tick();
    }
    // Straight into play with the clock started.
    void enterPlay() {
        m_nGamePlayFlag = phase::kPlay;
        m_lTime = m_lPreTime = 0;
        tick();
    }

    RecordingActions actions;
    PhaseMachine machine{actions};
};

TEST_F(PhaseMachineTest, RankingGameRunsEveryPhaseInOrder) {
    m_nSelectMission = kRankingMode;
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
    EXPECT_EQ(actions.count("startPuzzleCheck"), 1);

    tick();  // starts the clock
    std::vector<int> shown;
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
    machine.visibleBonusTime();
    EXPECT_EQ(m_nGameEndFlag, end_stage::kBonusTime);

    actions.bombsLeft = 2;
    tick(3);
    EXPECT_EQ(actions.count("bonusPuzzleCheck"), 3);
    EXPECT_EQ(m_nGamePlayFlag, phase::kOver);
    EXPECT_EQ(m_nGameEndFlag, end_stage::kNone);
    EXPECT_EQ(actions.count("resultSetDefault"), 1);
    EXPECT_EQ(actions.count("result shown"), 1);
    EXPECT_EQ(actions.count("effect 11"), 1);
    tick(5);
    EXPECT_EQ(actions.count("resultSetDefault"), 1);
}

TEST_F(PhaseMachineTest, OneTickRunsItsStepsInOrder) {
    enterPlay();
    actions.log.clear();
    m_bDobuleTimeItemSelect = true;
    secondPasses();
    EXPECT_THAT(actions.log, ElementsAre("startDoubleTime", "processLevelCheck", "drawComboPopups",
                                         "drawLevelNumbers", "drawNowScore", "drawDoubleTime"));
    EXPECT_FALSE(m_bDobuleTimeItemSelect);
    // The banner is up: no phase work, so the clock waits.
    EXPECT_EQ(ex_nPlayTime, 60);
}

TEST_F(PhaseMachineTest, EveryTickTestsTheScoreTrophies) {
    m_nGamePlayFlag = phase::kReadyBanner;
    m_nNowScore = 10001;
    tick();
    EXPECT_TRUE(m_bTrophyClear[6]);
    EXPECT_FALSE(m_bTrophyClear[7]);
}

TEST_F(PhaseMachineTest, LevelCheckWaitsForThePendingLevelUp) {
    m_bLevelUp = true;
    tick();
    EXPECT_EQ(actions.count("processLevelCheck"), 0);
}

TEST_F(PhaseMachineTest, LeavingPlayForAMinuteCostsOneSecond) {
    enterPlay();
    for (const int away : {phase::kClearing, phase::kRefill, phase::kPaused}) {
        const int before = ex_nPlayTime;
        m_nGamePlayFlag = away;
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
    m_clock -= 60;
    tick();
    EXPECT_EQ(actions.readyCounts.back(), 0);
    secondPasses();
    EXPECT_EQ(actions.readyCounts.back(), 1);
}

TEST_F(PhaseMachineTest, FirstPlayTickOnlyStartsTheClock) {
    m_nGamePlayFlag = phase::kPlay;
    ++m_clock;
    tick();
    EXPECT_EQ(ex_nPlayTime, 60);
    EXPECT_EQ(m_lTime, m_clock);
    EXPECT_EQ(actions.count("advanceAges"), 1);
}

TEST_F(PhaseMachineTest, WarningTrackStartsOnceAtTenSeconds) {
    enterPlay();
    ex_nPlayTime = 11;
    secondPasses();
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
    EXPECT_EQ(machine.ending(), GameEnding::kScoreLimit);
    EXPECT_EQ(ex_nPlayTime, 0);
    m_saveTutoRankOk = 0;
    ASSERT_TRUE(zumpelHeartRead());
    EXPECT_EQ(m_saveTutoRankOk, 1) << "the rule is saved";

    enterPlay();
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
    m_nNowScore = 9000;
    for (const int other : {phase::kBonusTime, phase::kClearing, phase::kCountdown}) {
        m_nGamePlayFlag = other;
        tick();
    }
    EXPECT_FALSE(m_bMissionClear);
}

TEST_F(PhaseMachineTest, RankingModeNeverEndsByAGoal) {
    m_nSelectMission = kRankingMode;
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
    machine.requestPause();
    machine.scb_ContinueBtn();
    EXPECT_EQ(m_nGamePlayFlag, phase::kClearing);
}

TEST_F(PhaseMachineTest, BannerCallBackDuringPauseIsHeldByThePause) {
    m_nGamePlayFlag = phase::kStartBanner;
    machine.requestPause();
    machine.visibleStart();  // the banner's actions keep running
    tick();
    EXPECT_EQ(m_nGamePlayFlag, phase::kPaused);
    EXPECT_EQ(m_nPreGamePlayFlag, phase::kPlay);
    machine.scb_ContinueBtn();
    EXPECT_EQ(m_nGamePlayFlag, phase::kPlay);
}

TEST_F(PhaseMachineTest, DoubleTimeBannersSuspendPhaseWork) {
    enterPlay();
    actions.play[0].m_nLvNum = 3;
    m_nDoubleComboSum = 102;
    actions.startDoubleTime();
    tick();
    tick();
    EXPECT_EQ(actions.count("drawDoubleTime"), 1);
    machine.visibleDoubleTime();
    EXPECT_EQ(m_nGameEndFlag, end_stage::kNone);
    EXPECT_EQ(actions.play[0].m_nLvNum, 6);

    // Ten seconds of double time, then it ends on the tick that reads -1.
    for (int i = 0; i < 10; ++i) secondPasses();
    EXPECT_TRUE(m_bDoubleTime);
    EXPECT_EQ(ex_nDoubleTime, 0);
    secondPasses();
    EXPECT_FALSE(m_bDoubleTime);
    EXPECT_EQ(m_nGameEndFlag, end_stage::kDoubleTimeEndBanner);
    EXPECT_EQ(actions.play[0].m_nLvNum, 3);
    EXPECT_EQ(m_nDoubleComboSum, 0);
    tick();
    EXPECT_EQ(actions.count("drawDoubleTimeEnd"), 1);
    const int clock = ex_nPlayTime;
    secondPasses();
    EXPECT_EQ(ex_nPlayTime, clock) << "no clock while the end banner is up";
}

TEST_F(PhaseMachineTest, TimeUpDuringDoubleTimeKeepsLevelsAndGauge) {
    enterPlay();
    actions.play[5].m_nLvNum = 2;
    m_nDoubleComboSum = 102;
    actions.startDoubleTime();
    machine.visibleDoubleTime();
    ex_nPlayTime = 0;
    secondPasses();
    EXPECT_EQ(m_nGamePlayFlag, phase::kEndBanner);
    EXPECT_FALSE(m_bDoubleTime);
    EXPECT_EQ(ex_nDoubleTime, 0);
    EXPECT_EQ(actions.play[5].m_nLvNum, 4);
    EXPECT_EQ(m_nDoubleComboSum, 102);
    EXPECT_EQ(actions.count("endDoubleTime"), 0);
}

TEST_F(PhaseMachineTest, ItemSeenDuringDoubleTimeRenewsIt) {
    enterPlay();
    actions.play[0].m_nLvNum = 2;
    actions.startDoubleTime();
    machine.visibleDoubleTime();
    ex_nDoubleTime = 3;
    m_bDobuleTimeItemSelect = true;  // used before the gauge started it
    tick();
    EXPECT_EQ(ex_nDoubleTime, 10);
    EXPECT_EQ(actions.play[0].m_nLvNum, 4) << "levels are not doubled twice";
    EXPECT_EQ(actions.count("startDoubleTime"), 1);
}

TEST_F(PhaseMachineTest, RestartSetsUpANewGame) {
    m_nSelectMission = 2;
    m_nGamePlayFlag = phase::kRestart;
    m_nGameEndFlag = end_stage::kBonusTime;
    tick();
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
    EXPECT_EQ(actions.count("processRefilPuzze"), 1);
}

// Only a cascade that ends in play can leave a board without a move.
TEST_F(PhaseMachineTest, ARefillThatEndsInPlayAsksForTheDeadBoardCheck) {
    for (int after : {phase::kRefill, phase::kClearing, phase::kBonusTime, phase::kPlay}) {
        m_nGamePlayFlag = phase::kRefill;
        actions.phaseAfterRefill = after;
        machine.puzzleRefileTimer();
        EXPECT_EQ(actions.count("shuffleIfDead"), after == phase::kPlay ? 1 : 0) << after;
    }
}

}  // namespace
