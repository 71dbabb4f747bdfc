#pragma once
// Constant tables shared by several subsystems, defined in tables.cpp. A
// table that serves one subsystem has a header beside that subsystem's rule.

#include "state/game_ids.h"
#include "state/save_ranges.h"

extern const int zumpelLevelMaxNum[kLevelBands];
// The item shop's prices: of each entry (read for the consumables and the
// hearts, kHeartsItem, which the status bar charges too), and of the
// level-up from level n of one kind and from highest level n when every
// kind is raised at once.
extern const int m_nItemPrice[kShopItemCount];
extern const int m_nItemPriceLevel[kMaxPieceLevel];
extern const int m_nItemAllPriceLevel[kMaxPieceLevel + 1];
extern const char* const m_szNameTitle[kNameTitleCount];
extern const char* const m_szGuestPng[kGuestKinds * kGuestPoses];
extern const char* const m_szNewPuzzleName[kCellCodeCount];
extern const char* const m_szPuzzleName[2 * kOldPieceImages];
// Coins credited for coin pack n (purchase code n): the coin shop credits
// them, a host's store may name them.
extern const int kCoinPackCredit[kCoinPackCount];
// Customer kinds of each mode: how many, then the kinds (-1 pads a row);
// the customers draw from them, the per-kind mission goal counts by them.
extern const int m_nCharMissionSetNum[kModeCount];
extern const int m_nCharMissionSet[kModeCount][kGuestKinds];
