/*
 * Drives the clock by frames, by seconds and by direct setting, and compares now() after each
 * stage, with the expected seconds worked out from the 30 frames a new clock already holds.
 */
#include "app/virtual_clock.h"

#include <gtest/gtest.h>

#include <limits>

TEST(VirtualClock, AdvancesOneSecondPerSixtyFramesAndMovesOnCommand) {
    app::VirtualClock clock(1000);
    // The run starts half-way through its first second.
    clock.advanceFrames(29);
    // 30 + 29 = 59 frames is still no whole second; the next frame makes 60 and so 1001.
    EXPECT_EQ(clock.now(), 1000);
    clock.advanceFrames(1);
    EXPECT_EQ(clock.now(), 1001);
    clock.advanceFrames(59);
    EXPECT_EQ(clock.now(), 1001);
    clock.advanceFrames(1);
    EXPECT_EQ(clock.now(), 1002);
    clock.advanceSeconds(599);
    EXPECT_EQ(clock.now(), 1601);
    // Setting the clock restarts the count of frames toward the next second.
    clock.advanceFrames(30);
    clock.set(5000);
    clock.advanceFrames(59);
    EXPECT_EQ(clock.now(), 5000);
    clock.advanceFrames(1);
    EXPECT_EQ(clock.now(), 5001);
}

TEST(VirtualClock, HeldClockMovesOnlyOnCommand) {
    app::VirtualClock clock(1000);
    clock.advanceFrames(30);
    clock.hold();
    // Holding keeps the second reached so far: 30 + 30 frames had made 1001.
    EXPECT_EQ(clock.now(), 1001);
    clock.advanceFrames(600);
    EXPECT_EQ(clock.now(), 1001);
    clock.set(1002);
    EXPECT_EQ(clock.now(), 1002);
    clock.advanceSeconds(3);
    EXPECT_EQ(clock.now(), 1005);
}

TEST(VirtualClock, MovesSaturateInsteadOfOverflowing) {
    constexpr long long kMax = std::numeric_limits<long long>::max();
    app::VirtualClock clock(10);
    clock.advanceSeconds(kMax);
    clock.advanceSeconds(kMax);  // stays at the top
    clock.advanceSeconds(-kMax);
    // The sum stopped at kMax, which swallowed the starting 10, so taking kMax away leaves 0.
    EXPECT_EQ(clock.now(), 0);
    clock.advanceFrames(kMax);
    clock.advanceFrames(kMax);
    clock.advanceFrames(-kMax);
    EXPECT_EQ(clock.now(), 0);
}
