#pragma once
// Tables of the trophy screen's detail panel.

#include "state/game_ids.h"

extern const int m_TrophyNameX[kTrophyCount];
extern const int m_TrophyNameTextX[kTrophyCount];
