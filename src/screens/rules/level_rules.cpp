/*
 * Works out level steps, bar fill and name title from the level and its points. levelPointsNeeded
 * is the shared source of the need, and its 0 from kTopLevel on both stops the growth and fills
 * the bar.
 */
#include "screens/rules/level_rules.h"

#include <algorithm>
#include <iterator>

#include "state/globals.h"
#include "state/tables.h"

int levelPointsNeeded(int level) {
    // Bounds are inclusive: level 9 still uses entry 0, level 10 uses entry 1.
    if (level <= 9) return zumpelLevelMaxNum[0];
    if (level <= 29) return zumpelLevelMaxNum[1];
    if (level <= 49) return zumpelLevelMaxNum[2];
    if (level <= 79) return zumpelLevelMaxNum[3];
    if (level < kTopLevel) return zumpelLevelMaxNum[4];
    return 0;
}

void processLevelCheck() {
    const int needed = levelPointsNeeded(m_nLevel);
    if (needed == 0 || m_nLevelCnt < needed) return;
    m_nLevel += 1;
    m_nLevelCnt = 0;
    m_bLevelUp = true;
}

int levelProgressWidth(int level, int points, int fullWidth) {
    const int needed = levelPointsNeeded(level);
    if (needed == 0) return fullWidth;
    // Clamped, then widened before multiplying, so the product cannot overflow int. The division
    // rounds down: 39 of 40 points on a width of 100 gives 97.
    const long long filled = static_cast<long long>(std::clamp(points, 0, needed)) * fullWidth / needed;
    return static_cast<int>(filled);
}

int processNameTitleCheck() {
    // First level of each title after the first.
    static constexpr int kTitleStarts[12] = {2, 5, 9, 14, 20, 27, 35, 44, 54, 65, 77, 90};
    // Counts the starts not above the level: level 5 passes 2 and 5, so its title is 2.
    const auto* end = std::upper_bound(std::begin(kTitleStarts), std::end(kTitleStarts), m_nLevel);
    return static_cast<int>(end - std::begin(kTitleStarts));
}
