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
