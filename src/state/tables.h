#pragma once
// Constant tables shared by several subsystems, defined in tables.cpp. A
// table that serves one subsystem has a header beside that subsystem's rule.

#include "state/game_ids.h"

extern const int zumpelLevelMaxNum[kLevelBands];
extern const int m_nItemPrice[kShopItemCount];
extern const char* const m_szNameTitle[kNameTitleCount];
extern const char* const m_szGuestPng[kGuestKinds * kGuestPoses];
extern const char* const m_szNewPuzzleName[kCellCodeCount];
extern const char* const m_szPuzzleName[2 * kOldPieceImages];
// Coins credited for coin pack n (purchase code n): the coin shop credits
// them, a host's store may name them.
extern const int kCoinPackCredit[kCoinPackCount];
