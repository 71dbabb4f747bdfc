#pragma once
// Screen ids: the values of m_nGameFlag, m_nNowFlag and m_nPreFlag.

inline constexpr int kScreenLogo = 1;
inline constexpr int kScreenTitle = 2;
inline constexpr int kScreenItemShop = 4;
inline constexpr int kScreenCoinShop = 5;
inline constexpr int kScreenGame = 7;
inline constexpr int kScreenMissions = 10;
inline constexpr int kScreenSubMissions = 11;
inline constexpr int kScreenTrophies = 14;
inline constexpr int kScreenHelp = 20;
inline constexpr int kScreenInformation = 21;
inline constexpr int kScreenMissionTutorial = 22;
inline constexpr int kScreenItemShopTutorial = 23;
inline constexpr int kScreenTutorialGame = 24;

// m_nSelectMission of the ranking mode.
inline constexpr int kRankingMode = 4;
