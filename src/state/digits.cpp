#include "state/digits.h"

#include <algorithm>

std::vector<int> decimalDigits(int value) {
    std::vector<int> digits;
    value = std::max(value, 0);
    do {
        digits.insert(digits.begin(), value % 10);
        value /= 10;
    } while (value > 0);
    return digits;
}
