/*
 * Checks the opening rules, the row choice and the goal text size against the global game state.
 * The fixture resets that state before each test, and the tests then write success flags straight
 * into m_nMissionSuccess, with five flags per chapter.
 */
#include "mission/rules/sub_mission_rules.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "state/game_ids.h"
#include "state/globals.h"

namespace {

class SubMissionRules : public ::testing::Test {
protected:
    void SetUp() override { initZumpel(); }
};

TEST_F(SubMissionRules, SubMissionsOpenOneAfterTheOther) {
    struct Case {
        std::vector<int> succeeded;  // sub-missions of chapter 2 succeeded
        std::vector<bool> open;
    };
    const Case cases[] = {
        {{}, {true, false, false, false, false}},
        {{0, 1}, {true, true, true, false, false}},
        // Only 3 succeeded (a saved state this screen cannot make): 0 and 4.
        {{3}, {true, false, false, false, true}},
        {{0, 1, 2, 3, 4}, {true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        // Without this reset the successes of one case would still be set in the next and open
        // rows it expects closed.
        initZumpel();
        for (int s : c.succeeded) m_nMissionSuccess[2 * 5 + s] = true;
        for (int s = 0; s < 5; ++s) {
            EXPECT_EQ(isSubMissionOpen(2, s), c.open[s]) << s;
            // Chapter 1 has no success in these cases, so its rows after 0 must stay closed
            // whatever chapter 2 holds.
            EXPECT_FALSE(isSubMissionOpen(1, s) && s > 0);
        }
    }
}

TEST_F(SubMissionRules, AChapterOpensWhenAllFiveOfThePreviousHaveSucceeded) {
    EXPECT_TRUE(isChapterOpen(0));
    for (int s = 0; s < 4; ++s) m_nMissionSuccess[s] = true;
    EXPECT_FALSE(isChapterOpen(1)) << "four of five";
    m_nMissionSuccess[4] = true;
    EXPECT_TRUE(isChapterOpen(1));
    EXPECT_FALSE(isChapterOpen(2));
    EXPECT_FALSE(isChapterOpen(3));
}

TEST_F(SubMissionRules, ChoosingARowSetsTheSubMissionAndRequestsTheItemShopWhenOpen) {
    m_nMissionSuccess[0] = true;
    // Row 2 needs row 1, and just row 0 has succeeded, so the choice is refused although the
    // selection moves to 2.
    EXPECT_FALSE(chooseSubMission(0, 2));
    EXPECT_EQ(m_nSelectSubMission, 2);
    EXPECT_EQ(m_nGameVisibleFlag, kSwitchIdle);

    EXPECT_TRUE(chooseSubMission(0, 1));
    EXPECT_EQ(m_nSelectSubMission, 1);
    EXPECT_EQ(m_nNowFlag, 4);
    EXPECT_EQ(m_nGameVisibleFlag, kSwitchPending);
}

TEST_F(SubMissionRules, ChapterThreesLastGoalIsSmallerAndTheChapterIsClamped) {
    EXPECT_EQ(goalTextFontSize(3, 4), 15);
    EXPECT_EQ(goalTextFontSize(3, 3), 18);
    EXPECT_EQ(goalTextFontSize(2, 4), 18);
    // Values past either end land on the nearest chapter: 99 gives 3 and -2 gives 0.
    for (auto [selected, shown] : {std::pair{0, 0}, {3, 3}, {4, 3}, {-2, 0}, {99, 3}}) {
        m_nSelectMission = selected;
        EXPECT_EQ(shownChapter(), shown) << selected;
    }
}

}  // namespace
