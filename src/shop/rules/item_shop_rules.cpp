/*
 * Decides what each item of the shop costs, shows and does when bought. The kShopItems table ties
 * an item id to its grid slot, piece kind and lock, and the other functions look their facts up
 * there, so ids, slots and kinds must not be mixed. Prices, labels and the cursor view are worked
 * out afresh from the saved globals on each call. Level and consumable purchases check everything
 * first, then change the globals and write the progress file last; hearts are only passed on as a
 * confirmed purchase.
 */
#include "shop/rules/item_shop_rules.h"

#include <algorithm>
#include <array>

#include "hearts/rules/heart_rules.h"
#include "mission/rules/sub_mission_rules.h"
#include "shop/rules/item_shop_tables.h"
#include "shop/rules/stored_values.h"
#include "state/confirmed_purchases.h"
#include "state/game_ids.h"
#include "state/globals.h"
#include "state/save_files.h"
#include "state/tables.h"

namespace {

// Lock entry i guards the item in grid slot i + 1, so the locks open left to
// right along the grid.
constexpr std::array<ShopItem, kShopItemCount> kShopItems = {{
    {6, Offer::kLevelUp, 0, 5},
    {1, Offer::kLevelUp, 1, 0},
    {2, Offer::kLevelUp, 2, 1},
    {3, Offer::kLevelUp, 4, 2},
    {0, Offer::kLevelUp, 3, -1},
    {5, Offer::kLevelUp, 6, 4},
    {4, Offer::kLevelUp, 5, 3},
    {7, Offer::kLevelUpAll, -1, 6},
    {8, Offer::kConsumable, -1, -1},
    {9, Offer::kConsumable, -1, -1},
    {10, Offer::kHearts, -1, -1},
    {11, Offer::kInert, -1, -1},
}};

// Both the entry guarding the all-kinds item and the number of chapter locks before it, which is
// why it also serves as a loop bound.
constexpr int kAllKindsLock = 6;

void openLock(int entry) {
    m_savePimoLock[entry] = 1;
    zumpelSaveFileWrite();
}

// Item ids and kinds differ: kind 3 is raised by item 4 and kind 4 by item 3. Gives -1 for a kind
// without an item.
int itemForKind(int kind) {
    for (int item = 0; item < kShopItemCount; ++item) {
        if (kShopItems[item].offer == Offer::kLevelUp && kShopItems[item].pieceKind == kind) return item;
    }
    return -1;
}

// The all-kinds level-up: the kinds below level 9 and the highest level of
// all seven (maxed kinds included), which sets the price.
struct AllKinds {
    int raisable = 0;
    int highest = 0;
};

AllKinds allKinds() {
    AllKinds all;
    for (int kind = 0; kind < kPieceKindCount; ++kind) {
        const int level = shownPieceLevel(kind);
        if (level < kMaxPieceLevel) all.raisable += 1;
        all.highest = std::max(all.highest, level);
    }
    return all;
}

// Anything but item 8 yields the second counter, so callers must first make sure that the item is
// a consumable.
int* consumableCount(int item) { return item == kConsumable1Item ? &m_Item01Num : &m_Item02Num; }

}  // namespace

// at() throws on an id outside 0..11, so functions that start here need no range check of their
// own.
const ShopItem& shopItem(int item) { return kShopItems.at(item); }

int itemInSlot(int slot) {
    for (int item = 0; item < kShopItemCount; ++item) {
        if (kShopItems[item].slot == slot) return item;
    }
    return -1;
}

// Label 3, for example, stands for kind 3, which item 4 raises, so it sits under slot 0. From 7 on
// a label number is an item id.
int iconLabelSlot(int label) {
    const int item = label < kPieceKindCount ? itemForKind(label) : label;
    return shopItem(item).slot;
}

bool isItemOpen(int item) {
    const int lock = shopItem(item).lock;
    return lock < 0 || isLockOpen(lock);
}

void checkSinario() {
    // Lock entries 2c and 2c + 1 open with chapter c.
    for (int entry = 0; entry < kAllKindsLock; ++entry) {
        if (!isLockOpen(entry) && isChapterComplete(entry / 2)) openLock(entry);
    }
    // Runs after the loop above, so the call that opens the last chapter lock opens the all-kinds
    // lock too.
    bool sixOpen = true;
    for (int entry = 0; entry < kAllKindsLock; ++entry) sixOpen = sixOpen && isLockOpen(entry);
    if (sixOpen) openLock(kAllKindsLock);
}

std::optional<int> itemPrice(int item) {
    const ShopItem& offer = shopItem(item);
    switch (offer.offer) {
        case Offer::kLevelUp: {
            const int level = shownPieceLevel(offer.pieceKind);
            if (level >= kMaxPieceLevel) return std::nullopt;
            return m_nItemPriceLevel[level];
        }
        case Offer::kLevelUpAll: {
            const AllKinds all = allKinds();
            if (all.raisable == 0) return std::nullopt;
            // The highest level may be 9 while other kinds can still rise, so this table is read
            // up to entry 9; the single-kind table stops at entry 8.
            return m_nItemAllPriceLevel[all.highest];
        }
        default:
            return m_nItemPrice[item];
    }
}

std::string priceText(int item, std::string_view maxText) {
    const std::optional<int> price = itemPrice(item);
    return price ? std::to_string(*price) : std::string(maxText);
}

std::optional<std::string> iconLabelText(int label, std::string_view levelPrefix) {
    // Levels are stored from 0 but shown from 1, so a stored 9 reads as 10.
    if (label < kPieceKindCount) return std::string(levelPrefix) + std::to_string(shownPieceLevel(label) + 1);
    switch (label) {
        case kConsumable1Item:
            return std::to_string(m_Item01Num);
        case kConsumable2Item:
            return std::to_string(m_Item02Num);
        case kHeartsItem:
            return std::to_string(m_nHeartNum);
        default:
            return std::nullopt;
    }
}

CursorView cursorView(int item, std::string_view maxText) {
    const ShopItem& offer = shopItem(item);
    CursorView view;
    view.price = priceText(item, maxText);
    if (item >= kConsumable1Item) {
        view.buyButton = true;
    } else {
        // A maxed item keeps this button while its lock is open; buyLevelUp refuses the purchase
        // because there is no price.
        view.levelUpButton = isItemOpen(item);
    }
    const std::string id = std::to_string(item);
    view.nameKey = "n" + id;
    view.line0Key = "t" + id + "_0";
    const bool kindAtMax =
        offer.offer == Offer::kLevelUp && shownPieceLevel(offer.pieceKind) >= kMaxPieceLevel;
    view.line1Key = kindAtMax ? "tend" : "t" + id + "_1";
    return view;
}

BuyResult buyLevelUp(int item) {
    const ShopItem& offer = shopItem(item);
    if (offer.offer != Offer::kLevelUp && offer.offer != Offer::kLevelUpAll) return BuyResult::kNothing;
    if (!isItemOpen(item)) return BuyResult::kNothing;
    // Must be taken before the levels rise: itemPrice works from the current levels and would
    // charge for the next step afterwards.
    const std::optional<int> price = itemPrice(item);
    if (!price) return BuyResult::kNothing;
    if (m_nMoney < *price) return BuyResult::kNotEnoughCoins;

    if (offer.offer == Offer::kLevelUp) {
        // Counts up from the shown level, not the stored word, so a stored -3, shown as 0, becomes
        // 1.
        m_savePimoLv[offer.pieceKind] = shownPieceLevel(offer.pieceKind) + 1;
    } else {
        for (int kind = 0; kind < kPieceKindCount; ++kind) {
            const int level = shownPieceLevel(kind);
            if (level < kMaxPieceLevel) m_savePimoLv[kind] = level + 1;
        }
    }
    m_nMoney -= *price;
    // Written once levels and coins have both changed, so the file gets the two together.
    zumpelSaveFileWrite();
    return BuyResult::kBought;
}

BuyResult buyItem(int item) {
    const ShopItem& offer = shopItem(item);
    if (offer.offer == Offer::kHearts) {
        // No coins are taken and no hearts added here; the code is only queued for the next
        // settling.
        confirmPurchase(kHeartPurchaseCode);
        return BuyResult::kHeartsRequested;
    }
    if (offer.offer != Offer::kConsumable) return BuyResult::kNothing;
    int* count = consumableCount(item);
    // 98 still buys, so a count can reach 101; the game screen shows at most 99.
    if (*count > kMaxConsumableBeforeBuy) return BuyResult::kFull;
    // The count was tested first, so a full stock is reported as kFull even when the coins would
    // not suffice.
    const int price = m_nItemPrice[item];
    if (m_nMoney < price) return BuyResult::kNotEnoughCoins;
    *count += kConsumablePack;
    m_nMoney -= price;
    zumpelSaveFileWrite();
    return BuyResult::kBought;
}

// Only sets the flag and restarts the time; m_nHeartNum is not reduced here.
bool startWithHeart() {
    if (m_nHeartNum <= 0) return false;
    m_nHeartFlag = true;
    m_nHeartTime = 0;
    return true;
}
