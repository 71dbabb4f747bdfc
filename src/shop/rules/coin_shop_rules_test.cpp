/*
 * Drives the coin shop's rules through the globals they read and write, then checks those globals
 * and, where saving matters, the words of the two saved files. Coin packs are confirmed with
 * confirmPack and settled at once; upgrades run through both the paying path and the host's grant,
 * which share one level and one trophy counter.
 */
#include "shop/rules/coin_shop_rules.h"

#include <gtest/gtest.h>

#include <climits>

#include "state/globals.h"
#include "state/rules_test_fixture.h"

namespace {

using CoinShopRules = RulesTest;

constexpr const char* kProgressFile = "zumpelChinaSave.dat";
constexpr const char* kTrophyFile = "zumpelChinaTrophy.dat";
constexpr int kMoneyWord = 1;
constexpr int kShopWord = 4;
// Trophy counters start at word 20, so trophy 11 has its counter in word 20 + 11 = 31, while its
// earned flag is word 11.
constexpr int kTrophyConditionWord = 20;

// settleCoinPurchase reads this pair and clears only the flag, so each test step has to confirm
// again before it settles.
void confirmPack(int pack) {
    m_bGoldPurchaseOk = true;
    m_nGoldPurchaseNum = pack;
}

TEST_F(CoinShopRules, EachPackCreditsItsCreditColumn) {
    const int credit[6] = {200, 500, 1200, 1800, 2400, 3000};
    // The balance is carried through all six packs, from 200 up to 9100, so a pack that replaced
    // the coins instead of adding to them would fail.
    int money = 0;
    for (int pack = 0; pack < 6; ++pack) {
        confirmPack(pack);
        EXPECT_EQ(settleCoinPurchase(), CoinPurchase::kCredited);
        EXPECT_FALSE(m_bGoldPurchaseOk);
        money += credit[pack];
        EXPECT_EQ(m_nMoney, money) << pack;
    }
    EXPECT_EQ(fileWords(kProgressFile)[kMoneyWord], money);
}

TEST_F(CoinShopRules, TheFirstPurchaseEarnsTrophy13WithItsPopupAndLaterOnesDoNot) {
    confirmPack(3);
    settleCoinPurchase();
    EXPECT_EQ(m_nMoney, 1800);
    EXPECT_TRUE(m_bTrophyClear[13]);
    EXPECT_TRUE(m_bTrophyNew[13]);
    EXPECT_TRUE(m_bTrophyPopupVisible);
    EXPECT_EQ(m_nTrophyImgNum, 13);
    EXPECT_EQ(fileWords(kTrophyFile)[13], 1);

    // Lowered by hand so that a second raise would show; the coins still go from 1800 to 4800.
    m_bTrophyPopupVisible = false;
    confirmPack(5);
    settleCoinPurchase();
    EXPECT_EQ(m_nMoney, 4800);
    EXPECT_FALSE(m_bTrophyPopupVisible);
}

TEST_F(CoinShopRules, ACodeThatIsNoPackCreditsNothingAndEarnsNothing) {
    for (int code : {7, -1, 100}) {
        confirmPack(code);
        EXPECT_EQ(settleCoinPurchase(), CoinPurchase::kUnknownCode);
        EXPECT_FALSE(m_bGoldPurchaseOk);
    }
    EXPECT_EQ(m_nMoney, 0);
    EXPECT_FALSE(m_bTrophyClear[13]);
    EXPECT_FALSE(m_bTrophyPopupVisible);
}

TEST_F(CoinShopRules, CoinsStopAtTheTopOfInt) {
    // Pack 5 adds 3000 where only 100 fit, so the sum is held at INT_MAX instead of overflowing.
    m_nMoney = INT_MAX - 100;
    confirmPack(5);
    settleCoinPurchase();
    EXPECT_EQ(m_nMoney, INT_MAX);
}

TEST_F(CoinShopRules, TwoUpgradesLengthenTheShopAndEarnTrophy11) {
    m_nMoney = 2999;
    EXPECT_EQ(payShopUpgrade(), UpgradePayment::kNotEnoughCoins);
    EXPECT_EQ(m_nMoney, 2999);
    EXPECT_FALSE(m_bShopUpgrade);

    m_nMoney = 3000;
    EXPECT_EQ(payShopUpgrade(), UpgradePayment::kPaid);
    EXPECT_EQ(m_nMoney, 0);
    EXPECT_FALSE(m_bShopUpgrade) << "applied at once, not left for a later tick";
    EXPECT_EQ(m_nGameShop, 1);
    EXPECT_EQ(m_nTrophyCondition[11], 1);
    EXPECT_FALSE(m_bTrophyClear[11]);
    EXPECT_FALSE(m_bTrophyPopupVisible);
    EXPECT_EQ(fileWords(kProgressFile)[kShopWord], 1);
    EXPECT_EQ(fileWords(kProgressFile)[kMoneyWord], 0);
    EXPECT_EQ(fileWords(kTrophyFile)[kTrophyConditionWord + 11], 1);

    m_nMoney = 6000;
    EXPECT_EQ(payShopUpgrade(), UpgradePayment::kPaid);
    EXPECT_EQ(m_nGameShop, 2);
    EXPECT_EQ(m_nMoney, 0);
    EXPECT_TRUE(m_bTrophyClear[11]);
    EXPECT_EQ(m_nTrophyCondition[11], 2);
    EXPECT_TRUE(m_bTrophyPopupVisible);
    EXPECT_EQ(m_nTrophyImgNum, 11);
    EXPECT_EQ(fileWords(kTrophyFile)[11], 1);
    EXPECT_EQ(fileWords(kTrophyFile)[kTrophyConditionWord + 11], 2);

    // The level is checked before the price, so even ample coins stay untouched at level 2.
    m_nMoney = 100000;
    EXPECT_EQ(payShopUpgrade(), UpgradePayment::kAtMaximum);
    EXPECT_EQ(m_nMoney, 100000);
    m_bShopUpgrade = true;
    EXPECT_FALSE(applyShopUpgrade());
    EXPECT_EQ(m_nGameShop, 2);
}

TEST_F(CoinShopRules, AnUpgradeGrantedByTheHostCostsNothing) {
    m_bShopUpgrade = true;  // upgradeShop
    EXPECT_TRUE(applyShopUpgrade());
    EXPECT_EQ(m_nGameShop, 1);
    EXPECT_EQ(m_nMoney, 0);
    EXPECT_FALSE(m_bShopUpgrade);
}

TEST_F(CoinShopRules, APaidUpgradeLeavesAHostGrantWaiting) {
    m_nMoney = 3000;
    m_bShopUpgrade = true;  // upgradeShop, not yet applied
    EXPECT_EQ(payShopUpgrade(), UpgradePayment::kPaid);
    // Paying raises level 0 to 1 without touching the host's flag, so the grant can still raise 1
    // to 2.
    EXPECT_TRUE(m_bShopUpgrade);
    EXPECT_TRUE(applyShopUpgrade());
    EXPECT_EQ(m_nGameShop, 2);
}

TEST_F(CoinShopRules, AShopLevelOutOfRangeUpgradesFromTheNearestLevel) {
    m_nMoney = 100000;
    // 7 counts as the top level 2 and -4 as level 0: that upgrade costs 3000, leaving 97000, and
    // stores 1 rather than -3.
    m_nGameShop = 7;
    EXPECT_EQ(payShopUpgrade(), UpgradePayment::kAtMaximum);
    m_nGameShop = -4;
    EXPECT_EQ(payShopUpgrade(), UpgradePayment::kPaid);
    EXPECT_EQ(m_nMoney, 97000);
    EXPECT_EQ(m_nGameShop, 1);

    m_nMoney = -10;
    EXPECT_EQ(payShopUpgrade(), UpgradePayment::kNotEnoughCoins);
    EXPECT_EQ(m_nMoney, -10);
}

}  // namespace
