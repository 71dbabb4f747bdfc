#pragma once
// Tables of the board: touch areas, the kinds of each mode and the stored
// layouts a game is dealt from.

#include "play/board/rules/board_geometry.h"
#include "state/game_ids.h"

inline constexpr int kModeKindSlots = 5;  // m_nPimoSetting: -1 pads a row
inline constexpr int kStartLayouts = 10;  // stored layouts per mode

extern const int m_TouchPuzzleX[kBoardCols];
extern const int m_TouchPuzzleY[kBoardRows];
extern const int m_nPimoSettingNum[kModeCount];
extern const int m_nPimoSetting[kModeCount][kModeKindSlots];
extern const int m_nDefaultPimoSet[kModeCount][kStartLayouts][kBoardCells];
