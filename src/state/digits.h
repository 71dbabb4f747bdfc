#pragma once
// Numbers drawn from digit strips: which digit goes where. Shared by the
// layouts of every subsystem that draws a number.

#include <vector>

struct DigitPlacement {
    int digit = 0;
    float x = 0;
    float y = 0;
};

// Decimal digits of max(value, 0), most significant first.
std::vector<int> decimalDigits(int value);
