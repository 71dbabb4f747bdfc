#include "state/number_text.h"

std::string groupedNumber(long long value) {
    // Digits of the magnitude taken from the negative side, so the smallest
    // value has a magnitude too.
    const bool negative = value < 0;
    std::string digits;
    long long rest = negative ? value : -value;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' - rest % 10));
        rest /= 10;
    } while (rest != 0);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return negative ? "-" + text : text;
}
