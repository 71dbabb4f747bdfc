#include "state/screen_requests.h"

#include <gtest/gtest.h>

#include "state/game_ids.h"
#include "state/globals.h"

namespace {

TEST(ScreenRequests, OverlayButtonsKeepTheFirstReturnScreen) {
    initZumpel();
    m_nGameFlag = 10;
    requestTrophies();
    EXPECT_EQ(m_nNowFlag, 14);
    EXPECT_EQ(m_nPreFlag, 10);
    EXPECT_EQ(m_nGameVisibleFlag, kSwitchPending);

    m_nGameFlag = 14;
    m_nGameVisibleFlag = kSwitchIdle;
    requestTrophies();  // already there
    EXPECT_EQ(m_nGameVisibleFlag, kSwitchIdle);
    requestCoinShop();
    EXPECT_EQ(m_nNowFlag, 5);
    EXPECT_EQ(m_nPreFlag, 10);

    m_nGameFlag = 5;
    m_nGameVisibleFlag = kSwitchIdle;
    requestCoinShop();  // already there
    EXPECT_EQ(m_nGameVisibleFlag, kSwitchIdle);
    requestInfoPage(20);
    EXPECT_EQ(m_nNowFlag, 20);
    EXPECT_EQ(m_nPreFlag, 10);
    requestTrophies();
    EXPECT_EQ(m_nPreFlag, 10);

    m_nGameFlag = 11;
    requestInfoPage(21);
    EXPECT_EQ(m_nNowFlag, 21);
    EXPECT_EQ(m_nPreFlag, 11);
    m_nGameFlag = 4;
    requestCoinShop();
    EXPECT_EQ(m_nPreFlag, 4);
}

}  // namespace

TEST(ScreenRequests, TheCoinShopRequestOfTheHostIsTakenOnce) {
    initZumpel();
    m_nGameFlag = kScreenMissions;
    EXPECT_FALSE(takeCoinShopRequest());
    EXPECT_EQ(m_nGameVisibleFlag, kSwitchIdle);
    m_bItemShopGoldShop = true;
    EXPECT_TRUE(takeCoinShopRequest());
    EXPECT_FALSE(m_bItemShopGoldShop);
    EXPECT_EQ(m_nNowFlag, kScreenCoinShop);
    EXPECT_EQ(m_nGameVisibleFlag, kSwitchPending);
    EXPECT_EQ(m_nPreFlag, kScreenMissions);
    EXPECT_FALSE(takeCoinShopRequest());
}
