/*
 * Checks the level rules against literal tables, mostly at the borders where a result changes. The
 * tests write the level globals directly and compare what the functions return or leave behind.
 */
#include "screens/rules/level_rules.h"

#include <gtest/gtest.h>

#include "state/globals.h"

namespace {

struct LevelCase {
    int level, points;
    int wantLevel, wantPoints;
    bool wantUp;
};

TEST(LevelRules, OneCheckFollowsTheTable) {
    // The pairs sit on both sides of a need: at level 10, 40 points change nothing and 60 give
    // level 11. {0, 500} shows that one check gives one step and drops the surplus.
    const LevelCase cases[] = {
        {0, 39, 0, 39, false},   {0, 40, 1, 0, true},       {0, 500, 1, 0, true},
        {9, 40, 10, 0, true},    {10, 40, 10, 40, false},   {10, 60, 11, 0, true},
        {29, 60, 30, 0, true},   {30, 79, 30, 79, false},   {49, 80, 50, 0, true},
        {50, 99, 50, 99, false}, {79, 100, 80, 0, true},    {80, 119, 80, 119, false},
        {98, 120, 99, 0, true},  {99, 120, 99, 120, false}, {99, 1000000, 99, 1000000, false},
    };
    for (const LevelCase& c : cases) {
        // processLevelCheck sets m_bLevelUp but never clears it, so without this reset one
        // level-up would leak into the following cases.
        initZumpel();
        m_nLevel = c.level;
        m_nLevelCnt = c.points;
        processLevelCheck();
        EXPECT_EQ(m_nLevel, c.wantLevel) << "level " << c.level << " points " << c.points;
        EXPECT_EQ(m_nLevelCnt, c.wantPoints) << "level " << c.level << " points " << c.points;
        EXPECT_EQ(m_bLevelUp, c.wantUp) << "level " << c.level << " points " << c.points;
    }
}

TEST(LevelRules, ProgressFillsTheBarTowardTheNextLevel) {
    // {50, 99, 7, 6} pins the rounding: 99 * 7 / 100 is 6.93, cut to 6. The largest int at level
    // 80 shows that points are clamped before the multiplication.
    const int cases[][4] = {
        // level, points, bar width, filled
        {0, 0, 100, 0},   {0, 20, 100, 50},   {0, 39, 100, 97},     {0, 40, 100, 100}, {0, 400, 100, 100},
        {0, -5, 100, 0},  {30, 40, 100, 50},  {98, 119, 100, 99},   {99, 0, 100, 100}, {99, 5000, 100, 100},
        {50, 99, 7, 6},   {80, 2147483647, 100, 100},
    };
    for (const auto& [level, points, width, filled] : cases)
        EXPECT_EQ(levelProgressWidth(level, points, width), filled) << "level " << level << " points " << points;
}

TEST(LevelRules, TitleChangesAtTheBordersOfTheTable) {
    // Each title appears with its first and last level, such as 2 and 4 for title 1, so a start
    // moved by one fails.
    const int borders[][2] = {{0, 0},   {1, 0},   {2, 1},   {4, 1},   {5, 2},  {8, 2},  {9, 3},
                              {13, 3},  {14, 4},  {19, 4},  {20, 5},  {26, 5}, {27, 6}, {34, 6},
                              {35, 7},  {43, 7},  {44, 8},  {53, 8},  {54, 9}, {64, 9}, {65, 10},
                              {76, 10}, {77, 11}, {89, 11}, {90, 12}, {99, 12}};
    for (const auto& [level, title] : borders) {
        m_nLevel = level;
        EXPECT_EQ(processNameTitleCheck(), title) << "level " << level;
    }
}

}  // namespace
