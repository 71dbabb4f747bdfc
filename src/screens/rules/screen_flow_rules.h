#pragma once
// The switch and back tables of the screen controller: which screen a
// pending request leaves for. The controller applies the result.

#include <optional>

enum class MusicChange {
    kNone,
    kStop,
    kTitleMusic,         // start music 0 without stopping first
    kRestartTitleMusic,  // stop, then start music 0
};

struct ScreenSwitch {
    int hide = 0;    // the screen left
    int target = 0;  // the screen entered (becomes m_nGameFlag)
    MusicChange music = MusicChange::kNone;
};

// A switch request (m_nNowFlag) from the current screen; nullopt when the
// table drops it. Reads m_nNowFlag, m_saveTutorialOk and m_nSelectMission.
std::optional<ScreenSwitch> switchFor(int current);

// A back request from the current screen; nullopt when ignored. Reads
// m_nSelectMission and m_nPreFlag.
std::optional<ScreenSwitch> backFor(int current);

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
