#pragma once
// Where the item shop puts its parts (design points, centres). Shared by
// the item shop and the item-shop tutorial, which shows the same shop.

struct ShopPoint {
    float x = 0;
    float y = 0;
};

namespace item_shop_layout {

inline constexpr ShopPoint kBackground{240, 400};
inline constexpr ShopPoint kPanel{240, 371};
inline constexpr ShopPoint kTitlePlate{122, 619};
inline constexpr ShopPoint kStartButton{240, 52};
inline constexpr ShopPoint kInfoPanel{241, 180};
inline constexpr ShopPoint kCoinIcon{146, 198};
// The level-up and buy buttons share one place; at most one is shown.
inline constexpr ShopPoint kPurchaseButton{345, 211};
inline constexpr ShopPoint kItemName{166, 222};
inline constexpr ShopPoint kDescriptionLine0{240, 164};
inline constexpr ShopPoint kDescriptionLine1{240, 146};
inline constexpr ShopPoint kPrice{181, 200};

inline constexpr float kFontSize = 18;

// The icon of grid slot s: column s % 4, row s / 4 from the top.
ShopPoint iconPosition(int slot);
// The cursor frame over the icon of a slot.
ShopPoint cursorPosition(int slot);
// The small label under the icon of a slot.
ShopPoint iconLabelPosition(int slot);
// Lock sprite i stands over the icon of grid slot i + 1.
ShopPoint lockPosition(int lock);

}  // namespace item_shop_layout
