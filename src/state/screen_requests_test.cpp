/*
 * Checks the request functions through the globals they write, starting each test from initZumpel.
 * No controller runs here, so the tests set m_nGameFlag by hand to play the part of a completed
 * switch.
 */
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

    // Pretends the switch to 14 was carried out; the idle flag then shows whether the next call
    // requests anything.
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

    // Screen 11 is no overlay, so the remembered 10 must now give way to 11.
    m_nGameFlag = 11;
    requestInfoPage(21);
    EXPECT_EQ(m_nNowFlag, 21);
    EXPECT_EQ(m_nPreFlag, 11);
    m_nGameFlag = 4;
    requestCoinShop();
    EXPECT_EQ(m_nPreFlag, 4);
}

// The host's goldShop call-back uses requestCoinShop on whatever screen is
// shown: on an overlay the return screen of the first overlay stays.
TEST(ScreenRequests, NoOverlayIsEverRecordedAsAReturnScreen) {
    for (int overlay : {5, 14, 20, 21}) {
        initZumpel();
        // A return screen set beforehand, so that any overwrite by the requests below shows up.
        m_nPreFlag = kScreenItemShop;
        m_nGameFlag = overlay;
        // m_nGameFlag stays on the same overlay for all four calls; the one naming that overlay
        // returns early, and the others must leave m_nPreFlag alone.
        requestCoinShop();
        requestTrophies();
        requestInfoPage(kScreenHelp);
        requestInfoPage(kScreenInformation);
        EXPECT_EQ(m_nPreFlag, kScreenItemShop) << overlay;
    }
}

TEST(ScreenRequests, TheCoinShopRequestOfTheHostIsTakenOnce) {
    initZumpel();
    m_nGameFlag = kScreenMissions;
    // With nothing marked, the call must not request a switch either.
    EXPECT_FALSE(takeCoinShopRequest());
    EXPECT_EQ(m_nGameVisibleFlag, kSwitchIdle);
    markCoinShopRequest();
    EXPECT_TRUE(takeCoinShopRequest());
    EXPECT_FALSE(m_bItemShopGoldShop);
    EXPECT_EQ(m_nNowFlag, kScreenCoinShop);
    EXPECT_EQ(m_nGameVisibleFlag, kSwitchPending);
    EXPECT_EQ(m_nPreFlag, kScreenMissions);
    EXPECT_FALSE(takeCoinShopRequest());

    markCoinShopRequest();
    EXPECT_TRUE(dropCoinShopRequest());
    EXPECT_FALSE(dropCoinShopRequest());
}

TEST(ScreenRequests, TheControllerSeesAndClearsBothRequests) {
    initZumpel();
    EXPECT_FALSE(switchRequested());
    EXPECT_FALSE(backRequested());
    // A target set by hand, to show that neither requestNextScreen nor requestBack changes
    // m_nNowFlag.
    m_nNowFlag = kScreenTrophies;
    requestNextScreen();
    requestBack();
    EXPECT_TRUE(switchRequested());
    EXPECT_TRUE(backRequested());
    EXPECT_EQ(m_nNowFlag, kScreenTrophies);
    clearScreenRequests();
    EXPECT_FALSE(switchRequested());
    EXPECT_FALSE(backRequested());
    EXPECT_EQ(m_nGameVisibleFlag, kSwitchIdle);
    EXPECT_EQ(m_nBackKeyVisible, kBackIdle);
}

}  // namespace
