#pragma once
// The game's banner entrance: in from the right, past the centre line, back
// to it, a wait, then `then` (which hides the banner as a rule).

#include "engine/actions.h"
#include "engine/node.h"

namespace ui {

void slideInBanner(engine::Node& banner, float y, float wait, engine::ActionPtr then);

}  // namespace ui
