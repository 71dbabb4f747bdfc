/*
 * Counts progress towards trophies and marks them earned, all in global state. Counters rise
 * first, then a check compares them with their targets and passes due trophies to one marking
 * helper, which leaves saving to its callers. The earned flag freezes a counter and stops the
 * checks from earning a trophy twice.
 */
#include "trophy/rules/trophy_rules.h"

#include "state/globals.h"
#include "state/saturating.h"
#include "state/save_files.h"
#include "trophy/rules/trophy_tables.h"

namespace {

bool isTrophy(int i) { return i >= 0 && i < kTrophyCount; }

// Does not check the range, so i must already be a valid trophy index.
bool isDue(int i) { return !m_bTrophyClear[i] && m_nTrophyCondition[i] >= m_nTrophyConditionResult[i]; }

void markEarned(int i) {
    zumpelTrophyNewCheck(i);
    m_bTrophyClear[i] = true;
}

}  // namespace

void processTrophyPlayConditionPlus(int i) {
    if (!isTrophy(i) || m_bTrophyClear[i]) return;
    m_nTrophyCondition[i] = saturatingAdd(m_nTrophyCondition[i], 1);
}

void processTrophyPlayCheck() {
    using namespace trophy;
    static constexpr int kOrder[] = {kPieces500,   kPieces5000, kServed100,        kServed1000,
                                     kPieces10000, kServed5000, kCustomerCoins500, kCustomerCoins5000,
                                     kScore10000,  kScore50000, kGroupsInAGame};
    for (int i : kOrder) {
        if (isDue(i)) earnTrophy(i);
    }
}

void processTrophyResultCheck() {
    if (isDue(trophy::kMissionsCleared)) markEarned(trophy::kMissionsCleared);
    for (int i = trophy::kFirstLevel; i <= trophy::kLastLevel; ++i) {
        // Level trophies compare the target with m_nLevel instead of a counter, so isDue does not
        // fit here.
        if (!m_bTrophyClear[i] && m_nLevel >= m_nTrophyConditionResult[i]) markEarned(i);
    }
}

void trophyAddCustomerCoins(int coins) {
    if (coins <= 0) return;
    for (int i : kCustomerCoinTrophies) {
        if (!m_bTrophyClear[i]) m_nTrophyCondition[i] = saturatingAdd(m_nTrophyCondition[i], coins);
    }
    processTrophyPlayCheck();
    // Needed even when nothing was earned, because the counters themselves have changed.
    zumpelSaveTrophyWrite();
}

void earnTrophy(int i) {
    if (!isTrophy(i)) return;
    markEarned(i);
    zumpelSaveTrophyWrite();
}

void raiseTrophyPopup(int i) {
    if (!isTrophy(i)) return;
    m_nTrophyImgNum = i;
    m_bTrophyPopupVisible = true;
}
