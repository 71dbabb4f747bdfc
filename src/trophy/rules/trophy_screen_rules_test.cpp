#include "trophy/rules/trophy_screen_rules.h"

#include <gtest/gtest.h>

#include <climits>

#include "state/globals.h"
#include "trophy/rules/trophy_screen_layout.h"

namespace {

class TrophyScreenRules : public ::testing::Test {
protected:
    void SetUp() override { initZumpel(); }
};

TEST_F(TrophyScreenRules, PercentOfCountedTrophiesFollowsTheCounter) {
    struct Case {
        int trophy;
        int counter;
        int percent;
    };
    const Case cases[] = {
        {0, 250, 50},
        {0, 499, 99},
        {1, 50, 1},
        {1, 49, 0},
        {2, 99, 99},
        {8, 250, 50},
        {9, 4999, 99},
        {10, 8, 50},
        {11, 1, 50},
        {5, 0, 0},
        // Not counted: scores of one game, purchases, match groups, levels.
        {6, 9999, 0},
        {7, 40000, 0},
        {12, 5, 0},
        {14, 49, 0},
        {19, 97, 0},
        // Counters from a damaged trophy file never leave 0..100.
        {0, INT_MAX, 100},
        {1, -300, 0},
    };
    for (const Case& c : cases) {
        initZumpel();
        m_nTrophyCondition[c.trophy] = c.counter;
        EXPECT_EQ(processTrophyPerCheck(c.trophy), c.percent) << "trophy " << c.trophy << " at " << c.counter;
    }
}

TEST_F(TrophyScreenRules, AnEarnedTrophyShows100WhateverItsCounter) {
    EXPECT_EQ(processTrophyPerCheck(7), 0);
    m_bTrophyClear[7] = true;
    EXPECT_EQ(processTrophyPerCheck(7), 100);
    m_bTrophyClear[3] = true;
    m_nTrophyCondition[3] = 10;
    EXPECT_EQ(processTrophyPerCheck(3), 100);
}

TEST_F(TrophyScreenRules, PercentFigureIsRightAligned) {
    const auto placed = [](int percent) {
        std::vector<std::pair<int, float>> out;
        for (const DigitPlacement& p : trophyPercentDigits(percent)) {
            EXPECT_EQ(p.y, 84);
            out.emplace_back(p.digit, p.x);
        }
        return out;
    };
    using V = std::vector<std::pair<int, float>>;
    EXPECT_EQ(placed(0), (V{{0, 422}}));
    EXPECT_EQ(placed(7), (V{{7, 422}}));
    EXPECT_EQ(placed(50), (V{{5, 407}, {0, 422}}));
    EXPECT_EQ(placed(100), (V{{1, 392}, {0, 407}, {0, 422}}));
    EXPECT_EQ(placed(250), (V{{1, 392}, {0, 407}, {0, 422}}));
}

// A drag that begins at y and moves to each of the given points.
TrophyDrag drag(int startY, std::initializer_list<int> moves, int scroll = 0) {
    TrophyDrag d;
    d.m_nTrophyScroll = scroll;
    d.m_nTouchPhase = 0;
    d.m_nScrollStep = 0;
    d.m_nTouchStartY = startY;
    EXPECT_FALSE(trophyBgTouched(d));
    for (int y : moves) {
        d.m_nTouchPhase = 1;
        d.m_nTouchNowY = y;
        trophyBgTouched(d);
    }
    return d;
}

TEST_F(TrophyScreenRules, DragUpScrollsByTenFifteenThenTwentyPerMove) {
    TrophyDrag d = drag(400, {});
    std::vector<int> offsets;
    for (int y : {403, 404, 405, 406}) {
        d.m_nTouchPhase = 1;
        d.m_nTouchNowY = y;
        EXPECT_TRUE(trophyBgTouched(d));
        offsets.push_back(d.m_nTrophyScroll);
    }
    EXPECT_EQ(offsets, (std::vector<int>{10, 25, 45, 65}));
    EXPECT_TRUE(d.m_bTrophyDrag);
    EXPECT_EQ(d.m_nScrollStep, 4);
}

TEST_F(TrophyScreenRules, SmallMovesDoNothingAndTheAnchorStaysPut) {
    // Within 2 points of the start: no step, no drag.
    TrophyDrag d = drag(400, {402, 398, 401});
    EXPECT_EQ(d.m_nTrophyScroll, 0);
    EXPECT_FALSE(d.m_bTrophyDrag);
    // The anchor is where the drag began, not the last move.
    d = drag(400, {410, 401, 402}, 100);
    EXPECT_EQ(d.m_nTrophyScroll, 110);
}

TEST_F(TrophyScreenRules, DragStopsAtTheBounds) {
    // Down only while above 0: from 5 one step of 10 reaches -5, then stops.
    TrophyDrag down = drag(400, {390, 380, 370}, 5);
    EXPECT_EQ(down.m_nTrophyScroll, -5);
    EXPECT_EQ(down.m_nScrollStep, 1);
    // Nothing moves down from 0.
    EXPECT_FALSE(drag(400, {390}).m_bTrophyDrag);
    // Up while at most 499: the last step may pass it, never beyond 519.
    TrophyDrag up = drag(400, {410, 420, 430, 440, 450}, 470);
    EXPECT_EQ(up.m_nTrophyScroll, 515);
    up = drag(400, {410, 420, 430}, 499);
    EXPECT_EQ(up.m_nTrophyScroll, 509);
    up = drag(400, {410}, 500);
    EXPECT_EQ(up.m_nTrophyScroll, 500);
}

TEST_F(TrophyScreenRules, TheEndOfATouchEndsADragOnlyOnARow) {
    TrophyDrag d = drag(400, {410});
    ASSERT_TRUE(d.m_bTrophyDrag);
    d.m_nTouchPhase = 2;
    EXPECT_FALSE(trophyBgTouched(d));
    EXPECT_FALSE(d.m_bTrophyDrag);

    EXPECT_EQ(trophyRelease(true, true, true), TrophyRelease::kEndDrag);
    EXPECT_EQ(trophyRelease(true, false, true), TrophyRelease::kEndDrag);
    EXPECT_EQ(trophyRelease(true, true, false), TrophyRelease::kSelect);
    EXPECT_EQ(trophyRelease(false, true, false), TrophyRelease::kSelect);
    // Released off every row while dragging: the flag stays, nothing selected.
    EXPECT_EQ(trophyRelease(false, false, true), TrophyRelease::kNothing);
    EXPECT_EQ(trophyRelease(false, true, true), TrophyRelease::kNothing);
    EXPECT_EQ(trophyRelease(true, false, false), TrophyRelease::kNothing);
}

TEST_F(TrophyScreenRules, GridLightAndDetailPlaces) {
    namespace layout = trophy_screen_layout;
    // Trophy 6: column 2, row 1; the light's pitch is 112, the grid's 110.
    EXPECT_EQ(layout::trophyPosition(6, 0).x, 298);
    EXPECT_EQ(layout::trophyPosition(6, 0).y, 403);
    EXPECT_EQ(layout::lightPosition(6, 0).x, 296);
    EXPECT_EQ(layout::lightPosition(6, 0).y, 413);
    EXPECT_EQ(layout::trophyPosition(19, 45).y, 547 - 4 * 144 + 45);
    EXPECT_EQ(layout::shelfPosition(8, 20).y, 549 - 8 * 144 + 20);
    // Detail picture offsets by type: trophy 0 type 0, 1 type 1, 10 type 2, 15 type 3.
    EXPECT_EQ(layout::detailPicturePosition(0).x, 62);
    EXPECT_EQ(layout::detailPicturePosition(1).x, 60);
    EXPECT_EQ(layout::detailPicturePosition(10).x, 57);
    EXPECT_EQ(layout::detailPicturePosition(15).x, 54);
    EXPECT_EQ(layout::detailPicturePosition(15).y, 58);
}

}  // namespace
