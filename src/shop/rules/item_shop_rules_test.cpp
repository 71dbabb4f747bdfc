/*
 * Checks the item shop's table, prices, locks and purchases by setting the saved globals, calling
 * the rules and reading back the globals, the view texts and the words of the progress file. Tests
 * aim at the borders: exactly the price and one coin less, 98 and 99 consumables, level 9, and
 * stored values far outside their range. Since item ids, grid slots and piece kinds number things
 * differently, many expectations name an item but look at the kind it raises.
 */
#include "shop/rules/item_shop_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <vector>

#include "shop/rules/stored_values.h"
#include "state/confirmed_purchases.h"
#include "state/game_ids.h"
#include "state/globals.h"
#include "state/rules_test_fixture.h"

namespace {

using ItemShopRules = RulesTest;

constexpr const char* kProgressFile = "zumpelChinaSave.dat";
constexpr int kMoneyWord = 1;
constexpr int kItem01Word = 5;
constexpr int kPimoLvWord = 7;
// The seven level words fill 7..13, so the lock words follow directly at 14.
constexpr int kPimoLockWord = 14;

// Fresh globals that still write to the test's save directory.
void resetState() {
    const std::string path = g_strFileName;
    initZumpel();
    g_strFileName = path;
}

// A chapter owns five consecutive missions: chapter 1 sets entries 5..9.
void completeChapter(int chapter) {
    for (int s = 0; s < 5; ++s) m_nMissionSuccess[chapter * 5 + s] = true;
}

// The list runs by kind from 0, not by item id; kinds beyond its end keep their level.
void setLevels(std::initializer_list<int> levels) {
    int kind = 0;
    for (int level : levels) m_savePimoLv[kind++] = level;
}

TEST_F(ItemShopRules, EveryGridSlotHoldsOneItemAndLockIGuardsSlotIPlusOne) {
    std::set<int> slots;
    for (int item = 0; item < kShopItemCount; ++item) {
        slots.insert(shopItem(item).slot);
        // The round trip from item to slot and back fails if two items share a slot, because
        // itemInSlot returns the first match.
        EXPECT_EQ(itemInSlot(shopItem(item).slot), item);
        if (shopItem(item).lock >= 0) {
            EXPECT_EQ(shopItem(item).slot, shopItem(item).lock + 1) << item;
        }
    }
    EXPECT_EQ(slots.size(), 12u);
    EXPECT_EQ(itemInSlot(0), kFirstCursorItem);
    // Label k sits under the item that raises kind k.
    for (int kind = 0; kind < 7; ++kind) {
        const ShopItem& item = shopItem(itemInSlot(iconLabelSlot(kind)));
        EXPECT_TRUE(item.offer == Offer::kLevelUp && item.pieceKind == kind) << kind;
    }
    // Label 10 is no kind, so it is taken as item 10, which sits in slot 10.
    EXPECT_EQ(iconLabelSlot(10), 10);
}

// Stored levels start at 0 and read as 1. Labels 7 and 11 have no text at all, while 8 and 10 show
// plain counts without the prefix.
TEST_F(ItemShopRules, AFreshShopShowsLevelOneAndPrice100OnTheFirstCursor) {
    for (int kind = 0; kind < 7; ++kind) EXPECT_EQ(iconLabelText(kind, "等级."), "等级.1");
    EXPECT_EQ(iconLabelText(7, "等级."), std::nullopt);
    EXPECT_EQ(iconLabelText(11, "等级."), std::nullopt);
    EXPECT_EQ(iconLabelText(8, "等级."), "2");
    EXPECT_EQ(iconLabelText(10, "等级."), "10");

    const CursorView view = cursorView(kFirstCursorItem, "MAX");
    EXPECT_EQ(view.price, "100");
    EXPECT_TRUE(view.levelUpButton);
    EXPECT_FALSE(view.buyButton);
    EXPECT_EQ(view.nameKey, "n4");
    EXPECT_EQ(view.line0Key, "t4_0");
    EXPECT_EQ(view.line1Key, "t4_1");

    // Locked level-ups show no button at all; the other offers the buy button.
    EXPECT_FALSE(cursorView(1, "MAX").levelUpButton);
    EXPECT_FALSE(cursorView(1, "MAX").buyButton);
    EXPECT_FALSE(cursorView(7, "MAX").levelUpButton);
    EXPECT_TRUE(cursorView(9, "MAX").buyButton);
    EXPECT_EQ(cursorView(9, "MAX").price, "150");
    // A lock takes away the button but not the price, so the locked all-kinds item still reads
    // 600.
    EXPECT_EQ(cursorView(7, "MAX").price, "600");
}

TEST_F(ItemShopRules, LocksOpenByCompletedChaptersAndAreSaved) {
    struct Case {
        std::vector<int> chapters;
        std::vector<int> open;  // lock entries open afterwards
    };
    // The case with chapter 1 alone shows that chapters open their locks independently: entries 2
    // and 3 open while 0 and 1 stay closed. Entry 6 needs all three chapters.
    const Case cases[] = {
        {{}, {}}, {{0}, {0, 1}}, {{0, 1}, {0, 1, 2, 3}}, {{1}, {2, 3}}, {{0, 1, 2}, {0, 1, 2, 3, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        resetState();
        for (int chapter : c.chapters) completeChapter(chapter);
        // Four of five is not complete.
        for (int s = 0; s < 4; ++s) m_nMissionSuccess[3 * 5 + s] = true;
        checkSinario();
        const auto words = fileWords(kProgressFile);
        // Goes one past the seven used locks, so entry 7 is also checked to stay 0.
        for (int entry = 0; entry < 8; ++entry) {
            const bool open = std::find(c.open.begin(), c.open.end(), entry) != c.open.end();
            EXPECT_EQ(m_savePimoLock[entry], open ? 1 : 0) << entry;
            EXPECT_EQ(words[kPimoLockWord + entry], open ? 1 : 0) << entry;
        }
    }
    // Chapter 0 opens grid slots 1 and 2: items 1 and 2.
    resetState();
    completeChapter(0);
    checkSinario();
    EXPECT_TRUE(isItemOpen(1));
    EXPECT_TRUE(isItemOpen(2));
    // Item 3 has lock 2 and item 0 has lock 5, which belong to chapters 1 and 2.
    EXPECT_FALSE(isItemOpen(3));
    EXPECT_FALSE(isItemOpen(0));
}

// Item 4 raises kind 3, hence the index 3 in the level checks. It has no lock, so the coins alone
// decide.
TEST_F(ItemShopRules, ExactlyThePriceBuysALevelAndOneCoinLessDoesNot) {
    m_nMoney = 99;
    EXPECT_EQ(buyLevelUp(kFirstCursorItem), BuyResult::kNotEnoughCoins);
    EXPECT_EQ(m_savePimoLv[3], 0);
    EXPECT_EQ(m_nMoney, 99);

    m_nMoney = 100;
    EXPECT_EQ(buyLevelUp(kFirstCursorItem), BuyResult::kBought);
    EXPECT_EQ(m_savePimoLv[3], 1);
    EXPECT_EQ(m_nMoney, 0);
    const auto words = fileWords(kProgressFile);
    EXPECT_EQ(words[kPimoLvWord + 3], 1);
    EXPECT_EQ(words[kMoneyWord], 0);
    // The stored level 1 reads as 2, and the next step now costs 115 instead of 100.
    EXPECT_EQ(iconLabelText(3, "等级."), "等级.2");
    EXPECT_EQ(priceText(kFirstCursorItem, "MAX"), "115");
}

TEST_F(ItemShopRules, ALockedOrMaxedLevelUpDoesNothing) {
    // More than enough coins, so each kNothing below must come from the lock, the top level or the
    // wrong kind of offer, not from the price.
    m_nMoney = 100000;
    EXPECT_EQ(buyLevelUp(1), BuyResult::kNothing);
    EXPECT_EQ(buyLevelUp(7), BuyResult::kNothing);
    m_savePimoLv[3] = 9;
    EXPECT_EQ(buyLevelUp(kFirstCursorItem), BuyResult::kNothing);
    EXPECT_EQ(buyLevelUp(kConsumable1Item), BuyResult::kNothing);
    EXPECT_EQ(m_nMoney, 100000);
    EXPECT_EQ(m_savePimoLv[3], 9);
}

TEST_F(ItemShopRules, AllKindsLevelUpIsPricedByTheHighestLevel) {
    // Opened directly, without chapters, so that only price and levels matter here.
    for (int entry = 0; entry < 7; ++entry) m_savePimoLock[entry] = 1;
    // Kind 1 at 9 sets the price at 3500 although it cannot rise itself; the other six go up by
    // one, so 2 becomes 3 and 0 becomes 1.
    setLevels({0, 9, 2, 0, 0, 0, 0});
    EXPECT_EQ(priceText(kAllKindsItem, "MAX"), "3500");
    m_nMoney = 3499;
    EXPECT_EQ(buyLevelUp(kAllKindsItem), BuyResult::kNotEnoughCoins);
    m_nMoney = 3500;
    EXPECT_EQ(buyLevelUp(kAllKindsItem), BuyResult::kBought);
    const int expected[7] = {1, 9, 3, 1, 1, 1, 1};
    const auto words = fileWords(kProgressFile);
    for (int kind = 0; kind < 7; ++kind) {
        EXPECT_EQ(m_savePimoLv[kind], expected[kind]) << kind;
        EXPECT_EQ(words[kPimoLvWord + kind], expected[kind]) << kind;
    }
    EXPECT_EQ(m_nMoney, 0);

    // With no kind left to raise there is no price, and the purchase ends before the coins are
    // looked at.
    setLevels({9, 9, 9, 9, 9, 9, 9});
    m_nMoney = 10000;
    EXPECT_EQ(priceText(kAllKindsItem, "MAX"), "MAX");
    EXPECT_EQ(buyLevelUp(kAllKindsItem), BuyResult::kNothing);
    EXPECT_EQ(m_nMoney, 10000);
}

TEST_F(ItemShopRules, AKindAtLevelNineReadsMaxAndTendWhateverTheOtherKinds) {
    // Item 3 raises kind 4 and item 4 raises kind 3. The two different levels would expose a
    // lookup that used the item id as the kind.
    m_savePimoLv[4] = 9;
    m_savePimoLv[3] = 2;
    const CursorView view = cursorView(3, "MAX");
    EXPECT_EQ(view.price, "MAX");
    EXPECT_EQ(view.line0Key, "t3_0");
    EXPECT_EQ(view.line1Key, "tend");
    EXPECT_EQ(iconLabelText(4, "等级."), "等级.10");
    EXPECT_EQ(cursorView(kFirstCursorItem, "MAX").line1Key, "t4_1");
}

TEST_F(ItemShopRules, ConsumablesBuyThreeUpTo101AndAreRefusedAbove98) {
    m_nMoney = 1000;
    // 98 is the last count that still buys: 98 + 3 = 101, for 195 coins, leaving 805. Both 101 and
    // 99 are then refused with the coins unchanged.
    m_Item01Num = 98;
    EXPECT_EQ(buyItem(kConsumable1Item), BuyResult::kBought);
    EXPECT_EQ(m_Item01Num, 101);
    EXPECT_EQ(m_nMoney, 805);
    EXPECT_EQ(fileWords(kProgressFile)[kItem01Word], 101);
    EXPECT_EQ(buyItem(kConsumable1Item), BuyResult::kFull);
    m_Item01Num = 99;
    EXPECT_EQ(buyItem(kConsumable1Item), BuyResult::kFull);
    EXPECT_EQ(m_nMoney, 805);

    // One coin short leaves the count at 2; exactly 150 brings it to 5 and the coins to 0.
    m_nMoney = 149;
    EXPECT_EQ(buyItem(kConsumable2Item), BuyResult::kNotEnoughCoins);
    EXPECT_EQ(m_Item02Num, 2);
    m_nMoney = 150;
    EXPECT_EQ(buyItem(kConsumable2Item), BuyResult::kBought);
    EXPECT_EQ(m_Item02Num, 5);
    EXPECT_EQ(m_nMoney, 0);
}

TEST_F(ItemShopRules, HeartsAreConfirmedForCreditAndStartNeedsAHeart) {
    m_nMoney = 500;
    EXPECT_EQ(buyItem(kHeartsItem), BuyResult::kHeartsRequested);
    // Asked twice on purpose: the flag and the code hold just one purchase, while the list taken
    // below must hold both.
    EXPECT_EQ(buyItem(kHeartsItem), BuyResult::kHeartsRequested);
    EXPECT_TRUE(m_bGoldPurchaseOk);
    EXPECT_EQ(m_nGoldPurchaseNum, kHeartPurchaseCode);
    // Coins and hearts are unchanged, since buyItem only confirms the purchase and leaves the
    // crediting to a later step.
    EXPECT_EQ(m_nMoney, 500);
    EXPECT_EQ(m_nHeartNum, 10);
    EXPECT_EQ(takeConfirmedPurchases(), (std::vector<int>{kHeartPurchaseCode, kHeartPurchaseCode}));

    m_nHeartTime = 3;
    EXPECT_TRUE(startWithHeart());
    EXPECT_TRUE(m_nHeartFlag);
    EXPECT_EQ(m_nHeartTime, 0);
    // Cleared so that the refused start can be seen to leave it alone.
    m_nHeartFlag = false;
    m_nHeartNum = 0;
    EXPECT_FALSE(startWithHeart());
    EXPECT_FALSE(m_nHeartFlag);
}

// A damaged or hand-edited progress file: every value shows as the nearest
// valid one, and nothing reads outside a table.
TEST_F(ItemShopRules, OutOfRangeStoredValuesShowTheNearestValidValue) {
    // Odd entries get 5 and even ones 1, to show that a lock word need not be exactly 1 to count
    // as open.
    for (int entry = 0; entry < 7; ++entry) m_savePimoLock[entry] = entry % 2 ? 5 : 1;
    // Shown as levels 9, 0, 9, 9, 0, 9 and 9, so only kinds 1 and 4 can still rise.
    setLevels({12, -3, 9, 1000000, INT_MIN, 10, INT_MAX});
    EXPECT_EQ(iconLabelText(0, "等级."), "等级.10");
    EXPECT_EQ(iconLabelText(1, "等级."), "等级.1");
    EXPECT_EQ(iconLabelText(4, "等级."), "等级.1");
    EXPECT_EQ(priceText(0, "MAX"), "MAX");
    EXPECT_EQ(priceText(1, "MAX"), "100");
    EXPECT_EQ(cursorView(0, "MAX").line1Key, "tend");
    EXPECT_EQ(priceText(kAllKindsItem, "MAX"), "3500");
    EXPECT_TRUE(isItemOpen(2));  // lock word 5

    // Item 1 raises kind 1, stored as -3 but shown as 0: it costs 100 and becomes 1, not -2.
    m_nMoney = 100;
    EXPECT_EQ(buyLevelUp(1), BuyResult::kBought);
    EXPECT_EQ(m_savePimoLv[1], 1);
    EXPECT_EQ(buyLevelUp(0), BuyResult::kNothing);
    EXPECT_EQ(m_savePimoLv[0], 12);

    // The highest shown level is 9, hence 3500. Kind 1 goes from 1 to 2, and kind 4 from INT_MIN,
    // shown as 0, to 1.
    m_nMoney = 3500;
    EXPECT_EQ(buyLevelUp(kAllKindsItem), BuyResult::kBought);
    // Maxed kinds keep their stored words; the others rise from what they show.
    const int expected[7] = {12, 2, 9, 1000000, 1, 10, INT_MAX};
    for (int kind = 0; kind < 7; ++kind) EXPECT_EQ(m_savePimoLv[kind], expected[kind]) << kind;

    // A negative lock word is closed and opens with its chapter; negative
    // coins buy nothing.
    resetState();
    m_savePimoLock[0] = -7;
    EXPECT_FALSE(isItemOpen(1));
    completeChapter(0);
    checkSinario();
    EXPECT_EQ(m_savePimoLock[0], 1);
    m_nMoney = -50;
    // Item 4 has no lock and the consumable count is not full, so the negative balance is what
    // refuses both purchases.
    EXPECT_EQ(buyLevelUp(kFirstCursorItem), BuyResult::kNotEnoughCoins);
    EXPECT_EQ(buyItem(kConsumable1Item), BuyResult::kNotEnoughCoins);
    EXPECT_EQ(m_nMoney, -50);
}

}  // namespace
