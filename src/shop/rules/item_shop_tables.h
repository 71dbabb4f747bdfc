#pragma once
// Tables of the item shop: the level-up prices and the icons of its entries.

#include "shop/rules/stored_values.h"
#include "state/game_ids.h"

// Price of the level-up from level n of one kind, and from highest level n
// when every kind is raised at once.
extern const int m_nItemPriceLevel[kMaxPieceLevel];
extern const int m_nItemAllPriceLevel[kMaxPieceLevel + 1];
extern const char* const m_cItemPath[kShopItemCount];
