/*
 * Checks the digit split on zero, negatives, an inner zero and both ends of int.
 */
#include "state/digits.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

TEST(Digits, DecimalDigitsMostSignificantFirst) {
    const struct {
        int value;
        std::vector<int> digits;
    } cases[] = {
        {0, {0}},
        {-5, {0}},
        {INT_MIN, {0}},
        {7, {7}},
        {1203, {1, 2, 0, 3}},
        {INT_MAX, {2, 1, 4, 7, 4, 8, 3, 6, 4, 7}},
    };
    // The streamed value tells which row failed.
    for (const auto& c : cases) EXPECT_EQ(decimalDigits(c.value), c.digits) << c.value;
}

}  // namespace
