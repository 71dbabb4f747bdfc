#pragma once
// What the window keeps from one launch to the next: mute, full screen, its
// size and place, and the settings panel's choices, as "key=value" lines in
// a small file of the user's config directory. A missing or malformed file
// gives the defaults.

#include <string>

#include "engine/sdl/window.h"

namespace app {

struct WindowSettings {
    bool muted = false;
    bool fullscreen = false;
    engine::sdl::WindowPlace place;  // size 0 x 0 and no position: the window's own default
    bool music = true;               // the game's ex_cSound
    bool effects = true;             // the game's ex_cEffectSnd
    bool hint = true;                // a hint after a while without a move
    std::string language;            // a shipped language; empty: the locale's
    bool announced = false;          // the toast that names the settings key was shown
};

// $XDG_CONFIG_HOME/zumpel/window.conf, else ~/.config/zumpel/window.conf;
// empty when neither variable names an absolute directory.
std::string windowSettingsPath();

// The settings in path. A missing file or any line not understood gives
// the defaults, and problem says why (empty when the file was read whole).
WindowSettings readWindowSettings(const std::string& path, std::string& problem);

// Writes the settings (the directory made if need be, the file replaced
// whole); false with problem telling why.
bool writeWindowSettings(const std::string& path, const WindowSettings& settings, std::string& problem);

}  // namespace app
