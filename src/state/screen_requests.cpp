/*
 * Turns requests for a screen change into writes of a few shared globals, which a poll reads and
 * then clears. Requests do not queue up: a later one overwrites the target of an earlier one.
 */
#include "state/screen_requests.h"

#include "state/game_ids.h"
#include "state/globals.h"

namespace {

bool isOverlay(int screen) {
    return screen == kScreenCoinShop || screen == kScreenTrophies || screen == kScreenHelp ||
           screen == kScreenInformation;
}

void requestOverlay(int overlay) {
    if (m_nGameFlag == overlay) return;
    // On an overlay m_nPreFlag already holds the return screen; overwriting it would make back
    // lead to an overlay.
    if (!isOverlay(m_nGameFlag)) m_nPreFlag = m_nGameFlag;
    requestScreen(overlay);
}

}  // namespace

void requestScreen(int id) {
    m_nNowFlag = id;
    m_nGameVisibleFlag = kSwitchPending;
}

void requestNextScreen() { m_nGameVisibleFlag = kSwitchPending; }

void requestBack() { m_nBackKeyVisible = kBackPending; }

void requestCoinShop() { requestOverlay(kScreenCoinShop); }

void requestTrophies() { requestOverlay(kScreenTrophies); }

void requestInfoPage(int page) { requestOverlay(page); }

void markCoinShopRequest() { m_bItemShopGoldShop = true; }

bool takeCoinShopRequest() {
    // Dropping clears the mark first, so one mark gives at most one switch.
    if (!dropCoinShopRequest()) return false;
    requestCoinShop();
    return true;
}

bool dropCoinShopRequest() {
    const bool pending = m_bItemShopGoldShop;
    m_bItemShopGoldShop = false;
    return pending;
}

bool switchRequested() { return m_nGameVisibleFlag == kSwitchPending; }

bool backRequested() { return m_nBackKeyVisible == kBackPending; }

void clearScreenRequests() {
    m_nGameVisibleFlag = kSwitchIdle;
    m_nBackKeyVisible = kBackIdle;
}
