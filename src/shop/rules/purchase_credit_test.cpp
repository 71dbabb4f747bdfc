/*
 * Checks settling from queue to disk: purchases are confirmed, credited in one call, and the
 * outcomes are compared with the globals and the saved words. Together the tests cover several
 * confirmations in one frame, the order of settling, and refusals that leave later purchases
 * unaffected.
 */
#include "shop/rules/purchase_credit.h"

#include <gtest/gtest.h>

#include "state/confirmed_purchases.h"
#include "state/game_ids.h"
#include "state/globals.h"
#include "state/rules_test_fixture.h"

namespace {

using PurchaseCreditTest = RulesTest;

constexpr const char* kProgressFile = "zumpelChinaSave.dat";
constexpr const char* kHeartFile = "zumpelChinaJuce.dat";
constexpr int kMoneyWord = 1;

TEST_F(PurchaseCreditTest, EveryConfirmationOfAFrameCountsOnAnyScreen) {
    int money = 0;
    for (int screen : {kScreenCoinShop, kScreenMissions, kScreenGame}) {
        confirmPurchase(3);
        confirmPurchase(4);
        EXPECT_TRUE(m_bGoldPurchaseOk);
        // The count is never reset and carries over between tests of one process, so only its
        // growth can be checked.
        const int before = settledPurchaseCount();
        const std::vector<CreditedPurchase> credited = creditConfirmedPurchases(screen);
        ASSERT_EQ(credited.size(), 2u) << screen;
        EXPECT_EQ(credited[0].credit, PurchaseCredit::kCoinsCredited);
        EXPECT_EQ(credited[1].credit, PurchaseCredit::kCoinsCredited);
        EXPECT_EQ(settledPurchaseCount(), before + 2);
        // Packs 3 and 4 add 4200 coins per screen, so the total reads 4200, 8400 and 12600.
        money += 1800 + 2400;
        EXPECT_EQ(m_nMoney, money) << screen;
        EXPECT_FALSE(m_bGoldPurchaseOk);
        // Settling lowers the flag but leaves the number of the last purchase in place.
        EXPECT_EQ(m_nGoldPurchaseNum, 4);
        EXPECT_TRUE(m_bTrophyClear[13]);
        EXPECT_EQ(m_nTrophyImgNum, 13);
        EXPECT_EQ(fileWords(kProgressFile)[kMoneyWord], money) << screen;
        EXPECT_TRUE(creditConfirmedPurchases(screen).empty()) << "each confirmation counts once";
    }
}

TEST_F(PurchaseCreditTest, APackThenHeartsBothCountInOrder) {
    m_nMoney = 200;
    m_nHeartNum = 2;
    confirmPurchase(3);
    confirmPurchase(kHeartPurchaseCode);
    const std::vector<CreditedPurchase> credited = creditConfirmedPurchases(kScreenMissions);
    ASSERT_EQ(credited.size(), 2u);
    EXPECT_EQ(credited[1].credit, PurchaseCredit::kHeartsBought);
    // 200 coins + 1800 from pack 3 - 100 for the hearts = 1900, and 2 + 5 = 7 hearts.
    EXPECT_EQ(m_nMoney, 1900);
    EXPECT_EQ(m_nHeartNum, 7);
    EXPECT_EQ(fileWords(kProgressFile)[kMoneyWord], 1900);
    EXPECT_EQ(fileWords(kHeartFile)[0], 7);
    EXPECT_TRUE(m_bTrophyClear[12]);
    EXPECT_TRUE(m_bTrophyClear[13]);
    EXPECT_EQ(m_nTrophyImgNum, 12) << "the newest trophy's popup";
}

TEST_F(PurchaseCreditTest, HeartsWantingCoinsAreRefusedAndTheNextPurchaseStillCounts) {
    // One coin short of the price of 100.
    m_nMoney = 99;
    m_nHeartNum = 0;
    confirmPurchase(kHeartPurchaseCode);
    confirmPurchase(0);
    confirmPurchase(9);
    const std::vector<CreditedPurchase> credited = creditConfirmedPurchases(kScreenMissionTutorial);
    ASSERT_EQ(credited.size(), 3u);
    EXPECT_EQ(credited[0].credit, PurchaseCredit::kNotEnoughCoins);
    EXPECT_EQ(credited[1].credit, PurchaseCredit::kCoinsCredited);
    EXPECT_EQ(credited[2].credit, PurchaseCredit::kUnknownCode);
    EXPECT_EQ(credited[2].code, 9);
    // 99 + 200 from pack 0 = 299; the refused hearts and the unknown code 9 change nothing.
    EXPECT_EQ(m_nMoney, 299);
    EXPECT_EQ(m_nHeartNum, 0);

    confirmPurchase(kHeartPurchaseCode);
    creditConfirmedPurchases(kScreenMissionTutorial);
    EXPECT_EQ(m_nHeartNum, 5);
    EXPECT_FALSE(m_bTrophyClear[12]) << "no hearts trophy on the mission tutorial";
}

}  // namespace
