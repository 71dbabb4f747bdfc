/*
 * Drives one four-sprite row through a chain of show and hide calls, reading visibility back as a
 * string, so each check also depends on the state the calls before it left.
 */
#include "ui/digit_row.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// '#' for a shown digit sprite, '.' for a hidden one.
std::string drawn(const DigitRow& row) {
    std::string shown;
    for (int i = 0; i < row.size(); ++i) shown += row.sprite(i)->isVisible() ? '#' : '.';
    return shown;
}

TEST(DigitRow, ShowAndHideInAnyOrderLeaveExactlyThePlacedDigitsShown) {
    std::unique_ptr<engine::Node> root = engine::Node::create();
    DigitRow row(*root, "", 10, 12, 4);
    EXPECT_EQ(drawn(row), "....");
    row.hide();
    EXPECT_EQ(drawn(row), "....");
    row.show({{3, 0, 0}, {1, 10, 0}});
    EXPECT_EQ(drawn(row), "##..");
    // Digit 3 in frames 10 wide is cut at x = 30.
    EXPECT_EQ(row.sprite(0)->textureRect().x, 30);
    row.hide();
    EXPECT_EQ(drawn(row), "....");
    // Five placements for four sprites: the last is dropped, not written past the end.
    row.show({{5, 0, 0}, {6, 10, 0}, {7, 20, 0}, {8, 30, 0}, {9, 40, 0}});
    EXPECT_EQ(drawn(row), "####");
    row.show({});
    EXPECT_EQ(drawn(row), "....");
    row.show({{2, 0, 0}});
    row.hide();
    row.hide();
    EXPECT_EQ(drawn(row), "....");
}

}  // namespace
