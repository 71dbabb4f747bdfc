#pragma once
// Where the customers layer's numbers and floats go (480 x 800 canvas).

#include <vector>

#include "customers/rules/guest_rank_table.h"
#include "state/digits.h"

// Pictures of the order balloon of one place.
struct OrderBalloon {
    std::vector<DigitPlacement> digits;  // empty when nothing is wanted
    float digitScale = 1;
    float balloonX = 0, balloonY = 0;
    float iconX = 0, iconY = 0;
};
OrderBalloon orderBalloon(const guestRankTable& guest);

// One step of a coin float: where its pieces stand, then the step advances;
// after the seventh step the float is hidden and inactive again.
struct CoinFloatFrame {
    bool shown = false;
    std::vector<DigitPlacement> digits;
    float coinX = 0, plusX = 0, y = 0;
    int opacity = 255;
};
CoinFloatFrame advanceCoinFloat(CoinNumDisp& coinFloat);

// The served-customer panel: 999 from 991 on, digits left-aligned.
std::vector<DigitPlacement> guestSuccessDigits(int servedCount);
