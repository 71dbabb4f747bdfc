#pragma once
// Constant tables of the game. The shared ones are defined in tables.cpp;
// a table that serves one subsystem is defined beside that subsystem's rule.

// Shared by several subsystems
extern const int zumpelLevelMaxNum[5];
extern const int m_nItemPrice[12];
extern const char* const m_szNameTitle[13];
extern const char* const m_szGuestPng[40];
extern const char* const m_szNewPuzzleName[9];
extern const char* const m_szPuzzleName[28];

// Board (play/)
extern const int m_TouchPuzzleX[7];
extern const int m_TouchPuzzleY[6];
extern const int m_nPimoSettingNum[5];
extern const int m_nPimoSetting[5][5];
extern const int m_nDefaultPimoSet[5][10][42];

// Customers (customers/)
extern const int m_nCharMissionSetNum[5];
extern const int m_nCharMissionSet[5][10];

// Item shop (shop/)
extern const int m_nItemPriceLevel[9];
extern const int m_nItemAllPriceLevel[10];
extern const char* const m_cItemPath[12];

// Sub-missions (mission/)
extern const char* const m_szMissionTextProject[5];
extern const char* const m_cSubMissionBar[4];
extern const char* const m_cSubMissionName[4];
extern const char* const m_cSubMissionJogun[20];
extern const int m_nSubMissionNameX[4];

// Trophies (trophy/)
extern const int m_nTrophyConditionResult[20];
extern const int m_nTrophyImgType[20];
extern const int m_nTrophyExplainImgXY[8];
extern const int m_TrophyNameX[20];
extern const int m_TrophyNameTextX[20];
extern const char* const m_cTrophyImgName[4];
extern const char* const m_cTrophyImgGrayName[4];
extern const char* const m_cTrophyNamePath[20];

// Tutorials (tutorial/)
extern const char* const m_nTutoMissionText[10];
extern const char* const m_nTutoItemText[6];
extern const char* const m_nTutoGameText[14];
