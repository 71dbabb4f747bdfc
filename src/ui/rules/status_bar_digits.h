#pragma once
// The status bar's numbers: where the digits of its level and coins go.

#include <vector>

#include "state/digits.h"

// The status bar's level: m_nLevel + 1 capped at 99; one digit at (60, 674),
// two at (54, 674) and (68, 674).
std::vector<DigitPlacement> levelDigitPlacements(int level);

inline constexpr int kCoinDisplayCap = 99999999;
inline constexpr int kCoinDigitWidth = 16;

// The status bar's coins, capped at 99999999, right-aligned so that the
// number ends at x = 416 + cx whatever its length.
std::vector<DigitPlacement> coinDigitPlacements(int coins, int cx, int cy);
