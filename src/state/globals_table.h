#pragma once
// Every global of the game state, written once. ZUMPEL_GLOBALS(SCALAR, ARRAY)
// expands SCALAR(type, name, start) and ARRAY(type, name, size, start) for
// each of them; an array starts with every element at `start`. From this
// list globals.h declares them, globals.cpp defines them and initZumpel()
// resets them, and globals_json.cpp dumps them under their names.
// An m_save mirror starts as a copy of its working value's start, as a
// write would make it.

#include <string>

#include "state/game_ids.h"

// clang-format off
#define ZUMPEL_GLOBALS(SCALAR, ARRAY)                                      \
    /* Screen transitions */                                               \
    SCALAR(int, m_nGameFlag, 0)                                            \
    SCALAR(int, m_nNowFlag, 0)                                             \
    SCALAR(int, m_nPreFlag, 0)                                             \
    SCALAR(int, m_nGameVisibleFlag, kSwitchIdle)                           \
    SCALAR(int, m_nBackKeyVisible, kBackIdle)                              \
    SCALAR(bool, m_bExitFlag, false)                                       \
    /* Progression */                                                      \
    SCALAR(int, m_nLevel, 0)                                               \
    SCALAR(int, m_nLevelCnt, 0)                                            \
    SCALAR(bool, m_bLevelUp, false)                                        \
    SCALAR(int, m_nNameTitle, 0)                                           \
    SCALAR(int, m_nMoney, 0)                                               \
    SCALAR(int, m_nBestScore, 0)                                           \
    SCALAR(int, m_nGameShop, 0)                                            \
    SCALAR(int, m_Item01Num, 2)                                            \
    SCALAR(int, m_Item02Num, 2)                                            \
    ARRAY(int, m_savePimoLv, kPieceKindCount, 0)                           \
    ARRAY(int, m_savePimoLock, kShopLockSlots, 0)                          \
    ARRAY(bool, m_nMissionSuccess, kMissionSlots, false)                   \
    SCALAR(int, m_saveLevel, 0)                                            \
    SCALAR(int, m_saveMoney, 0)                                            \
    SCALAR(int, m_saveBestScore, 0)                                        \
    SCALAR(int, m_saveLevelCnt, 0)                                         \
    SCALAR(int, m_saveShopUp, 0)                                           \
    SCALAR(int, m_saveItem01Num, 2)                                        \
    SCALAR(int, m_saveItem02Num, 2)                                        \
    ARRAY(int, m_saveMissionSuccess, kMissionSlots, 0)                     \
    /* Hearts */                                                           \
    SCALAR(int, m_nHeartNum, 10)                                           \
    SCALAR(int, m_savePreTime, 0)                                          \
    SCALAR(bool, m_nHeartFlag, false)                                      \
    SCALAR(int, m_nHeartTime, 0)                                           \
    /* Tutorials */                                                        \
    SCALAR(int, m_saveTutorialOk, 0)                                       \
    SCALAR(int, m_saveTutoRankOk, 0)                                       \
    SCALAR(int, m_saveTutorial, 0)                                         \
    SCALAR(int, m_nTutoMissionFlag, 0)                                     \
    SCALAR(int, m_nTouchAniFlag, 0)                                        \
    SCALAR(bool, m_bTutoGameOpen, false)                                   \
    /* Mission and mode selection */                                       \
    SCALAR(int, m_nSelectMission, 0)                                       \
    SCALAR(int, m_nSelectSubMission, 0)                                    \
    SCALAR(bool, m_bMissionClear, false)                                   \
    /* Game in progress */                                                 \
    SCALAR(int, m_nGamePlayFlag, phase::kPlay)                             \
    SCALAR(int, m_nPreGamePlayFlag, phase::kOver)                          \
    SCALAR(int, m_nNowScore, 0)                                            \
    SCALAR(int, m_lTime, 0)                                                \
    SCALAR(int, m_lPreTime, 0)                                             \
    SCALAR(int, ex_nPlayTime, 60)                                          \
    SCALAR(int, ex_nDoubleTime, 0)                                         \
    SCALAR(bool, m_bDoubleTime, false)                                     \
    SCALAR(bool, m_bDoubleOn, false)                                       \
    SCALAR(bool, m_bDobuleTimeItemSelect, false)                           \
    SCALAR(int, m_nDoubleComboSum, 0)                                      \
    SCALAR(bool, m_bReadyStart, false)                                     \
    SCALAR(int, m_nGameEndFlag, end_stage::kNone)                          \
    SCALAR(bool, m_nTimeGageStart, false)                                  \
    SCALAR(bool, m_bContinue, false)                                       \
    SCALAR(bool, m_bItemGuestSpeed, false)                                 \
    /* Customers of the running game */                                    \
    SCALAR(int, m_nEnterGuestNum, 0)                                       \
    SCALAR(int, m_nGuestOkNum, 0)                                          \
    ARRAY(int, m_nGuestOk, kGuestKinds, 0)                                 \
    /* Result */                                                           \
    SCALAR(int, m_nResultNowScore, 0)                                      \
    SCALAR(int, m_nGainMoney, 0)                                           \
    SCALAR(int, m_nResultBonusScore, 0)                                    \
    SCALAR(bool, m_bResultNoHeart, false)                                  \
    /* Trophies */                                                         \
    ARRAY(bool, m_bTrophyClear, kTrophyCount, false)                       \
    ARRAY(int, m_nTrophyCondition, kTrophyCount, 0)                        \
    ARRAY(int, m_saveTrophy, kTrophyCount, 0)                              \
    ARRAY(int, m_saveTrophyCondition, kTrophyCount, 0)                     \
    ARRAY(bool, m_bTrophyNew, kTrophyCount, false)                         \
    ARRAY(int, m_saveTrophyNew, kTrophyCount, 0)                           \
    ARRAY(int, m_saveTrophyNewTime, kTrophyCount, 0)                       \
    SCALAR(int, m_nNowTrophyNewTime, 0)                                    \
    SCALAR(bool, m_bTrophyPopupVisible, false)                             \
    SCALAR(int, m_nTrophyImgNum, 0)                                        \
    SCALAR(bool, m_bTrophyPopupTouchCheck, false)                          \
    /* Host results and pending purchases */                               \
    SCALAR(bool, m_bGoldPurchaseOk, false)                                 \
    SCALAR(int, m_nGoldPurchaseNum, 0)                                     \
    SCALAR(bool, m_bShopUpgrade, false)                                    \
    SCALAR(bool, m_bNoGoldUpgrade, false)                                  \
    SCALAR(bool, m_bItemShopGoldShop, false)                               \
    /* Sound */                                                            \
    SCALAR(unsigned char, ex_cSound, 1)                                    \
    SCALAR(unsigned char, ex_cEffectSnd, 1)                                \
    ARRAY(bool, m_bSoundPlay, kMusicSlots, false)                          \
    /* Save-file paths, composed by the first read of each file */         \
    SCALAR(std::string, g_strJucename, std::string())                      \
    SCALAR(std::string, g_strTimename, std::string())                      \
    SCALAR(std::string, g_strFileName, std::string())                      \
    SCALAR(std::string, g_strTrophyName, std::string())                    \
    SCALAR(std::string, g_strTrophyNewName, std::string())
// clang-format on
