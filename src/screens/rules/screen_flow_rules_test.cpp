/*
 * Checks the switch and back tables row by row. Screens are written as plain numbers instead of
 * the named constants, so a changed id fails here too. Both functions read globals, so each test
 * starts from initZumpel and then sets what its rows depend on.
 */
#include "screens/rules/screen_flow_rules.h"

#include <gtest/gtest.h>

#include "state/game_ids.h"
#include "state/globals.h"

namespace {

// Stands for an empty result; no row has it as a real target.
constexpr int kDropped = -1;
using M = MusicChange;

struct SwitchCase {
    int current, request;
    int want;  // target or kDropped
    M music = M::kNone;
};

TEST(ScreenFlowRules, SwitchTable) {
    initZumpel();
    // Fixes the mode so that the rows for screens 7 and 24 have one answer, 10. The other modes
    // are covered by GamesAndTheItemShopReturnByMode.
    m_nSelectMission = kRankingMode;
    const SwitchCase cases[] = {
        {1, 0, 2, M::kTitleMusic},
        {1, 10, 2, M::kTitleMusic},
        {2, 5, 22},
        {4, 7, 7, M::kStop},
        {4, 5, 5},
        {4, 14, 14},
        {4, 20, 20},
        {4, 21, 21},
        {4, 10, kDropped},
        {4, 11, kDropped},
        {5, 14, 14},
        {5, 20, 20},
        {5, 21, 21},
        {5, 4, kDropped},
        {5, 10, kDropped},
        {7, 0, 10, M::kRestartTitleMusic},
        {24, 99, 10, M::kRestartTitleMusic},
        {10, 11, 11},
        {10, 5, 5},
        {10, 4, 4},
        {10, 14, 14},
        {10, 20, 20},
        {10, 21, 21},
        {10, 7, kDropped},
        {10, 2, kDropped},
        {11, 4, 4},
        {11, 5, 5},
        {11, 14, 14},
        {11, 10, kDropped},
        {14, 5, 5},
        {14, 20, 20},
        {14, 21, 21},
        {14, 10, kDropped},
        {20, 5, kDropped},
        {21, 10, kDropped},
        {22, 0, 23},
        {23, 0, 24, M::kStop},
        {0, 10, kDropped},
        {3, 10, kDropped},
    };
    for (const SwitchCase& c : cases) {
        m_nNowFlag = c.request;
        const auto result = switchFor(c.current);
        // A dropped request has no value to look into, so the row ends here.
        if (c.want == kDropped) {
            EXPECT_FALSE(result) << c.current << " -> " << c.request;
            continue;
        }
        // Must be ASSERT, not EXPECT: the lines below dereference the result, and a failed EXPECT
        // would let them run on an empty optional.
        ASSERT_TRUE(result) << c.current << " -> " << c.request;
        EXPECT_EQ(result->hide, c.current);
        EXPECT_EQ(result->target, c.want) << c.current << " -> " << c.request;
        EXPECT_EQ(result->music, c.music) << c.current << " -> " << c.request;
    }
}

// Relies on initZumpel leaving m_saveTutorialOk at something other than 1.
TEST(ScreenFlowRules, TitleLeadsToTheTutorialUntilItIsDone) {
    initZumpel();
    EXPECT_EQ(switchFor(2)->target, 22);
    m_saveTutorialOk = 1;
    EXPECT_EQ(switchFor(2)->target, 10);
}

TEST(ScreenFlowRules, GamesAndTheItemShopReturnByMode) {
    initZumpel();
    for (int mode = 0; mode <= 4; ++mode) {
        m_nSelectMission = mode;
        // Mode 4 is the ranking mode, which returns to the missions; modes 0 to 3 return to the
        // sub-missions.
        const int want = mode == 4 ? 10 : 11;
        EXPECT_EQ(switchFor(7)->target, want) << mode;
        EXPECT_EQ(backFor(4)->target, want) << mode;
        EXPECT_EQ(backFor(4)->music, M::kRestartTitleMusic);
        EXPECT_EQ(backFor(7)->target, want) << mode;
        // The tutorial game always returns to the missions on back.
        EXPECT_EQ(backFor(24)->target, 10) << mode;
        // Set against the back check above: in modes 0 to 3 leaving the tutorial game by a switch
        // gives 11, while back gives 10.
        EXPECT_EQ(switchFor(24)->target, want) << mode;
    }
}

TEST(ScreenFlowRules, BackTable) {
    initZumpel();
    // Any id would do as the remembered screen; 11 differs from the four overlays, so a result
    // that merely echoed the current screen would fail.
    m_nPreFlag = 11;
    for (int overlay : {5, 14, 20, 21}) {
        ASSERT_TRUE(backFor(overlay));
        EXPECT_EQ(backFor(overlay)->target, 11) << overlay;
        EXPECT_EQ(backFor(overlay)->music, M::kNone);
    }
    EXPECT_EQ(backFor(10)->target, 2);
    EXPECT_EQ(backFor(11)->target, 10);
    // Covers screens without a way back as well as ids the table does not know, such as 3 and 99.
    for (int ignored : {0, 1, 2, 22, 23, 3, 99}) EXPECT_FALSE(backFor(ignored)) << ignored;
}

}  // namespace
