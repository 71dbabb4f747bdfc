/*
 * Turns HUD values into canvas positions, measured from the point 240, 400. A number is split by
 * decimalDigits, its digit count picks the x positions, and placeDigits joins both lists into
 * placements. For the clock gauge, the segment width gives the pad, and the pad plus the seconds
 * left gives the segments shown. Nothing is kept between calls, so the caller holds the pad.
 */
#include "play/rules/hud_layout.h"

#include <algorithm>

namespace {

constexpr float kCx = 240;
constexpr float kCy = 400;

// xs needs at least one entry for each digit, since it is read by the digit's index without a
// check.
std::vector<DigitPlacement> placeDigits(const std::vector<int>& digits, const std::vector<float>& xs,
                                        float y) {
    std::vector<DigitPlacement> out;
    for (std::size_t i = 0; i < digits.size(); ++i) out.push_back({digits[i], xs[i], y});
    return out;
}

// One to three digits, centred by their count the way both HUD clocks do.
std::vector<DigitPlacement> smallNumber(int value, float x1, float x2, float x3, float y) {
    const std::vector<int> digits = decimalDigits(value);
    const std::size_t n = digits.size();
    // The start moves left as digits are added: 60 on the clock starts at 240 + 218 = 458, and its
    // zero stands 10 further right at 468.
    const float first = n >= 3 ? x3 : n == 2 ? x2 : x1;
    std::vector<float> xs;
    for (std::size_t j = 0; j < n; ++j) xs.push_back(first + 10.0f * static_cast<float>(j));
    return placeDigits(digits, xs, y);
}

}  // namespace

int clockSegmentWidth(int gameShop) {
    static constexpr int kWidths[3] = {7, 6, 5};
    // A shop level outside 0 to 2 takes the width at the nearer end, which keeps the index inside
    // the table.
    return kWidths[std::clamp(gameShop, 0, 2)];
}

int clockGaugePad(int segmentWidth, int playTime) {
    // Width 7 and 60 seconds leave 469 - 420 = 49 points, a pad of 7 segments.
    return (kClockGaugeSegments - segmentWidth * playTime) / segmentWidth;
}

int clockSegmentsShown(int playTime, int pad, int hudTick) {
    if (playTime <= 10 && hudTick % 2 == 0) return 0;
    // Without this the pad alone would still show on odd ticks once the time is out.
    if (playTime <= 0) return 0;
    return std::clamp(playTime + pad, 0, kClockGaugeSegments);
}

int clockSegmentX(int segmentWidth, int i) { return segmentWidth / 2 + 4 + segmentWidth * i; }

std::vector<DigitPlacement> clockDigits(int playTime) {
    return smallNumber(playTime, kCx + 224, kCx + 218, kCx + 213, kCy - 381);
}

DoubleGauge doubleGauge(bool doubleTime, int comboSum, int doubleSeconds) {
    DoubleGauge gauge;
    if (doubleTime) {
        gauge.segments = std::clamp(doubleSeconds, 0, kDoubleGaugeSegments);
        gauge.segmentWidth = 26;
        gauge.firstX = 170;
        gauge.digits = smallNumber(doubleSeconds, kCx + 168, kCx + 162, kCx + 157, kCy + 377);
    } else {
        gauge.segments = std::clamp(comboSum, 0, kDoubleGaugeSegments);
        gauge.segmentWidth = 2;
        gauge.firstX = 158;
        // Outside double time the digit stays 0; the combo total shows in the segments alone.
        gauge.digits = {{0, kCx + 168, kCy + 377}};
    }
    return gauge;
}

ScoreLayout scoreLayout(int score) {
    const std::vector<int> digits = decimalDigits(std::min(score, kScoreDisplayCap));
    ScoreLayout layout;
    layout.y = kCy + 72;
    std::vector<float> xs;
    auto run = [&xs](int from, int to, float base, float step) {
        for (int j = from; j <= to; ++j) xs.push_back(base + step * static_cast<float>(j));
    };
    switch (digits.size()) {
        case 1:
            xs = {kCx - 7};
            layout.wordX = kCx + 30;
            break;
        case 2:
            run(0, 1, kCx - 32, 31);
            layout.wordX = kCx + 42;
            break;
        case 3:
            run(0, 2, kCx - 48, 31);
            layout.wordX = kCx + 51;
            break;
        case 4:
            xs = {kCx - 68};
            // The step is multiplied by the digit's own index, so the run starts at 1: 185 + 28 =
            // 213. That leaves a gap for the comma at 192 after the first digit at 172.
            run(1, 3, kCx - 55, 28);
            layout.commaX = kCx - 48;
            layout.wordX = kCx + 65;
            break;
        case 5:
            run(0, 1, kCx - 81, 26);
            run(2, 4, kCx - 64, 26);
            layout.commaX = kCx - 32;
            layout.wordX = kCx + 77;
            break;
        default:
            run(0, 2, kCx - 99, 26);
            run(3, 5, kCx - 85, 26);
            layout.commaX = kCx - 30;
            layout.wordX = kCx + 87;
            break;
    }
    layout.comma = digits.size() >= 4;
    layout.digits = placeDigits(digits, xs, layout.y);
    return layout;
}

std::vector<DigitPlacement> itemCountDigits(int item, int count) {
    const std::vector<int> digits = decimalDigits(std::min(count, kItemCountCap));
    const float shift = 73.0f * static_cast<float>(item);
    const float y = kCy + 384;
    if (digits.size() == 1) return {{digits[0], kCx - 174 + shift, y}};
    return {{digits[0], kCx - 179 + shift, y}, {digits[1], kCx - 168 + shift, y}};
}
