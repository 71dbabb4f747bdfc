#pragma once
// Tables of the sub-mission screen: catalogue sections, bars, names and the
// goal pictures of each chapter.

#include "state/game_ids.h"

extern const char* const m_szMissionTextProject[kModeCount];
extern const char* const m_cSubMissionBar[kChapterCount];
extern const char* const m_cSubMissionName[kChapterCount];
extern const char* const m_cSubMissionJogun[kChapterCount * kSubMissionCount];
extern const int m_nSubMissionNameX[kChapterCount];
