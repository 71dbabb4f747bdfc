/*
 * Turns customer records and counts into canvas coordinates for digits, balloons and coin floats.
 * orderBalloon and guestSuccessDigits only compute from their input, while advanceCoinFloat also
 * moves its record on by one step, so it belongs in the tick, called once for each float. Numbers
 * are capped before decimalDigits splits them, which bounds how many digits are placed.
 */
#include "customers/rules/guest_layout.h"

#include <algorithm>

#include "customers/rules/guest_rank_table.h"

namespace {

constexpr int kOrderDisplayCap = 99;
constexpr int kFloatSteps = 7;
constexpr int kServedDisplayFrom = 990;
constexpr int kServedDisplayCap = 999;

}  // namespace

OrderBalloon orderBalloon(const guestRankTable& guest) {
    OrderBalloon balloon;
    // For a start of 405 and a walk of 440, x is 205 and the balloon stands at 395.
    const float x = 240.0f + static_cast<float>(guest.m_nStartX - guest.m_nWalk);
    const int wanted = std::min(guest.m_nOrderNum, kOrderDisplayCap);
    if (wanted > 0) {
        // Even eating ticks double the digits, so a two-digit pair is set 28 points apart instead
        // of 18.
        const bool bite = guest.m_nStance == stance::kEating && guest.m_nTick % 2 == 0;
        balloon.digitScale = bite ? 2.0f : 1.0f;
        const std::vector<int> digits = decimalDigits(wanted);
        const float y = 400 + 275;
        if (digits.size() == 1)
            balloon.digits = {{digits[0], x + 220, y}};
        else if (bite)
            balloon.digits = {{digits[0], x + 208, y}, {digits[1], x + 236, y}};
        else
            balloon.digits = {{digits[0], x + 213, y}, {digits[1], x + 231, y}};
    }
    balloon.balloonX = x + 190;
    balloon.balloonY = 400 + 283;
    balloon.iconX = x + 170;
    balloon.iconY = 400 + 298;
    return balloon;
}

CoinFloatFrame advanceCoinFloat(CoinNumDisp& coinFloat) {
    CoinFloatFrame frame;
    const int s = coinFloat.step;
    // Clearing the record also clears active, so the hidden frame returned here is the last one
    // the caller draws.
    if (s >= kFloatSteps) {
        coinFloat = CoinNumDisp{};
        return frame;
    }
    frame.shown = true;
    const float x = 240.0f + static_cast<float>(coinFloat.x);
    frame.y = 400.0f + static_cast<float>(coinFloat.y + 31 + 5 * s);
    frame.coinX = x - 30;
    frame.plusX = x;
    frame.opacity = s == 4 ? 192 : s == 5 ? 128 : s == 6 ? 64 : 255;
    const std::vector<int> digits = decimalDigits(std::min(coinFloat.value, kOrderDisplayCap));
    for (std::size_t i = 0; i < digits.size(); ++i)
        frame.digits.push_back({digits[i], x + 20 + 20 * static_cast<float>(i), frame.y});
    coinFloat.step += 1;
    return frame;
}

std::vector<DigitPlacement> guestSuccessDigits(int servedCount) {
    const int shown = servedCount > kServedDisplayFrom ? kServedDisplayCap : servedCount;
    std::vector<DigitPlacement> out;
    const std::vector<int> digits = decimalDigits(shown);
    for (std::size_t i = 0; i < digits.size(); ++i)
        out.push_back({digits[i], 240 + 191 + 14 * static_cast<float>(i), 400 + 75});
    return out;
}
