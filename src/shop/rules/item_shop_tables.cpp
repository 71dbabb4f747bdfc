/*
 * Holds the read-only price and icon tables of the item shop, sized by shared constants so that a
 * surplus entry fails to compile.
 */
#include "shop/rules/item_shop_tables.h"

// Indexed by the current level: level 0 pays 100, level 8 pays 595.
const int m_nItemPriceLevel[kMaxPieceLevel] = {100, 115, 140, 175, 220, 275, 340, 415, 595};

const int m_nItemAllPriceLevel[kMaxPieceLevel + 1] = {600,  700,  850,  1100, 1400,
                                                      1700, 2100, 2600, 3000, 3500};

const char* const m_cItemPath[kShopItemCount] = {
    "item/newitem/new_menu_132.png", "item/newitem/new_menu_133.png", "item/newitem/new_menu_134.png",
    "item/newitem/new_menu_135.png", "item/newitem/new_menu_136.png", "item/newitem/new_menu_137.png",
    "item/newitem/new_menu_138.png", "item/newitem/new_menu_139.png", "item/newitem/new_menu_140.png",
    "item/newitem/new_menu_141.png", "item/newitem/new_menu_142.png", "item/newitem/new_menu_143.png",
};
