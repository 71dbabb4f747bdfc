#pragma once
// While one of the host's dialogs is up during a game the game waits
// paused, and its pause box stays hidden behind the dialog, so that one
// dialog shows at a time; when the dialog goes the pause box is back.

#include <functional>

#include "engine/types.h"

namespace app {

// Pauses a game in progress by tapping its pause button (through `tap`,
// as the player would, so a recording holds it) and hides the pause box.
void pauseBehindHostDialog(const std::function<void(engine::Vec2)>& tap);
void showPauseBoxAgain();

}  // namespace app
