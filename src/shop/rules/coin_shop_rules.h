#pragma once
// The coin shop: coin packs bought through the host and the two shop
// upgrades bought with coins.

#include "state/game_ids.h"

// Coins credited for pack n when the host confirms it (saveGold(n)). The
// number in a pack button's name is not its credit.
int coinPackCredit(int pack);

// Price of the next upgrade from shop level 0 or 1.
int upgradePrice(int level);

enum class CoinPurchase {
    kCredited,     // coins added, progress file written
    kUnknownCode,  // a code that is no coin pack: dropped, nothing credited
};

// Settles the pending coin-pack purchase (m_bGoldPurchaseOk, codes 0..5):
// credits the pack, writes the progress file and, on the first purchase,
// earns trophy 13 and raises its popup, all in one commit. Five hearts
// (code 6) are settled by settleHeartPurchase. Called as each confirmed
// purchase is credited (purchase_credit.h).
CoinPurchase settleCoinPurchase();

enum class UpgradePayment { kAtMaximum, kNotEnoughCoins, kPaid };

// The upgrade button: takes the price of the next level and applies the
// upgrade in the same commit, so no save can hold the one without the other.
UpgradePayment payShopUpgrade();

// Applies an upgrade the host granted (upgradeShop: m_bShopUpgrade), without
// charging coins, and clears m_bShopUpgrade. Level 0 -> 1 sets trophy 11's
// counter to 1; level 1 -> 2 earns trophy 11 and raises its popup. False at
// level 2.
bool applyShopUpgrade();
