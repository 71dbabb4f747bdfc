#pragma once
// The item shop's twelve offers and what buying them does. Item ids are what
// a touch on an icon selects; grid slots give the place (column slot % 4,
// row slot / 4, row 0 on top).

#include <optional>
#include <string>
#include <string_view>

#include "state/game_ids.h"

inline constexpr int kLockCount = 7;  // m_savePimoLock entries 0..6 are used
// The cursor on entering: the top-left icon, the level-up of kind 3.
inline constexpr int kFirstCursorItem = 4;
inline constexpr int kAllKindsItem = 7;
inline constexpr int kConsumable1Item = 8;
inline constexpr int kConsumable2Item = 9;
inline constexpr int kInertItem = 11;
inline constexpr int kMaxConsumableBeforeBuy = 98;
inline constexpr int kConsumablePack = 3;

enum class Offer { kLevelUp, kLevelUpAll, kConsumable, kHearts, kInert };

struct ShopItem {
    int slot;
    Offer offer;
    int pieceKind;  // the kind a kLevelUp raises, else -1
    int lock;       // m_savePimoLock entry that must be open, -1 = always open
};

// By item id.
const ShopItem& shopItem(int item);
// The item shown in a grid slot.
int itemInSlot(int slot);
// The grid slot under which label k sits: labels 0..6 show kind k's level,
// so label k sits under the item that raises kind k; labels 8..10 under
// items 8..10.
int iconLabelSlot(int label);

// Item may be bought as far as its lock goes.
bool isItemOpen(int item);

// Opens lock entries by mission progress and writes the progress file for
// each entry opened: 0 and 1 with chapter 0 complete, 2 and 3 with chapter
// 1, 4 and 5 with chapter 2; entry 6 (all kinds) once 0..5 are all open.
void checkSinario();

// nullopt when the item reads "MAX": a kind at level 9, or item 7 with
// every kind at 9. Items 8..10 have their fixed price.
std::optional<int> itemPrice(int item);
// The price, or maxText (the catalogue's "MAX") when there is none.
std::string priceText(int item, std::string_view maxText);

// Text of label k (see iconLabelSlot): a kind's level after levelPrefix
// (the catalogue's "Lv."), a count for the others; nullopt = the label is
// hidden (7, 11).
std::optional<std::string> iconLabelText(int label, std::string_view levelPrefix);

// What the info panel shows for the cursor on an item.
struct CursorView {
    std::string price;
    bool levelUpButton = false;  // shown and enabled
    bool buyButton = false;
    std::string nameKey;   // "n" + item
    std::string line0Key;  // "t" + item + "_0"
    std::string line1Key;  // "t" + item + "_1", "tend" for a kind at level 9
};
CursorView cursorView(int item, std::string_view maxText);

enum class BuyResult {
    kNothing,          // locked, at MAX, or not an offer of that button
    kNotEnoughCoins,   // doNoGoldItem
    kFull,             // a consumable above 98: doNotBuyItem
    kBought,           // progress file written
    kHeartsRequested,  // five hearts confirmed: credited by the next frame (purchase_credit.h)
};

// The level-up button (items 0..7).
BuyResult buyLevelUp(int item);
// The buy button (items 8..10).
BuyResult buyItem(int item);

// The start button: true when the status bar's heart sequence was started,
// false when there is no heart (doNoHeart).
bool startWithHeart();
