#pragma once
// The game's shared state: every value that outlives one screen. Screens read
// and write these directly; initZumpel() gives each its start value.

#include <string>

#include "state/game_ids.h"

// Screen transitions
extern int m_nGameFlag;
extern int m_nNowFlag;
extern int m_nPreFlag;
extern int m_nGameVisibleFlag;
extern int m_nBackKeyVisible;
extern bool m_bExitFlag;

// Progression
extern int m_nLevel;
extern int m_nLevelCnt;
extern bool m_bLevelUp;
extern int m_nNameTitle;
extern int m_nMoney;
extern int m_nBestScore;
extern int m_nGameShop;
extern int m_Item01Num;
extern int m_Item02Num;
extern int m_savePimoLv[kPieceKindCount];
extern int m_savePimoLock[kShopLockSlots];
extern bool m_nMissionSuccess[kMissionSlots];
extern int m_saveLevel;
extern int m_saveMoney;
extern int m_saveBestScore;
extern int m_saveLevelCnt;
extern int m_saveShopUp;
extern int m_saveItem01Num;
extern int m_saveItem02Num;
extern int m_saveMissionSuccess[kMissionSlots];

// Hearts
extern int m_nHeartNum;
extern int m_savePreTime;
extern bool m_nHeartFlag;
extern int m_nHeartTime;

// Tutorials
extern int m_saveTutorialOk;
extern int m_saveTutoRankOk;
extern int m_saveTutorial;
extern int m_nTutoMissionFlag;
extern int m_nTouchAniFlag;
extern bool m_bTutoGameOpen;

// Mission and mode selection
extern int m_nSelectMission;
extern int m_nSelectSubMission;
extern bool m_bMissionClear;

// Game in progress
extern int m_nGamePlayFlag;
extern int m_nPreGamePlayFlag;
extern int m_nNowScore;
extern int m_lTime;
extern int m_lPreTime;
extern int ex_nPlayTime;
extern int ex_nDoubleTime;
extern bool m_bDoubleTime;
extern bool m_bDoubleOn;
extern bool m_bDobuleTimeItemSelect;
extern int m_nDoubleComboSum;
extern bool m_bReadyStart;
extern int m_nGameEndFlag;
extern bool m_nTimeGageStart;
extern bool m_bContinue;
extern bool m_bItemGuestSpeed;

// Customers of the running game
extern int m_nEnterGuestNum;
extern int m_nGuestOkNum;
extern int m_nGuestOk[kGuestKinds];

// Result
extern int m_nResultNowScore;
extern int m_nGainMoney;
extern int m_nResultBonusScore;
extern bool m_bResultNoHeart;

// Trophies
extern bool m_bTrophyClear[kTrophyCount];
extern int m_nTrophyCondition[kTrophyCount];
extern int m_saveTrophy[kTrophyCount];
extern int m_saveTrophyCondition[kTrophyCount];
extern bool m_bTrophyNew[kTrophyCount];
extern int m_saveTrophyNew[kTrophyCount];
extern int m_saveTrophyNewTime[kTrophyCount];
extern int m_nNowTrophyNewTime;
extern bool m_bTrophyPopupVisible;
extern int m_nTrophyImgNum;
extern bool m_bTrophyPopupTouchCheck;

// Host results and pending purchases
extern bool m_bGoldPurchaseOk;
extern int m_nGoldPurchaseNum;
extern bool m_bShopUpgrade;
extern bool m_bNoGoldUpgrade;
extern bool m_bItemShopGoldShop;

// Sound
extern unsigned char ex_cSound;
extern unsigned char ex_cEffectSnd;
extern bool m_bSoundPlay[kMusicSlots];

// Save-file paths, composed by the first read of each file
extern std::string g_strJucename;
extern std::string g_strTimename;
extern std::string g_strFileName;
extern std::string g_strTrophyName;
extern std::string g_strTrophyNewName;

// Returns every value above to its start value.
void initZumpel();
