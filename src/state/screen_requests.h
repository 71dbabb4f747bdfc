#pragma once
// The writers of the screen controller's request flags. Rules, screens and
// hosts ask for a switch or a back only through these; the controller's poll
// carries the request out (screens/rules/screen_flow_rules.h).

// Requests that screens make.
void requestScreen(int id);  // m_nNowFlag = id, then m_nGameVisibleFlag = 1
void requestBack();          // m_nBackKeyVisible = 2

// The overlay buttons of the status bar and the menu bar. An overlay opened
// from another overlay keeps the first one's return screen, so back leads
// to where the first overlay was opened from.
void requestCoinShop();          // nothing on the coin shop itself
void requestTrophies();          // nothing on the trophies screen itself
void requestInfoPage(int page);  // help (20) or information (21)

// The host's itemShopGoldShop call-back asks the screen shown for the coin
// shop: a screen's timer takes the request (returning true) and leaves for
// the coin shop, to come back to itself.
bool takeCoinShopRequest();
