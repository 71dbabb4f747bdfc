#pragma once
// Numbers drawn from digit strips: which digit goes where.

#include <vector>

struct DigitPlacement {
    int digit = 0;
    float x = 0;
    float y = 0;
};

// Decimal digits of max(value, 0), most significant first.
std::vector<int> decimalDigits(int value);

// The status bar's level: m_nLevel + 1 capped at 99; one digit at (60, 674),
// two at (54, 674) and (68, 674).
std::vector<DigitPlacement> levelDigitPlacements(int level);

inline constexpr int kCoinDisplayCap = 99999999;
inline constexpr int kCoinDigitWidth = 16;

// The status bar's coins, capped at 99999999, right-aligned so that the
// number ends at x = 416 + cx whatever its length.
std::vector<DigitPlacement> coinDigitPlacements(int coins, int cx, int cy);
