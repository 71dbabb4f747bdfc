#pragma once
// Where the result panels' numbers go (480 x 800 canvas). Each number is
// capped; digits not listed are hidden.

#include <vector>

#include "state/digits.h"

struct Point {
    float x = 0;
    float y = 0;
};

// A number with the pictures that go with it (a comma, captions, a sign).
struct ResultNumber {
    std::vector<DigitPlacement> digits;
    std::vector<Point> marks;
};

inline constexpr int kResultScoreCap = 999999;
inline constexpr int kResultCoinCap = 99999;
inline constexpr int kLevelBonusCap = 999;
inline constexpr int kNewLevelCap = 99;

// marks: the comma, from four digits on.
ResultNumber resultScoreNumber(int score);
ResultNumber bestScoreNumber(int score);
// marks: the two coin captions.
ResultNumber coinNumber(int coins);
// marks: the bonus caption, then the plus sign.
ResultNumber bonusNumber(int bonus);
// The level bonus percent (level index + 1); marks: the percent sign.
ResultNumber levelBonusNumber(int level);
// The new level (level index + 1); marks: its caption.
ResultNumber newLevelNumber(int level);
