/*
 * Turns a score, coin count or level into digits and positions for the result panels. Each
 * function caps its value, splits it into digits, gives each digit an x and adds the points of the
 * pictures that go with it. The two scores take their x offsets from tables by number length, with
 * a wider gap for the comma; the others work them out from the digit count. Nothing is drawn here.
 */
#include "result/rules/result_layout.h"

#include <algorithm>

namespace {

constexpr float kCx = 240;
constexpr float kCy = 400;

std::vector<DigitPlacement> place(const std::vector<int>& digits, const std::vector<float>& xs, float y) {
    std::vector<DigitPlacement> out;
    for (std::size_t i = 0; i < digits.size(); ++i) out.push_back({digits[i], xs[i], y});
    return out;
}

// Digits left to right by a table of x offsets per number length, with the
// comma offset for four digits or more.
struct CommaTable {
    // Row n - 1 holds the n offsets of an n-digit number; place reads them unchecked, so a row
    // must not be shorter.
    std::vector<float> xs[6];
    float commaX[6];
};

ResultNumber withCommaTable(int value, const CommaTable& table, float baseX, float y, float commaY) {
    // The cap of 999999 limits n to six, the number of rows in the table.
    const std::vector<int> digits = decimalDigits(std::min(value, kResultScoreCap));
    const std::size_t n = digits.size();
    std::vector<float> xs;
    for (float offset : table.xs[n - 1]) xs.push_back(baseX + offset);
    ResultNumber number{place(digits, xs, y), {}};
    if (n >= 4) number.marks.push_back({baseX + table.commaX[n - 1], commaY});
    return number;
}

// 1 + level index, without overflow for any stored level.
int shownLevel(int level, int cap) { return level >= cap ? cap : std::max(level, 0) + 1; }

}  // namespace

ResultNumber resultScoreNumber(int score) {
    static const CommaTable table{{{-6},
                                   {-25, 19},
                                   {-48, -4, 40},
                                   {-81, -19, 25, 69},
                                   {-107, -63, 3, 47, 91},
                                   {-116, -72, -28, 34, 78, 122}},
                                  {0, 0, 0, -53, -30, 2}};
    // 12468 has five digits: the offsets -107, -63, 3, 47 and 91 give x 133, 177, 243, 287 and
    // 331, and the comma stands at 240 - 30 = 210.
    return withCommaTable(score, table, kCx, kCy + 77, kCy + 58);
}

ResultNumber bestScoreNumber(int score) {
    static const CommaTable table{
        {{15}, {15, 35}, {15, 35, 55}, {15, 48, 68, 88}, {15, 35, 67, 87, 107}, {15, 35, 55, 89, 109, 129}},
        {0, 0, 0, 30, 52, 65}};
    return withCommaTable(score, table, kCx, kCy - 63, kCy - 73);
}

ResultNumber coinNumber(int coins) {
    const std::vector<int> digits = decimalDigits(std::min(coins, kResultCoinCap));
    const float n = static_cast<float>(digits.size());
    std::vector<float> xs;
    // Keeps the row centred on x 285 whatever its length: 31 gives 276 and 294.
    for (std::size_t i = 0; i < digits.size(); ++i)
        xs.push_back(kCx + 54 - 9 * n + 18 * static_cast<float>(i));
    // The captions are placed from the first digit, so they move left as the number grows: 206 and
    // 241 for 31.
    const float x0 = xs[0];
    return {place(digits, xs, kCy + 5), {{x0 - 70, kCy + 10}, {x0 - 35, kCy + 10}}};
}

ResultNumber bonusNumber(int bonus) {
    const std::vector<int> digits = decimalDigits(std::min(bonus, kResultScoreCap));
    const float n = static_cast<float>(digits.size());
    const float y = kCy + 143;
    std::vector<float> xs;
    // Centred on x 290: 123 gives 270, 290 and 310.
    for (std::size_t i = 0; i < digits.size(); ++i)
        xs.push_back(kCx + 60 - 10 * n + 20 * static_cast<float>(i));
    const float x0 = xs[0];
    return {place(digits, xs, y), {{x0 - 100, y}, {x0 - 21, y}}};
}

ResultNumber levelBonusNumber(int level) {
    const std::vector<int> digits = decimalDigits(shownLevel(level, kLevelBonusCap));
    const float n = static_cast<float>(digits.size());
    std::vector<float> xs;
    for (std::size_t i = 0; i < digits.size(); ++i) xs.push_back(kCx + 79 + 26 * static_cast<float>(i));
    return {place(digits, xs, kCy - 70), {{kCx + 89 + 26 * n, kCy - 64}}};
}

ResultNumber newLevelNumber(int level) {
    // Level index 8 shows as 9 in one digit, 41 as 42 in two. From index 98 on it stays at 99, so
    // two positions are enough.
    const std::vector<int> digits = decimalDigits(shownLevel(level, kNewLevelCap));
    if (digits.size() == 1) return {place(digits, {kCx - 48}, kCy + 55), {{kCx + 33, kCy + 56}}};
    return {place(digits, {kCx - 80, kCx - 28}, kCy + 55), {{kCx + 53, kCy + 56}}};
}
