/*
 * Checks the mission goals at their exact limits, and that the count and target shown to the
 * player agree with them. Two tables drive most of it: each row names a sub-mission and a setter
 * that puts one value where its goal reads it, either in the counters or in a global. The later
 * tests take the goals that do not fit such a row, the coin customer and the per-kind goal, and
 * then the marking of the mode now played.
 */
#include "play/rules/mission_goals.h"

#include <gtest/gtest.h>

#include <functional>

#include "state/game_ids.h"
#include "state/globals.h"
#include "state/rules_test_fixture.h"

namespace {

class MissionGoalsTest : public RulesTest {};

// Each goal with what puts it exactly at its limit, and one step past it.
struct Goal {
    int chapter, sub;
    // Gets the counters and a value; setters for the score and the customers served ignore the
    // counters and write a global.
    std::function<void(MissionCounters&, int)> set;
    int limit;
    int perShown = 1;  // steps of the count for one step of the count shown
};

TEST_F(MissionGoalsTest, EveryGoalIsAStrictComparison) {
    auto clear = [](MissionCounters& c, int v) { c.clearTotal = v; };
    auto score = [](MissionCounters&, int v) { m_nNowScore = v; };
    auto served = [](MissionCounters&, int v) { m_nGuestOkNum = v; };
    auto colBombs = [](MissionCounters& c, int v) { c.colBombNum = v; };
    auto rowBombs = [](MissionCounters& c, int v) { c.rowBombNum = v; };
    auto combo = [](MissionCounters& c, int v) { c.heldComboNumber = v; };
    auto five = [](MissionCounters& c, int v) { c.comboFiveNum = v; };
    // Turns the yes-or-no goal into a number, so a limit of 0 means not done and 1 means done.
    auto colDone = [](MissionCounters& c, int v) { c.colBombDone = v > 0; };
    // (0, 3) is absent because missionGoalMet never accepts it, and (3, 4) because it depends on
    // several counters at once; both have tests of their own.
    const Goal goals[] = {
        {0, 0, clear, 30},    {0, 1, score, 3000},  {0, 2, colDone, 0},   {0, 4, combo, 2},
        {1, 0, clear, 100},   {1, 1, score, 20000}, {1, 2, served, 3, 2}, {1, 3, colBombs, 2},
        {1, 4, combo, 5},     {2, 0, clear, 300},   {2, 1, score, 40000}, {2, 2, served, 5, 2},
        {2, 3, rowBombs, 4},  {2, 4, colBombs, 3},  {3, 0, clear, 300},   {3, 1, score, 50000},
        {3, 2, served, 9, 2}, {3, 3, five, 2},
    };
    for (const Goal& goal : goals) {
        // New counters do not undo what a setter wrote to the globals, so each row starts from a
        // fresh state.
        initZumpel();
        MissionCounters counters;
        goal.set(counters, goal.limit);
        EXPECT_FALSE(missionGoalMet(goal.chapter, goal.sub, counters)) << goal.chapter << "/" << goal.sub;
        goal.set(counters, goal.limit + 1);
        EXPECT_TRUE(missionGoalMet(goal.chapter, goal.sub, counters)) << goal.chapter << "/" << goal.sub;
        // The count shown in the game is the one the goal compares, in
        // customers for the served count (two for each customer).
        EXPECT_EQ(missionGoalProgress(goal.chapter, goal.sub, counters), (goal.limit + 1) / goal.perShown)
            << goal.chapter << "/" << goal.sub;
    }
}

// The count shown against the target reads as the goal's text: an "over N"
// goal (pieces, points) is met one past N, every other at its target.
TEST_F(MissionGoalsTest, TheTargetShownIsWhereTheGoalsTextPutsIt) {
    auto clear = [](MissionCounters& c, int v) { c.clearTotal = v; };
    auto score = [](MissionCounters&, int v) { m_nNowScore = v; };
    // Takes customers, not the raw count, so the target can be passed straight in: 2 customers
    // store 4, which is above 3.
    auto served = [](MissionCounters&, int v) { m_nGuestOkNum = 2 * v; };
    auto colBombs = [](MissionCounters& c, int v) { c.colBombNum = v; };
    auto rowBombs = [](MissionCounters& c, int v) { c.rowBombNum = v; };
    auto combo = [](MissionCounters& c, int v) { c.heldComboNumber = v; };
    auto five = [](MissionCounters& c, int v) { c.comboFiveNum = v; };
    auto colDone = [](MissionCounters& c, int v) { c.colBombDone = v > 0; };
    // Fills the kinds the chapter never deals too, which does no harm as they are left out of the
    // count.
    auto everyKind = [](MissionCounters& c, int v) {
        for (int& total : c.kindTotal) total = v;
    };
    struct Shown {
        int chapter, sub;
        std::function<void(MissionCounters&, int)> set;
        bool over;
    };
    const Shown goals[] = {
        {0, 0, clear, true},      {0, 1, score, true},     {0, 2, colDone, false}, {0, 4, combo, false},
        {1, 0, clear, true},      {1, 1, score, true},     {1, 2, served, false},  {1, 3, colBombs, false},
        {1, 4, combo, false},     {2, 0, clear, true},     {2, 1, score, true},    {2, 2, served, false},
        {2, 3, rowBombs, false},  {2, 4, colBombs, false}, {3, 0, clear, true},    {3, 1, score, true},
        {3, 2, served, false},    {3, 3, five, false},     {3, 4, everyKind, false},
    };
    for (const Shown& goal : goals) {
        initZumpel();
        const int target = missionGoalTarget(goal.chapter, goal.sub);
        MissionCounters counters;
        goal.set(counters, target);
        EXPECT_EQ(missionGoalProgress(goal.chapter, goal.sub, counters), target) << goal.chapter << "/" << goal.sub;
        // At the target itself, 30 pieces are not yet enough for (0, 0), while a combo number of 3
        // already meets (0, 4).
        EXPECT_EQ(missionGoalMet(goal.chapter, goal.sub, counters), !goal.over) << goal.chapter << "/" << goal.sub;
        // One below the target fails for both sorts of goal, so no target is set too high.
        goal.set(counters, target - 1);
        EXPECT_FALSE(missionGoalMet(goal.chapter, goal.sub, counters)) << goal.chapter << "/" << goal.sub;
    }
    EXPECT_EQ(missionGoalTarget(0, 3), 1) << "one coin customer";
    // Neither pair names a mission: the first is out of range by chapter, the second by
    // sub-mission.
    EXPECT_EQ(missionGoalTarget(kRankingMode, 0), 0);
    EXPECT_EQ(missionGoalTarget(0, kSubMissionCount), 0);
}

TEST_F(MissionGoalsTest, ProgressOfTheEventAndPerKindGoals) {
    MissionCounters counters;
    EXPECT_EQ(missionGoalProgress(0, 3, counters), 0);
    m_bMissionClear = true;
    EXPECT_EQ(missionGoalProgress(0, 3, counters), 1) << "the coin customer marks the clear itself";

    // The totals become 42, 43, 44 and 45, so the progress expected is the smallest, 42.
    for (int code : {2, 3, 4, 5}) counters.kindTotal[code] = 40 + code;
    counters.kindTotal[0] = 0;  // never dealt in chapter 4: left out of the count
    EXPECT_EQ(missionGoalProgress(3, 4, counters), 42);
    EXPECT_EQ(missionGoalProgress(4, 0, counters), 0) << "the ranking mode has no goal";
}

// Values far beyond the other goals' limits, to show that no counter or score can meet this goal
// by accident.
TEST_F(MissionGoalsTest, CoinGoalIsLeftToTheCustomers) {
    MissionCounters everything;
    everything.clearTotal = 1000;
    everything.colBombDone = true;
    everything.heldComboNumber = 42;
    m_nNowScore = 100000;
    EXPECT_FALSE(missionGoalMet(0, 3, everything));
}

TEST_F(MissionGoalsTest, LastGoalCountsEveryLowCodeTheChapterDeals) {
    MissionCounters counters;
    // 100 is the first total above the limit of 99.
    for (int code : {2, 3, 4, 5}) counters.kindTotal[code] = 100;
    EXPECT_TRUE(missionGoalMet(3, 4, counters)) << "codes 0 and 1 are never dealt in that chapter";

    for (int code : {2, 3, 4, 5}) {
        // A new copy for each code, so exactly one kind is short at a time and each is shown to
        // count by itself.
        MissionCounters oneShort = counters;
        oneShort.kindTotal[code] = 99;
        EXPECT_FALSE(missionGoalMet(3, 4, oneShort)) << "code " << code;
    }
}

TEST_F(MissionGoalsTest, ProcessCheckMissionMarksTheModeNowPlayed) {
    MissionCounters counters;
    // One past the 300 pieces of (2, 0), whose mark is at 2 * 5 + 0 = 10.
    counters.clearTotal = 301;
    m_nSelectMission = 2;
    m_nSelectSubMission = 0;
    processCheckMission(counters);
    EXPECT_TRUE(m_nMissionSuccess[10]);
    EXPECT_TRUE(m_bMissionClear);

    // Clears the marks made above; otherwise the checks for an untouched state below would fail.
    initZumpel();
    m_nSelectMission = kRankingMode;
    // The global is itself the loop variable, so each pass plays another sub-mission number under
    // the ranking mode, with counters that have just met a real goal.
    for (m_nSelectSubMission = 0; m_nSelectSubMission < 5; ++m_nSelectSubMission)
        processCheckMission(counters);
    EXPECT_FALSE(m_bMissionClear);
    for (bool success : m_nMissionSuccess) EXPECT_FALSE(success);
}

}  // namespace
