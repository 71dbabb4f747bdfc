/*
 * Reads the stored globals clamped to the shops' ranges, without writing a corrected value back.
 */
#include "shop/rules/stored_values.h"

#include <algorithm>

#include "state/globals.h"

int shownPieceLevel(int kind) { return std::clamp(m_savePimoLv[kind], 0, kMaxPieceLevel); }

bool isLockOpen(int entry) { return m_savePimoLock[entry] >= 1; }

int shownShopLevel() { return std::clamp(m_nGameShop, 0, kMaxShopLevel); }
