/*
 * Runs one gauge through a list of counts and compares both the visible segments and the
 * remembered count after each, since every show() works from the difference to the one before.
 */
#include "ui/segment_gauge.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The gauge's segments as a string: '#' shown, '.' hidden.
std::string drawn(const SegmentGauge& gauge) {
    std::string row;
    for (int i = 0; i < gauge.size(); ++i) row += gauge.segment(i)->isVisible() ? '#' : '.';
    return row;
}

TEST(SegmentGauge, ShowsExactlyTheFirstCountSegmentsAsTheCountGoesUpAndDown) {
    std::unique_ptr<engine::Node> root = engine::Node::create();
    SegmentGauge gauge;
    for (int i = 0; i < 6; ++i) {
        engine::Sprite* segment = root->addChild(engine::Sprite::create(""));
        // The gauge assumes new segments are hidden; a visible one would stay on after show(0).
        segment->setVisible(false);
        gauge.add(segment);
    }
    // Covers a repeated count, steps up and down, and 9 and -3, which clamp to 6 and 0.
    const struct {
        int count;
        const char* row;
        int shown;
    } steps[] = {{0, "......", 0}, {4, "####..", 4}, {4, "####..", 4}, {1, "#.....", 1},
                 {9, "######", 6}, {5, "#####.", 5}, {-3, "......", 0}, {6, "######", 6}};
    for (const auto& step : steps) {
        gauge.show(step.count);
        EXPECT_EQ(drawn(gauge), step.row) << "after show(" << step.count << ")";
        EXPECT_EQ(gauge.shown(), step.shown);
    }
}

}  // namespace
