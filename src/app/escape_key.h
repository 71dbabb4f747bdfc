#pragma once
// What the desktop's Esc key does: the screen's own back button where it
// has one (in a game the pause button, in the pause box "continue"), else
// the device back key, as on the title and missions screens.

#include <optional>

#include "engine/types.h"

namespace app {

// The design point of the shown, enabled back button that Esc taps now;
// none when Esc acts as the device back key.
std::optional<engine::Vec2> escapeTapPoint();

// A game is on the game screen and not yet over: leaving now loses it.
bool gameInProgress();

}  // namespace app
