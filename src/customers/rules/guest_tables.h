#pragma once
// Customer kinds of each mode: how many, then the kinds (-1 pads a row).

#include "state/game_ids.h"

extern const int m_nCharMissionSetNum[kModeCount];
extern const int m_nCharMissionSet[kModeCount][kGuestKinds];
