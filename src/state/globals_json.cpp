#include "state/globals_json.h"

#include "state/globals.h"

namespace {

nlohmann::json value(int v) { return v; }
nlohmann::json value(bool v) { return v ? 1 : 0; }
nlohmann::json value(unsigned char v) { return static_cast<int>(v); }
nlohmann::json value(const std::string& v) { return v; }

template <typename T, std::size_t N>
nlohmann::json value(const T (&array)[N]) {
    nlohmann::json out = nlohmann::json::array();
    for (const T& element : array) out.push_back(value(element));
    return out;
}

}  // namespace

nlohmann::json globalsToJson() {
    nlohmann::json out = nlohmann::json::object();
#define ZUMPEL_GLOBAL(name) out[#name] = value(name);
    ZUMPEL_GLOBAL(m_nGameFlag)
    ZUMPEL_GLOBAL(m_nNowFlag)
    ZUMPEL_GLOBAL(m_nPreFlag)
    ZUMPEL_GLOBAL(m_nGameVisibleFlag)
    ZUMPEL_GLOBAL(m_nBackKeyVisible)
    ZUMPEL_GLOBAL(m_bExitFlag)
    ZUMPEL_GLOBAL(m_nLevel)
    ZUMPEL_GLOBAL(m_nLevelCnt)
    ZUMPEL_GLOBAL(m_bLevelUp)
    ZUMPEL_GLOBAL(m_nNameTitle)
    ZUMPEL_GLOBAL(m_nMoney)
    ZUMPEL_GLOBAL(m_nBestScore)
    ZUMPEL_GLOBAL(m_nGameShop)
    ZUMPEL_GLOBAL(m_Item01Num)
    ZUMPEL_GLOBAL(m_Item02Num)
    ZUMPEL_GLOBAL(m_savePimoLv)
    ZUMPEL_GLOBAL(m_savePimoLock)
    ZUMPEL_GLOBAL(m_nMissionSuccess)
    ZUMPEL_GLOBAL(m_saveLevel)
    ZUMPEL_GLOBAL(m_saveMoney)
    ZUMPEL_GLOBAL(m_saveBestScore)
    ZUMPEL_GLOBAL(m_saveLevelCnt)
    ZUMPEL_GLOBAL(m_saveShopUp)
    ZUMPEL_GLOBAL(m_saveItem01Num)
    ZUMPEL_GLOBAL(m_saveItem02Num)
    ZUMPEL_GLOBAL(m_saveMissionSuccess)
    ZUMPEL_GLOBAL(m_nHeartNum)
    ZUMPEL_GLOBAL(m_savePreTime)
    ZUMPEL_GLOBAL(m_nHeartFlag)
    ZUMPEL_GLOBAL(m_nHeartTime)
    ZUMPEL_GLOBAL(m_saveTutorialOk)
    ZUMPEL_GLOBAL(m_saveTutoRankOk)
    ZUMPEL_GLOBAL(m_saveTutorial)
    ZUMPEL_GLOBAL(m_nTutoMissionFlag)
    ZUMPEL_GLOBAL(m_nTouchAniFlag)
    ZUMPEL_GLOBAL(m_bTutoGameOpen)
    ZUMPEL_GLOBAL(m_nSelectMission)
    ZUMPEL_GLOBAL(m_nSelectSubMission)
    ZUMPEL_GLOBAL(m_bMissionClear)
    ZUMPEL_GLOBAL(m_nGamePlayFlag)
    ZUMPEL_GLOBAL(m_nPreGamePlayFlag)
    ZUMPEL_GLOBAL(m_nNowScore)
    ZUMPEL_GLOBAL(m_lTime)
    ZUMPEL_GLOBAL(m_lPreTime)
    ZUMPEL_GLOBAL(ex_nPlayTime)
    ZUMPEL_GLOBAL(ex_nDoubleTime)
    ZUMPEL_GLOBAL(m_bDoubleTime)
    ZUMPEL_GLOBAL(m_bDoubleOn)
    ZUMPEL_GLOBAL(m_bDobuleTimeItemSelect)
    ZUMPEL_GLOBAL(m_nDoubleComboSum)
    ZUMPEL_GLOBAL(m_bReadyStart)
    ZUMPEL_GLOBAL(m_nGameEndFlag)
    ZUMPEL_GLOBAL(m_nTimeGageStart)
    ZUMPEL_GLOBAL(m_bContinue)
    ZUMPEL_GLOBAL(m_bItemGuestSpeed)
    ZUMPEL_GLOBAL(m_nEnterGuestNum)
    ZUMPEL_GLOBAL(m_nGuestOkNum)
    ZUMPEL_GLOBAL(m_nGuestOk)
    ZUMPEL_GLOBAL(m_nResultNowScore)
    ZUMPEL_GLOBAL(m_nGainMoney)
    ZUMPEL_GLOBAL(m_nResultBonusScore)
    ZUMPEL_GLOBAL(m_bResultNoHeart)
    ZUMPEL_GLOBAL(m_bTrophyClear)
    ZUMPEL_GLOBAL(m_nTrophyCondition)
    ZUMPEL_GLOBAL(m_saveTrophy)
    ZUMPEL_GLOBAL(m_saveTrophyCondition)
    ZUMPEL_GLOBAL(m_bTrophyNew)
    ZUMPEL_GLOBAL(m_saveTrophyNew)
    ZUMPEL_GLOBAL(m_saveTrophyNewTime)
    ZUMPEL_GLOBAL(m_nNowTrophyNewTime)
    ZUMPEL_GLOBAL(m_bTrophyPopupVisible)
    ZUMPEL_GLOBAL(m_nTrophyImgNum)
    ZUMPEL_GLOBAL(m_bTrophyPopupTouchCheck)
    ZUMPEL_GLOBAL(m_bGoldPurchaseOk)
    ZUMPEL_GLOBAL(m_nGoldPurchaseNum)
    ZUMPEL_GLOBAL(m_bShopUpgrade)
    ZUMPEL_GLOBAL(m_bNoGoldUpgrade)
    ZUMPEL_GLOBAL(m_bItemShopGoldShop)
    ZUMPEL_GLOBAL(ex_cSound)
    ZUMPEL_GLOBAL(ex_cEffectSnd)
    ZUMPEL_GLOBAL(m_bSoundPlay)
    ZUMPEL_GLOBAL(g_strJucename)
    ZUMPEL_GLOBAL(g_strTimename)
    ZUMPEL_GLOBAL(g_strFileName)
    ZUMPEL_GLOBAL(g_strTrophyName)
    ZUMPEL_GLOBAL(g_strTrophyNewName)
#undef ZUMPEL_GLOBAL
    return out;
}
