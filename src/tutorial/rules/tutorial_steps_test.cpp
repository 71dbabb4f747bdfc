/*
 * Checks the tutorial rules without a screen: the tests send touches, then look at the shared
 * globals, the computed balloons and the words of the heart file. They rely on the fixture to
 * start with the step at 0. The expected coordinates are table offsets added to the canvas centre
 * (240, 400) plus fixed shifts, so moving a target in the tables means changing numbers here as
 * well.
 */
#include "tutorial/rules/tutorial_steps.h"

#include <gtest/gtest.h>

#include <string>

#include "state/game_ids.h"
#include "state/globals.h"
#include "state/rules_test_fixture.h"

namespace {

using TutorialSteps = RulesTest;

TEST_F(TutorialSteps, MissionTutorialTakesFiveTouchesToReachTheRankingRow) {
    for (int touch = 0; touch < 5; ++touch) {
        ASSERT_EQ(m_nTutoMissionFlag, touch);
        missionTutorialTouched();
    }
    EXPECT_EQ(m_nTutoMissionFlag, kMissionTutorialRowStep);
    // A sixth touch must leave the step alone; step 6 has no balloon, as the last check of this
    // test shows.
    missionTutorialTouched();
    EXPECT_EQ(m_nTutoMissionFlag, kMissionTutorialRowStep);

    // Step s shows the first line of pair s + 1; the row step shows no text.
    const auto first = missionTutorialBalloon(0);
    ASSERT_TRUE(first);
    EXPECT_STREQ(first->line1Key, "a1_0");
    // The offset (-180, 272) from (240, 400) gives (60, 672). The finger is then at +27 and -47,
    // the pointer box at -16 and +33, and the text box 72 above the target.
    EXPECT_EQ(first->target.x, 60);
    EXPECT_EQ(first->target.y, 672);
    EXPECT_EQ(first->finger.x, 87);
    EXPECT_EQ(first->finger.y, 625);
    EXPECT_EQ(first->pointerBox->x, 44);
    EXPECT_EQ(first->pointerBox->y, 705);
    EXPECT_EQ(first->textBox->y, 744);
    EXPECT_STREQ(missionTutorialBalloon(4)->line1Key, "a5_0");
    EXPECT_FALSE(missionTutorialBalloon(4)->line2);

    const auto row = missionTutorialBalloon(kMissionTutorialRowStep);
    ASSERT_TRUE(row);
    // From the last mission offset: 240 - 128 = 112 and 400 + 84 = 484.
    EXPECT_EQ(row->target.x, 112);
    EXPECT_EQ(row->target.y, 484);
    EXPECT_FALSE(row->textBox);
    EXPECT_FALSE(row->pointerBox);
    EXPECT_EQ(row->line1Key, nullptr);
    EXPECT_FALSE(missionTutorialBalloon(6));
}

// Two touches use up steps 0 and 1; the third shows that only the start button leads on from step
// 2.
TEST_F(TutorialSteps, ItemTutorialWaitsForStartAfterTwoTouches) {
    itemTutorialTouched();
    itemTutorialTouched();
    EXPECT_EQ(m_nTutoMissionFlag, kItemTutorialStartStep);
    itemTutorialTouched();
    EXPECT_EQ(m_nTutoMissionFlag, kItemTutorialStartStep);
    // The three targets: first icon, level-up button, start button.
    EXPECT_EQ(itemTutorialBalloon(0)->target.x, 98);
    EXPECT_EQ(itemTutorialBalloon(1)->target.y, 216);
    EXPECT_EQ(itemTutorialBalloon(2)->target.x, 239);
    EXPECT_STREQ(itemTutorialBalloon(2)->line1Key, "a3_0");

    // Kept for comparison, so the check holds whatever number of hearts the fixture starts with.
    const int hearts = m_nHeartNum;
    itemTutorialStart();
    EXPECT_EQ(m_nHeartNum, hearts);
    EXPECT_FALSE(m_nHeartFlag);
    EXPECT_TRUE(m_bTutoGameOpen);
    // The request shows up only as state here: the switch is pending, not carried out.
    EXPECT_EQ(m_nNowFlag, 7);
    EXPECT_EQ(m_nGameVisibleFlag, kSwitchPending);
}

TEST_F(TutorialSteps, GameTutorialBalloonsByStep) {
    // One row per step. The box and the first line are listed apart because they differ at steps
    // 0, 1, 5 and 6: in height for the two-line steps, in x for step 5.
    struct Case {
        int step;
        TutoPoint box;
        TutoPoint line1;
        bool twoLines;
    };
    // Targets (X, Y): (40, 758), (116, 758), (116, 686), (408, 778), (428, 472), (464, 20), (240, 404).
    const Case cases[] = {
        {0, {224, 626}, {224, 636}, true},  {1, {224, 626}, {224, 636}, true},
        {2, {240, 554}, {240, 554}, false}, {3, {240, 646}, {240, 646}, false},
        {4, {240, 340}, {240, 340}, false}, {5, {224, 92}, {240, 92}, false},
        {6, {224, 272}, {224, 282}, true},
    };
    for (const Case& c : cases) {
        const auto b = gameTutorialBalloon(c.step);
        // Stops the test on an empty result before the lines below dereference it; the streamed
        // step tells which row failed.
        ASSERT_TRUE(b) << c.step;
        EXPECT_EQ(b->textBox->x, c.box.x) << c.step;
        EXPECT_EQ(b->textBox->y, c.box.y) << c.step;
        EXPECT_EQ(b->line1->x, c.line1.x) << c.step;
        EXPECT_EQ(b->line1->y, c.line1.y) << c.step;
        EXPECT_EQ(b->line2.has_value(), c.twoLines) << c.step;
        // The second key must be present exactly when the second line has a place, so neither can
        // appear without the other.
        EXPECT_EQ(b->line2Key != nullptr, c.twoLines) << c.step;
        EXPECT_FALSE(b->pointerBox) << c.step;
        EXPECT_EQ(std::string(b->line1Key), "a" + std::to_string(c.step + 1) + "_0");
    }
    // The target of step 6 is at y = 404, so its second line is at 404 - 142 = 262.
    EXPECT_EQ(gameTutorialBalloon(6)->line2->y, 262);
    EXPECT_STREQ(gameTutorialBalloon(6)->line2Key, "a7_1");
    EXPECT_FALSE(gameTutorialBalloon(kGameTutorialDoneStep));
}

TEST_F(TutorialSteps, SixTouchesHoldTheGameTheSeventhCompletesTheChain) {
    // These three start at values other than those expected at the end, so the later checks prove
    // that the seventh touch changed them.
    m_bTutoGameOpen = true;
    m_nGamePlayFlag = phase::kTutorialDropIn;
    m_bReadyStart = false;
    // Six touches take the step from 0 to 6, where the last balloon is still showing and nothing
    // has been saved.
    for (int touch = 0; touch < 6; ++touch) gameTutorialTouched();
    EXPECT_EQ(m_nTutoMissionFlag, 6);
    EXPECT_EQ(m_nGamePlayFlag, phase::kTutorialDropIn);
    EXPECT_EQ(m_saveTutorialOk, 0);
    EXPECT_EQ(fileWords("zumpelChinaJuce.dat")[3], 0);

    gameTutorialTouched();
    EXPECT_EQ(m_nTutoMissionFlag, kGameTutorialDoneStep);
    EXPECT_EQ(m_saveTutorialOk, 1);
    EXPECT_EQ(m_nGamePlayFlag, phase::kReadyBanner);
    EXPECT_FALSE(m_bTutoGameOpen);
    EXPECT_TRUE(m_bReadyStart);
    // Offset 12 of the heart file.
    EXPECT_EQ(fileWords("zumpelChinaJuce.dat")[3], 1);

    // Later touches change nothing, even once the game has moved on.
    m_nGamePlayFlag = phase::kPlay;
    // Together with the phase above, this is set to a value that a repeated completion would
    // overwrite, so a missing guard would show.
    m_bReadyStart = false;
    gameTutorialTouched();
    EXPECT_EQ(m_nGamePlayFlag, phase::kPlay);
    EXPECT_FALSE(m_bReadyStart);
}

}  // namespace
