#include "state/globals.h"

#include <algorithm>
#include <iterator>

#include "state/game_ids.h"
#include "state/save_layout.h"

int m_nGameFlag;
int m_nNowFlag;
int m_nPreFlag;
int m_nGameVisibleFlag;
int m_nBackKeyVisible;
bool m_bExitFlag;

int m_nLevel;
int m_nLevelCnt;
bool m_bLevelUp;
int m_nNameTitle;
int m_nMoney;
int m_nBestScore;
int m_nGameShop;
int m_Item01Num;
int m_Item02Num;
int m_savePimoLv[kPieceKindCount];
int m_savePimoLock[kShopLockSlots];
bool m_nMissionSuccess[kMissionSlots];
int m_saveLevel;
int m_saveMoney;
int m_saveBestScore;
int m_saveLevelCnt;
int m_saveShopUp;
int m_saveItem01Num;
int m_saveItem02Num;
int m_saveMissionSuccess[kMissionSlots];

int m_nHeartNum;
int m_savePreTime;
bool m_nHeartFlag;
int m_nHeartTime;

int m_saveTutorialOk;
int m_saveTutoRankOk;
int m_saveTutorial;
int m_nTutoMissionFlag;
int m_nTouchAniFlag;
bool m_bTutoGameOpen;

int m_nSelectMission;
int m_nSelectSubMission;
bool m_bMissionClear;

int m_nGamePlayFlag;
int m_nPreGamePlayFlag;
int m_nNowScore;
int m_lTime;
int m_lPreTime;
int ex_nPlayTime;
int ex_nDoubleTime;
bool m_bDoubleTime;
bool m_bDoubleOn;
bool m_bDobuleTimeItemSelect;
int m_nDoubleComboSum;
bool m_bReadyStart;
int m_nGameEndFlag;
bool m_nTimeGageStart;
bool m_bContinue;
bool m_bItemGuestSpeed;

int m_nEnterGuestNum;
int m_nGuestOkNum;
int m_nGuestOk[kGuestKinds];

int m_nResultNowScore;
int m_nGainMoney;
int m_nResultBonusScore;
bool m_bResultNoHeart;

bool m_bTrophyClear[kTrophyCount];
int m_nTrophyCondition[kTrophyCount];
int m_saveTrophy[kTrophyCount];
int m_saveTrophyCondition[kTrophyCount];
bool m_bTrophyNew[kTrophyCount];
int m_saveTrophyNew[kTrophyCount];
int m_saveTrophyNewTime[kTrophyCount];
int m_nNowTrophyNewTime;
bool m_bTrophyPopupVisible;
int m_nTrophyImgNum;
bool m_bTrophyPopupTouchCheck;

bool m_bGoldPurchaseOk;
int m_nGoldPurchaseNum;
bool m_bShopUpgrade;
bool m_bNoGoldUpgrade;
bool m_bItemShopGoldShop;

unsigned char ex_cSound;
unsigned char ex_cEffectSnd;
bool m_bSoundPlay[kMusicSlots];

std::string g_strJucename;
std::string g_strTimename;
std::string g_strFileName;
std::string g_strTrophyName;
std::string g_strTrophyNewName;

namespace {

template <typename T, std::size_t N>
void fill(T (&array)[N], T value) {
    std::fill(std::begin(array), std::end(array), value);
}

}  // namespace

void initZumpel() {
    m_nGameFlag = 0;
    m_nNowFlag = 0;
    m_nPreFlag = 0;
    m_nGameVisibleFlag = kSwitchIdle;
    m_nBackKeyVisible = kBackIdle;
    m_bExitFlag = false;

    m_nLevel = 0;
    m_nLevelCnt = 0;
    m_bLevelUp = false;
    m_nNameTitle = 0;
    m_nMoney = 0;
    m_nBestScore = 0;
    m_nGameShop = 0;
    m_Item01Num = 2;
    m_Item02Num = 2;
    fill(m_savePimoLv, 0);
    fill(m_savePimoLock, 0);
    fill(m_nMissionSuccess, false);

    m_nHeartNum = 10;
    m_savePreTime = 0;
    m_nHeartFlag = false;
    m_nHeartTime = 0;

    m_saveTutorialOk = 0;
    m_saveTutoRankOk = 0;
    m_saveTutorial = 0;
    m_nTutoMissionFlag = 0;
    m_nTouchAniFlag = 0;
    m_bTutoGameOpen = false;

    m_nSelectMission = 0;
    m_nSelectSubMission = 0;
    m_bMissionClear = false;

    m_nGamePlayFlag = phase::kPlay;
    m_nPreGamePlayFlag = phase::kOver;
    m_nNowScore = 0;
    m_lTime = 0;
    m_lPreTime = 0;
    ex_nPlayTime = 60;
    ex_nDoubleTime = 0;
    m_bDoubleTime = false;
    m_bDoubleOn = false;
    m_bDobuleTimeItemSelect = false;
    m_nDoubleComboSum = 0;
    m_bReadyStart = false;
    m_nGameEndFlag = end_stage::kNone;
    m_nTimeGageStart = false;
    m_bContinue = false;
    m_bItemGuestSpeed = false;

    m_nEnterGuestNum = 0;
    m_nGuestOkNum = 0;
    fill(m_nGuestOk, 0);

    m_nResultNowScore = 0;
    m_nGainMoney = 0;
    m_nResultBonusScore = 0;
    m_bResultNoHeart = false;

    fill(m_bTrophyClear, false);
    fill(m_nTrophyCondition, 0);
    fill(m_saveTrophyCondition, 0);
    fill(m_bTrophyNew, false);
    fill(m_saveTrophyNew, 0);
    fill(m_saveTrophyNewTime, 0);
    m_nNowTrophyNewTime = 0;
    m_bTrophyPopupVisible = false;
    m_nTrophyImgNum = 0;
    m_bTrophyPopupTouchCheck = false;

    m_bGoldPurchaseOk = false;
    m_nGoldPurchaseNum = 0;
    m_bShopUpgrade = false;
    m_bNoGoldUpgrade = false;
    m_bItemShopGoldShop = false;

    ex_cSound = 1;
    ex_cEffectSnd = 1;
    fill(m_bSoundPlay, false);

    g_strJucename.clear();
    g_strTimename.clear();
    g_strFileName.clear();
    g_strTrophyName.clear();
    g_strTrophyNewName.clear();

    // The mirrors start as copies of the working values, as a write makes them.
    kProgressFile.refreshMirrors();
    kTrophyFile.refreshMirrors();
}
