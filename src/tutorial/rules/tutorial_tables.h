#pragma once
// Catalogue keys of the tutorial balloons.

extern const char* const m_nTutoMissionText[10];
extern const char* const m_nTutoItemText[6];
extern const char* const m_nTutoGameText[14];
