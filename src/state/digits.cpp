/*
 * Counts the digits first, then fills a vector of that size from the back by repeated division by
 * ten.
 */
#include "state/digits.h"

#include <algorithm>

std::vector<int> decimalDigits(int value) {
    value = std::max(value, 0);
    // Starts at 1 so that 0 still yields a digit; 1203 adds three for 120, 12 and 1.
    int count = 1;
    for (int rest = value / 10; rest > 0; rest /= 10) ++count;
    // Filled from the last digit, in one allocation.
    std::vector<int> digits(static_cast<std::size_t>(count));
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        *it = value % 10;
        value /= 10;
    }
    return digits;
}
