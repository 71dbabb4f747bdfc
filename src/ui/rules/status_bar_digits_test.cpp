/*
 * Checks the digits and positions computed for the status bar, mostly at the values where the
 * digit count changes or a cap takes hold.
 */
#include "ui/rules/status_bar_digits.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(Digits, LevelIsShownPlusOneAndCappedAt99) {
    auto one = levelDigitPlacements(8);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].digit, 9);
    EXPECT_EQ(one[0].x, 60);
    EXPECT_EQ(one[0].y, 674);

    // Stored level 9 is the first shown with two digits, which moves the leading one from x = 60
    // to 54.
    auto ten = levelDigitPlacements(9);
    ASSERT_EQ(ten.size(), 2u);
    EXPECT_EQ(ten[0].digit, 1);
    EXPECT_EQ(ten[0].x, 54);
    EXPECT_EQ(ten[1].digit, 0);
    EXPECT_EQ(ten[1].x, 68);

    // 98 reaches 99 by itself, 99 is held there, and INT_MAX would overflow if 1 were added before
    // the comparison.
    for (int level : {98, 99, INT_MAX}) {
        auto top = levelDigitPlacements(level);
        ASSERT_EQ(top.size(), 2u) << level;
        EXPECT_EQ(top[0].digit, 9);
        EXPECT_EQ(top[1].digit, 9);
    }
}

TEST(Digits, CoinsEndAtTheSameRightEdge) {
    auto zero = coinDigitPlacements(0, 0, 0);
    ASSERT_EQ(zero.size(), 1u);
    EXPECT_EQ(zero[0].digit, 0);
    // One digit 16 wide starts at 400 so that it ends at 416.
    EXPECT_EQ(zero[0].x, 400);
    EXPECT_EQ(zero[0].y, 673);

    auto coins = coinDigitPlacements(1205, -30, -53);
    ASSERT_EQ(coins.size(), 4u);
    const int want[] = {1, 2, 0, 5};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(coins[i].digit, want[i]);
        // Four digits take 64, so the last starts at 370 and ends at 386, which is 416 shifted by
        // -30.
        EXPECT_EQ(coins[i].x, 416 - 64 + 16 * i - 30);
        EXPECT_EQ(coins[i].y, 620);
    }
}

TEST(Digits, CoinsAboveTheCapShowTheCap) {
    for (int coins : {99999999, 100000000, INT_MAX}) {
        auto shown = coinDigitPlacements(coins, 0, 0);
        ASSERT_EQ(shown.size(), 8u) << coins;
        for (const DigitPlacement& d : shown) EXPECT_EQ(d.digit, 9);
        // Eight digits, the widest number possible, reach left to 288.
        EXPECT_EQ(shown.front().x, 416 - 128);
    }
    // A negative stored value never indexes outside the strip.
    auto negative = coinDigitPlacements(-5, 0, 0);
    ASSERT_EQ(negative.size(), 1u);
    EXPECT_EQ(negative[0].digit, 0);
}

}  // namespace
