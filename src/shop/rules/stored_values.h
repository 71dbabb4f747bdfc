#pragma once
// Stored values as the shops show and use them. A progress file edited by
// hand or damaged may hold anything; the shops read the nearest valid value,
// so no stored word ever indexes a table outside its bounds.

#include "state/game_ids.h"
#include "state/save_ranges.h"

// m_savePimoLv[kind] within 0..9.
int shownPieceLevel(int kind);

// m_savePimoLock[entry] read as 0 or 1: anything above 0 is open.
bool isLockOpen(int entry);

// m_nGameShop within 0..2.
int shownShopLevel();
