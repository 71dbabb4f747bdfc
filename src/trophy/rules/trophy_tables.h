#pragma once
// Tables of the trophies: targets, picture kinds and their images, names.

#include "state/game_ids.h"

inline constexpr int kTrophyImageKinds = 4;

extern const int m_nTrophyConditionResult[kTrophyCount];
extern const int m_nTrophyImgType[kTrophyCount];
// x, y offset of the explanation picture per picture kind.
extern const int m_nTrophyExplainImgXY[2 * kTrophyImageKinds];
extern const char* const m_cTrophyImgName[kTrophyImageKinds];
extern const char* const m_cTrophyImgGrayName[kTrophyImageKinds];
extern const char* const m_cTrophyNamePath[kTrophyCount];
