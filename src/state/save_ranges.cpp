#include "state/save_ranges.h"

#include <algorithm>
#include <climits>

#include "state/game_ids.h"
#include "state/globals.h"
#include "state/time_words.h"

namespace {

// The working value and its mirror, so a write before any change stores
// what the game shows.
void clampPair(int& working, int& mirror, int low, int high) {
    working = std::clamp(working, low, high);
    mirror = working;
}

}  // namespace

void bringHeartFileIntoRange() { m_nHeartNum = std::clamp(m_nHeartNum, 0, kMaxHearts); }

void bringTimeFileIntoRange(int now) {
    // Measured as the heart clock measures it, from the word to now, so that
    // a word exactly 2^31 seconds away (which reads as -2^31) counts as ahead.
    if (secondsBetween(m_savePreTime, now) < -kMaxHeartClockLead)
        m_savePreTime = addSeconds(now, kMaxHeartClockLead);
}

void bringProgressFileIntoRange() {
    clampPair(m_nLevel, m_saveLevel, 0, kMaxLevel);
    clampPair(m_nMoney, m_saveMoney, 0, INT_MAX);
    clampPair(m_nBestScore, m_saveBestScore, 0, INT_MAX);
    clampPair(m_nLevelCnt, m_saveLevelCnt, 0, m_nLevel == kMaxLevel ? INT_MAX : kMaxLevelPoints);
    clampPair(m_nGameShop, m_saveShopUp, 0, kMaxShopLevel);
    clampPair(m_Item01Num, m_saveItem01Num, 0, kMaxConsumableCount);
    clampPair(m_Item02Num, m_saveItem02Num, 0, kMaxConsumableCount);
    for (int& level : m_savePimoLv) level = std::clamp(level, 0, kMaxPieceLevel);
    for (int& lock : m_savePimoLock) lock = std::clamp(lock, 0, 1);
}

void bringTrophyFileIntoRange() {
    for (int i = 0; i < kTrophyCount; ++i) {
        m_nTrophyCondition[i] = std::max(m_nTrophyCondition[i], 0);
        m_saveTrophyCondition[i] = m_nTrophyCondition[i];
    }
}
