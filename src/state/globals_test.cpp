#include "state/globals.h"

#include <gtest/gtest.h>

#include "state/game_ids.h"
#include "state/globals_json.h"

TEST(Globals, FreshStateHasTheStartValues) {
    m_nHeartNum = 0;
    m_nMoney = 123;
    m_bSoundPlay[3] = true;
    g_strFileName = "/tmp/x";
    initZumpel();
    EXPECT_EQ(m_nHeartNum, 10);
    EXPECT_EQ(m_nMoney, 0);
    EXPECT_EQ(m_nLevel, 0);
    EXPECT_EQ(m_Item01Num, 2);
    EXPECT_EQ(m_Item02Num, 2);
    EXPECT_EQ(m_saveItem01Num, 2);
    EXPECT_EQ(m_saveItem02Num, 2);
    EXPECT_EQ(m_nBackKeyVisible, kBackIdle);
    EXPECT_EQ(m_nGamePlayFlag, phase::kPlay);
    EXPECT_EQ(ex_nPlayTime, 60);
    EXPECT_EQ(ex_cSound, 1);
    EXPECT_EQ(ex_cEffectSnd, 1);
    EXPECT_FALSE(m_bSoundPlay[3]);
    EXPECT_TRUE(g_strFileName.empty());
}

TEST(Globals, JsonHoldsEveryGlobalByName) {
    initZumpel();
    m_nMissionSuccess[4] = true;
    const nlohmann::json j = globalsToJson();
    EXPECT_EQ(j.at("m_nHeartNum"), 10);
    EXPECT_EQ(j.at("m_nMissionSuccess").size(), 25u);
    EXPECT_EQ(j.at("m_nMissionSuccess")[4], 1);
    EXPECT_EQ(j.at("m_savePimoLock").size(), 8u);
    EXPECT_EQ(j.at("ex_cSound"), 1);
    EXPECT_EQ(j.at("g_strTrophyNewName"), "");
}
