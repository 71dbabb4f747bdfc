#pragma once
// Tables of the item shop: the icons of its entries. Its prices are with
// the other prices in state/tables.h.

#include "state/game_ids.h"

extern const char* const m_cItemPath[kShopItemCount];
