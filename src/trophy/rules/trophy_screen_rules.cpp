/*
 * Turns trophy counters into a percentage with placed digits, and touch phases into grid
 * scrolling. The drag keeps its state in the caller's TrophyDrag, so a touch must pass through
 * phase 0 before its moves to set the anchor.
 */
#include "trophy/rules/trophy_screen_rules.h"

#include <algorithm>
#include <cstdint>

#include "state/globals.h"
#include "trophy/rules/trophy_rules.h"
#include "trophy/rules/trophy_tables.h"

namespace {

constexpr int kScrollMin = 0;    // the grid moves down only while above this
constexpr int kScrollMax = 499;  // and up only while at most this
constexpr int kDragThreshold = 2;

bool countsProgress(int i) { return (i >= 0 && i <= 5) || (i >= 8 && i <= 11); }

int stepSize(int stepsTaken) {
    if (stepsTaken == 0) return 10;
    if (stepsTaken == 1) return 15;
    return 20;
}

}  // namespace

int processTrophyPerCheck(int i) {
    if (i < 0 || i >= kTrophyCount) return 0;
    if (m_bTrophyClear[i]) return 100;
    if (!countsProgress(i)) return 0;
    // Wide arithmetic: a counter read from the trophy file may be anything.
    const std::int64_t percent =
        static_cast<std::int64_t>(m_nTrophyCondition[i]) * 100 / m_nTrophyConditionResult[i];
    // Division drops the fraction, so 499 of 500 gives 99. Clamping before the narrowing keeps a
    // huge percentage from wrapping.
    return static_cast<int>(std::clamp<std::int64_t>(percent, 0, 100));
}

std::vector<DigitPlacement> trophyPercentDigits(int percent) {
    const std::vector<int> digits = decimalDigits(std::min(percent, 100));
    const int n = static_cast<int>(digits.size());
    std::vector<DigitPlacement> placements;
    for (int k = 0; k < n; ++k) {
        // Counts back from the last digit: 100 is placed at 392, 407 and 422.
        placements.push_back({digits[k], static_cast<float>(422 - 15 * (n - 1 - k)), 84});
    }
    return placements;
}

bool trophyBgTouched(TrophyDrag& drag) {
    switch (drag.m_nTouchPhase) {
        case 0:
            // The step count is left alone here, so whoever begins a touch must zero it for the
            // steps to restart at 10.
            drag.m_nAnchorY = drag.m_nTouchStartY;
            return false;
        case 1: {
            const int d = drag.m_nAnchorY - drag.m_nTouchNowY;
            int direction = 0;
            // The bound is tested before the step, so one step may pass it: 495 plus 20 gives 515,
            // after which upward moves are refused.
            if (d > kDragThreshold && drag.m_nTrophyScroll > kScrollMin) direction = -1;
            if (d < -kDragThreshold && drag.m_nTrophyScroll <= kScrollMax) direction = 1;
            if (direction == 0) return false;
            drag.m_bTrophyDrag = true;
            drag.m_nTrophyScroll += direction * stepSize(drag.m_nScrollStep);
            drag.m_nScrollStep += 1;
            return true;
        }
        default:
            // This clears the flag that tells a drag from a tap, so trophyRelease must be given
            // its value from before this call.
            drag.m_bTrophyDrag = false;
            return false;
    }
}

TrophyRelease trophyRelease(bool onRow, bool onTrophy, bool dragging) {
    if (onRow && dragging) return TrophyRelease::kEndDrag;
    if (onTrophy && !dragging) return TrophyRelease::kSelect;
    return TrophyRelease::kNothing;
}
