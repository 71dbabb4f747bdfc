/*
 * Pins down the HUD's number layouts, the level and combo badges and the two items with exact
 * values. The layout and badge tests call functions that take their input as arguments and compare
 * the digits and x positions returned. The item tests work on the game's globals instead: each
 * sets the phase and the counters it needs, uses an item and reads the globals back, so the order
 * of uses within a test matters.
 */
#include <gtest/gtest.h>

#include "play/rules/hud_layout.h"
#include "play/rules/item_rules.h"
#include "play/rules/number_badges.h"
#include "state/game_ids.h"
#include "state/globals.h"
#include "state/rules_test_fixture.h"

namespace {

std::vector<int> digitsOf(const std::vector<DigitPlacement>& placements) {
    std::vector<int> out;
    for (const DigitPlacement& p : placements) out.push_back(p.digit);
    return out;
}

std::vector<float> xsOf(const std::vector<DigitPlacement>& placements) {
    std::vector<float> out;
    for (const DigitPlacement& p : placements) out.push_back(p.x);
    return out;
}

// Three lengths, three layouts: 241 has no comma, 1234 has one after its first digit, and 1234567
// is cut to 999999, whose wider gap between the third and fourth digits (193 to 233) holds the
// comma at 210.
TEST(HudLayout, ScoreLayoutsByLength) {
    const ScoreLayout three = scoreLayout(241);
    EXPECT_EQ(xsOf(three.digits), (std::vector<float>{192, 223, 254}));
    EXPECT_FALSE(three.comma);
    EXPECT_EQ(three.wordX, 291);

    const ScoreLayout four = scoreLayout(1234);
    EXPECT_EQ(digitsOf(four.digits), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(xsOf(four.digits), (std::vector<float>{172, 213, 241, 269}));
    EXPECT_TRUE(four.comma);
    EXPECT_EQ(four.commaX, 192) << "between the first digit and the others";

    const ScoreLayout capped = scoreLayout(1234567);
    EXPECT_EQ(digitsOf(capped.digits), (std::vector<int>{9, 9, 9, 9, 9, 9}));
    EXPECT_EQ(xsOf(capped.digits), (std::vector<float>{141, 167, 193, 233, 259, 285}));
    EXPECT_EQ(capped.commaX, 210);
    EXPECT_EQ(capped.wordX, 327);
    EXPECT_EQ(capped.y, 472);
}

// At 7 points a segment, 67 segments fill the 469-point gauge, so a 60-second game carries a pad
// of 7 and still shows 1 + 7 = 8 in its last second. At 5 points, 80 seconds show 93 segments, 465
// points wide.
TEST(HudLayout, ClockGaugeShrinksBySegmentWidthAndKeepsItsPad) {
    const int a = clockSegmentWidth(0);
    const int pad = clockGaugePad(a, 60);
    EXPECT_EQ(a, 7);
    EXPECT_EQ(clockSegmentsShown(60, pad, 1), 67);
    EXPECT_EQ(clockSegmentsShown(1, pad, 1), 8);
    EXPECT_EQ(clockSegmentX(a, 0), 7);
    EXPECT_EQ(clockSegmentX(a, 2), 21);

    EXPECT_EQ(clockSegmentWidth(2), 5);
    EXPECT_EQ(clockSegmentsShown(80, clockGaugePad(5, 80), 1), 93);
}

// The tick's parity matters from 10 seconds down: 11 seconds on an even tick still show 11 + 7 =
// 18, 10 seconds show none on an even tick and 17 on an odd one. At zero the pad must not show
// either, even on an odd tick.
TEST(HudLayout, ClockGaugeBlinksInTheLastTenSeconds) {
    EXPECT_EQ(clockSegmentsShown(11, 7, 2), 18);
    EXPECT_EQ(clockSegmentsShown(10, 7, 2), 0);
    EXPECT_EQ(clockSegmentsShown(10, 7, 3), 17);
    EXPECT_EQ(clockSegmentsShown(0, 7, 3), 0);
}

TEST(HudLayout, ClockAndDoubleDigitsByLength) {
    EXPECT_EQ(xsOf(clockDigits(60)), (std::vector<float>{458, 468}));
    EXPECT_EQ(xsOf(clockDigits(5)), (std::vector<float>{464}));
    EXPECT_EQ(xsOf(clockDigits(100)), (std::vector<float>{453, 463, 473}));

    const DoubleGauge filling = doubleGauge(false, 51, 0);
    EXPECT_EQ(filling.segments, 51);
    EXPECT_EQ(filling.segmentWidth, 2);
    EXPECT_EQ(digitsOf(filling.digits), (std::vector<int>{0}));

    // While double time runs the seconds decide and the combo total of 102 has no effect: 10
    // seconds give 10 segments.
    const DoubleGauge running = doubleGauge(true, 102, 10);
    EXPECT_EQ(running.segments, 10);
    EXPECT_EQ(running.firstX, 170);
    EXPECT_EQ(xsOf(running.digits), (std::vector<float>{402, 412}));
}

TEST(HudLayout, ItemCountsCapAtNinetyNine) {
    EXPECT_EQ(xsOf(itemCountDigits(0, 2)), (std::vector<float>{66}));
    EXPECT_EQ(xsOf(itemCountDigits(1, 2)), (std::vector<float>{139}));
    const std::vector<DigitPlacement> capped = itemCountDigits(1, 150);
    EXPECT_EQ(digitsOf(capped), (std::vector<int>{9, 9}));
    EXPECT_EQ(xsOf(capped), (std::vector<float>{134, 145}));
}

TEST(NumberBadges, LevelBadgeByLevel) {
    EXPECT_FALSE(levelBadge(1, 100, 200).shown);
    EXPECT_FALSE(levelBadge(0, 100, 200).shown);

    const LevelBadge two = levelBadge(2, 100, 200);
    EXPECT_TRUE(two.shown);
    EXPECT_EQ(two.plusX, 121);
    EXPECT_EQ(xsOf(two.digits), (std::vector<float>{128}));
    EXPECT_EQ(two.badgeX, 127);
    EXPECT_EQ(two.badgeY, 173);

    const LevelBadge capped = levelBadge(160, 100, 200);
    EXPECT_EQ(digitsOf(capped.digits), (std::vector<int>{9, 9}));
    EXPECT_EQ(capped.plusX, 119);
    EXPECT_EQ(xsOf(capped.digits), (std::vector<float>{126, 133}));
}

// The list of six scales also fixes kComboPopupLastTick at 5. Digit spacing follows the scale: 34
// points at scale 1 (100 to 134), 68 at scale 2 (32 to 100). The 20 added to labelX is half the
// label width of 40 passed in.
TEST(NumberBadges, ComboPopupScalesOverItsSixTicks) {
    std::vector<float> scales;
    for (int t = 0; t <= kComboPopupLastTick; ++t) {
        const ComboPopup popup{5, 12, true, t};
        const ComboPopupFrame frame = comboPopupFrame(popup, 100, 300, 40);
        scales.push_back(frame.scale);
        if (t == 0) {
            EXPECT_EQ(xsOf(frame.digits), (std::vector<float>{100, 134}));
            EXPECT_EQ(frame.labelX, 100 + 42 + 20);
        }
        if (t == 4) {
            EXPECT_EQ(xsOf(frame.digits), (std::vector<float>{32, 100}));
            EXPECT_EQ(frame.labelX, 100 + 110 + 20);
        }
    }
    EXPECT_EQ(scales, (std::vector<float>{1, 1, 1.5f, 1, 2, 2}));

    const ComboPopup big{0, 150, true, 0};
    EXPECT_EQ(digitsOf(comboPopupFrame(big, 0, 0, 0).digits), (std::vector<int>{9, 9}));
}

class ItemRulesTest : public RulesTest {};

TEST_F(ItemRulesTest, MoreTimeCutsToSixtyAboveFortyNine) {
    m_nGamePlayFlag = phase::kPlay;
    // One item for each of the five cases below, so the count ends at exactly 0.
    m_Item01Num = 5;
    // 49 is the last value that gains ten seconds, giving 59; from 50 up the result is 60, which
    // shortens 75.
    for (const auto& [before, after] : {std::pair{55, 60}, {45, 55}, {75, 60}, {50, 60}, {49, 59}}) {
        ex_nPlayTime = before;
        EXPECT_EQ(useMoreTimeItem(), ItemUse::kUsed);
        EXPECT_EQ(ex_nPlayTime, after) << "used at " << before;
    }
    EXPECT_EQ(m_Item01Num, 0);
    // A wrong value in memory proves that the 0 checked next was read from the file.
    m_Item01Num = 9;
    ASSERT_TRUE(zumpelSaveFileRead());
    EXPECT_EQ(m_Item01Num, 0) << "each use is saved";

    EXPECT_EQ(useMoreTimeItem(), ItemUse::kNoneLeft);
    // 59 is left from the last pair of the loop; a refused use must not touch the clock.
    EXPECT_EQ(ex_nPlayTime, 59);
}

// Needs the fixture's two items: the first use, with double time off, asks for a start, the second
// renews the running time from 3 seconds to 10, and the third finds none left.
TEST_F(ItemRulesTest, DoubleTimeItemStartsOrRenews) {
    m_nGamePlayFlag = phase::kPlay;
    EXPECT_EQ(useDoubleTimeItem(), ItemUse::kUsed);
    EXPECT_TRUE(m_bDobuleTimeItemSelect);

    // Cleared by hand, as the board would do the start; otherwise the flag from the first use
    // would hide a second request.
    m_bDobuleTimeItemSelect = false;
    m_bDoubleTime = true;
    ex_nDoubleTime = 3;
    EXPECT_EQ(useDoubleTimeItem(), ItemUse::kUsed);
    EXPECT_EQ(ex_nDoubleTime, 10);
    EXPECT_FALSE(m_bDobuleTimeItemSelect) << "no second start banner";
    EXPECT_EQ(m_Item02Num, 0);
    EXPECT_EQ(useDoubleTimeItem(), ItemUse::kNoneLeft);
}

// Both items are in stock here, so it is the phase alone that refuses them, and neither the clock
// nor a count may move.
TEST_F(ItemRulesTest, ItemsDoNothingOnceTheGameIsOver) {
    m_nGamePlayFlag = phase::kOver;
    ex_nPlayTime = 30;
    EXPECT_EQ(useMoreTimeItem(), ItemUse::kIgnored);
    EXPECT_EQ(useDoubleTimeItem(), ItemUse::kIgnored);
    EXPECT_EQ(ex_nPlayTime, 30);
    EXPECT_EQ(m_Item01Num, 2);
    EXPECT_EQ(m_Item02Num, 2);
}

}  // namespace
