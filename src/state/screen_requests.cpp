#include "state/screen_requests.h"

#include "state/game_ids.h"
#include "state/globals.h"

void requestScreen(int id) {
    m_nNowFlag = id;
    m_nGameVisibleFlag = kSwitchPending;
}

void requestBack() { m_nBackKeyVisible = kBackPending; }

void requestCoinShop() {
    if (m_nGameFlag == kScreenCoinShop) return;
    if (m_nGameFlag != kScreenTrophies) m_nPreFlag = m_nGameFlag;
    requestScreen(kScreenCoinShop);
}

void requestTrophies() {
    if (m_nGameFlag == kScreenTrophies) return;
    if (m_nGameFlag != kScreenCoinShop) m_nPreFlag = m_nGameFlag;
    requestScreen(kScreenTrophies);
}

void requestInfoPage(int page) {
    if (m_nGameFlag != kScreenCoinShop && m_nGameFlag != kScreenTrophies) m_nPreFlag = m_nGameFlag;
    requestScreen(page);
}

bool takeCoinShopRequest() {
    if (!m_bItemShopGoldShop) return false;
    m_bItemShopGoldShop = false;
    m_nPreFlag = m_nGameFlag;
    requestScreen(kScreenCoinShop);
    return true;
}
