#pragma once
// The game's ids, flag values and sizes, written once. Rules, layers and
// hosts include this instead of repeating the numbers.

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

// Switch and back requests to the screen controller.
inline constexpr int kSwitchIdle = 0;     // m_nGameVisibleFlag
inline constexpr int kSwitchPending = 1;  // m_nGameVisibleFlag
inline constexpr int kBackIdle = 1;       // m_nBackKeyVisible
inline constexpr int kBackPending = 2;    // m_nBackKeyVisible

// Phases of one game: the values of m_nGamePlayFlag and m_nPreGamePlayFlag.
//
// ready banner -> countdown -> start banner -> play, with clearing and
// refill between moves -> end banner -> bonus banner -> bonus time -> over.
// Restart sets up a new game; paused holds everything.
namespace phase {
inline constexpr int kOver = 0;
inline constexpr int kPlay = 1;
inline constexpr int kClearing = 2;
inline constexpr int kRefill = 3;
inline constexpr int kRestart = 4;
inline constexpr int kReadyBanner = 5;
inline constexpr int kStartBanner = 6;
inline constexpr int kEndBanner = 7;
inline constexpr int kBonusBanner = 8;
inline constexpr int kBonusTime = 9;
inline constexpr int kTutorialDropIn = 11;
inline constexpr int kCountdown = 12;
inline constexpr int kPaused = 13;
}  // namespace phase

// End stage of one game: the values of m_nGameEndFlag.
namespace end_stage {
inline constexpr int kNone = 0;
inline constexpr int kBonusTime = 1;
inline constexpr int kDoubleTimeBanner = 2;     // the start banner is due or up
inline constexpr int kDoubleTimeEndBanner = 3;  // the end banner is due or up
}  // namespace end_stage

// Modes: m_nSelectMission is a chapter 0..3 or the ranking mode;
// m_nSelectSubMission is 0..4 within a chapter.
inline constexpr int kChapterCount = 4;
inline constexpr int kSubMissionCount = 5;
inline constexpr int kRankingMode = kChapterCount;
inline constexpr int kModeCount = kRankingMode + 1;
// Mission results are indexed mode * kSubMissionCount + sub-mission; the
// ranking mode's row is never set.
inline constexpr int kMissionSlots = kModeCount * kSubMissionCount;

// Purchase codes in m_nGoldPurchaseNum: the coin packs, then five hearts.
inline constexpr int kCoinPackCount = 6;
inline constexpr int kHeartPurchaseCode = kCoinPackCount;

// Trophy ids: the index of m_bTrophyClear, m_nTrophyCondition and the
// trophy tables, named by what the counter counts.
namespace trophy {
inline constexpr int kPieces500 = 0;  // pieces cleared, all games
inline constexpr int kPieces5000 = 1;
inline constexpr int kServed100 = 2;  // customers served, all games
inline constexpr int kServed1000 = 3;
inline constexpr int kPieces10000 = 4;
inline constexpr int kServed5000 = 5;
inline constexpr int kScore10000 = 6;  // score of one game
inline constexpr int kScore50000 = 7;
inline constexpr int kCustomerCoins500 = 8;  // coins paid by customers, all games
inline constexpr int kCustomerCoins5000 = 9;
inline constexpr int kMissionsCleared = 10;
inline constexpr int kShopUpgrades = 11;
inline constexpr int kHeartPack = 12;     // hearts bought with coins
inline constexpr int kCoinPurchase = 13;  // coins bought in the coin shop
inline constexpr int kGroupsInAGame = 14;
inline constexpr int kFirstLevel = 15;  // 15..19: player level index reached
inline constexpr int kLastLevel = 19;
}  // namespace trophy

// The board: 7 columns by 6 rows (play/board/rules/board_geometry.h).
inline constexpr int kBoardCols = 7;
inline constexpr int kBoardRows = 6;
inline constexpr int kBoardCells = kBoardCols * kBoardRows;

// Sizes of the state arrays.
inline constexpr int kTrophyCount = trophy::kLastLevel + 1;
inline constexpr int kPieceKindCount = 7;  // cell codes 0..6 are pieces; m_savePimoLv
inline constexpr int kShopLockSlots = 8;   // m_savePimoLock: 0..6 used
inline constexpr int kGuestKinds = 10;     // m_nGuestOk: customer kinds 0..9
inline constexpr int kMusicSlots = 7;      // m_bSoundPlay: music ids 0..4 used

// Sizes of the shared tables.
inline constexpr int kLevelBands = 5;      // zumpelLevelMaxNum
inline constexpr int kShopItemCount = 12;  // m_nItemPrice, m_cItemPath: the item-shop entries
inline constexpr int kHeartsItem = 10;     // five hearts, also sold by the status bar
inline constexpr int kNameTitleCount = 13;
inline constexpr int kGuestPoses = 4;       // m_szGuestPng: pictures per customer kind
inline constexpr int kCellCodeCount = 9;    // m_szNewPuzzleName: pieces 0..6, two bombs
inline constexpr int kOldPieceImages = 14;  // m_szPuzzleName: per row of two
