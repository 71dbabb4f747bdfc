/*
 * Fixed icon paths looked up by shop item number; a picture belongs to an item purely by its
 * position, so the order must stay.
 */
#include "shop/rules/item_shop_tables.h"

const char* const m_cItemPath[kShopItemCount] = {
    "item/newitem/new_menu_132.png", "item/newitem/new_menu_133.png", "item/newitem/new_menu_134.png",
    "item/newitem/new_menu_135.png", "item/newitem/new_menu_136.png", "item/newitem/new_menu_137.png",
    "item/newitem/new_menu_138.png", "item/newitem/new_menu_139.png", "item/newitem/new_menu_140.png",
    "item/newitem/new_menu_141.png", "item/newitem/new_menu_142.png", "item/newitem/new_menu_143.png",
};
