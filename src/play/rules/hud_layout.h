#pragma once
// Where the HUD's numbers and gauge segments go (480 x 800 canvas).

#include <vector>

#include "state/digits.h"

inline constexpr int kClockGaugeSegments = 469;
inline constexpr int kDoubleGaugeSegments = 262;
inline constexpr int kScoreDisplayCap = 999999;
inline constexpr int kItemCountCap = 99;

// Clock gauge: segments of a points, a by the shop level (7, 6, 5).
int clockSegmentWidth(int gameShop);
// Segments beyond the clock's seconds, taken once per game, so that the
// full gauge is about 469 points wide whatever the game length.
int clockGaugePad(int segmentWidth, int playTime);
// Segments shown now: none while blinking in the last ten seconds (on even
// HUD ticks) or once time is out.
int clockSegmentsShown(int playTime, int pad, int hudTick);
// Centre x of clock segment i; its slice of the gauge picture starts at a * i.
int clockSegmentX(int segmentWidth, int i);
std::vector<DigitPlacement> clockDigits(int playTime);

// Double gauge: the combo total in 2-point segments, or in double time the
// seconds left in 26-point segments.
struct DoubleGauge {
    int segments = 0;
    int segmentWidth = 0;  // slice (width * i, 0, width, 22)
    int firstX = 0;        // centre of segment i at firstX + width * i
    std::vector<DigitPlacement> digits;
};
DoubleGauge doubleGauge(bool doubleTime, int comboSum, int doubleSeconds);

// Score with its comma (four digits or more) and the word after it.
struct ScoreLayout {
    std::vector<DigitPlacement> digits;
    bool comma = false;
    float commaX = 0;
    float wordX = 0;
    float y = 0;
};
ScoreLayout scoreLayout(int score);

// The count of item 0 or 1, capped at 99.
std::vector<DigitPlacement> itemCountDigits(int item, int count);
