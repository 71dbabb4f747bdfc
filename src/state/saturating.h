#pragma once
// Arithmetic on stored counts (coins, hearts, scores, trophy counters): a
// damaged save file may put any int there, so sums stop at the ends of the
// range instead of overflowing.

#include <climits>

constexpr int clampToRange(long long value, int low, int high) {
    return value < low ? low : value > high ? high : static_cast<int>(value);
}

// value + delta, held within [low, high]. Both operands are int, so the sum
// in 64 bits is exact.
constexpr int saturatingAdd(int value, int delta, int low = INT_MIN, int high = INT_MAX) {
    return clampToRange(static_cast<long long>(value) + delta, low, high);
}
