/*
 * Computes the places of icons, cursor, labels and locks, all from the icon grid, so moving the
 * grid moves them together.
 */
#include "shop/rules/item_shop_layout.h"

namespace item_shop_layout {

ShopPoint iconPosition(int slot) {
    // Slot 6 is column 2, row 1: (289, 415).
    const int column = slot % 4;
    const int row = slot / 4;
    return {97.0f + 96.0f * static_cast<float>(column), 530.0f - 115.0f * static_cast<float>(row)};
}

ShopPoint cursorPosition(int slot) {
    const ShopPoint icon = iconPosition(slot);
    return {icon.x - 3, icon.y + 3};
}

ShopPoint iconLabelPosition(int slot) {
    const ShopPoint icon = iconPosition(slot);
    return {icon.x, icon.y - 30};
}

ShopPoint lockPosition(int lock) { return iconPosition(lock + 1); }

}  // namespace item_shop_layout
