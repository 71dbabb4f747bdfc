#pragma once
// The writers of the screen controller's request flags (m_nNowFlag,
// m_nGameVisibleFlag, m_nBackKeyVisible, m_nPreFlag): rules, screens and
// hosts ask for a switch, a back or an overlay only through these, and the
// controller's poll reads and clears them here too. Which screen a request
// leads to is the controller's table (screens/rules/screen_flow_rules.h).

// A switch to screen id.
void requestScreen(int id);
// A switch from a screen whose table leads to one screen whatever is asked
// (the logo, a game's end, the mission tutorial); m_nNowFlag is left as it is.
void requestNextScreen();
void requestBack();

// The overlays (coin shop, trophies, help and information pages) remember
// the screen they were opened from in m_nPreFlag, for their back request.
// An overlay opened from another overlay keeps the first one's return
// screen, so back leads to where the first overlay was opened from; asking
// for the overlay that is already shown does nothing.
void requestCoinShop();
void requestTrophies();
void requestInfoPage(int page);  // help (20) or information (21)

// The host's itemShopGoldShop call-back asks the screen shown for the coin
// shop (m_bItemShopGoldShop): a screen's timer takes the request (returning
// true) and leaves for the coin shop, to come back to itself. The coin shop
// drops it and answers it itself; so does every screen as it is set up, as
// the request was meant for the screen before.
void markCoinShopRequest();
bool takeCoinShopRequest();
bool dropCoinShopRequest();  // true when one was pending

// The controller's side.
bool switchRequested();
bool backRequested();
// Once a request is carried out or dropped: nothing is queued.
void clearScreenRequests();
