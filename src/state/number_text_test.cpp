/*
 * Checks comma grouping on both sides of a thousand, with a minus sign and at the smallest long
 * long.
 */
#include "state/number_text.h"

#include <gtest/gtest.h>

#include <climits>

TEST(NumberText, GroupsThousandsWithCommas) {
    const struct {
        long long value;
        const char* text;
    } cases[] = {
        {0, "0"},           {7, "7"},         {999, "999"},           {1000, "1,000"},
        {2139, "2,139"},    {100000, "100,000"}, {1234567, "1,234,567"}, {-1200, "-1,200"},
        {-999, "-999"},     {LLONG_MIN, "-9,223,372,036,854,775,808"},
    };
    // The left side is a std::string, so this compares characters and not pointers.
    for (const auto& c : cases) EXPECT_EQ(groupedNumber(c.value), c.text) << c.value;
}
