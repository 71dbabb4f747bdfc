/*
 * Turns the level and the coin count into digit placements by capping the value, splitting it into
 * decimal digits and giving each a position.
 */
#include "ui/rules/status_bar_digits.h"

#include <algorithm>

std::vector<DigitPlacement> levelDigitPlacements(int level) {
    // Compared before adding 1 so that no stored level can overflow.
    const int shown = level >= 98 ? 99 : level + 1;
    const std::vector<int> digits = decimalDigits(shown);
    if (digits.size() == 1) return {{digits[0], 60, 674}};
    return {{digits[0], 54, 674}, {digits[1], 68, 674}};
}

std::vector<DigitPlacement> coinDigitPlacements(int coins, int cx, int cy) {
    const std::vector<int> digits = decimalDigits(std::min(coins, kCoinDisplayCap));
    const int n = static_cast<int>(digits.size());
    std::vector<DigitPlacement> placements;
    for (int i = 0; i < n; ++i) {
        // The first digit starts n widths left of the edge: 1205 with cx = -30 gives 322, 338, 354
        // and 370, ending at 386.
        const float x = static_cast<float>(416 - kCoinDigitWidth * n + kCoinDigitWidth * i + cx);
        placements.push_back({digits[i], x, static_cast<float>(673 + cy)});
    }
    return placements;
}
