#include "shop/rules/coin_shop_rules.h"

#include <array>

#include "shop/rules/stored_values.h"
#include "state/game_ids.h"
#include "state/globals.h"
#include "state/saturating.h"
#include "state/save_files.h"
#include "state/tables.h"
#include "trophy/rules/trophy_rules.h"

namespace {

constexpr std::array<int, kMaxShopLevel> kUpgradePrice = {3000, 6000};

}  // namespace

int coinPackCredit(int pack) { return kCoinPackCredit[pack]; }

int upgradePrice(int level) { return kUpgradePrice.at(level); }

CoinPurchase settleCoinPurchase() {
    m_bGoldPurchaseOk = false;
    if (m_nGoldPurchaseNum < 0 || m_nGoldPurchaseNum >= kCoinPackCount) return CoinPurchase::kUnknownCode;
    // The coins and the first-purchase trophy reach the disk as one.
    SaveCommit commit;
    m_nMoney = saturatingAdd(m_nMoney, coinPackCredit(m_nGoldPurchaseNum));
    zumpelSaveFileWrite();
    if (!m_bTrophyClear[trophy::kCoinPurchase]) {
        earnTrophy(trophy::kCoinPurchase);
        raiseTrophyPopup(trophy::kCoinPurchase);
    }
    return CoinPurchase::kCredited;
}

namespace {

// One level up, with trophy 11's counter; false at the top level.
bool raiseShopLevel() {
    const int level = shownShopLevel();
    if (level >= kMaxShopLevel) return false;
    // The level and its trophy counter reach the disk as one.
    SaveCommit commit;
    m_nGameShop = level + 1;
    zumpelSaveFileWrite();
    if (m_bTrophyClear[trophy::kShopUpgrades]) return true;
    if (m_nGameShop == 1) {
        m_nTrophyCondition[trophy::kShopUpgrades] = 1;
        zumpelSaveTrophyWrite();
    } else {
        m_nTrophyCondition[trophy::kShopUpgrades] = 2;
        earnTrophy(trophy::kShopUpgrades);
        raiseTrophyPopup(trophy::kShopUpgrades);
    }
    return true;
}

}  // namespace

UpgradePayment payShopUpgrade() {
    const int level = shownShopLevel();
    if (level >= kMaxShopLevel) return UpgradePayment::kAtMaximum;
    const int price = upgradePrice(level);
    if (m_nMoney < price) return UpgradePayment::kNotEnoughCoins;
    // The coins paid and the level bought reach the disk as one.
    SaveCommit commit;
    m_nMoney -= price;
    raiseShopLevel();
    return UpgradePayment::kPaid;
}

bool applyShopUpgrade() {
    m_bShopUpgrade = false;
    return raiseShopLevel();
}
