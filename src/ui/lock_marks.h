#pragma once
// How a locked row looks: its picture muted (the pack's "<name>_lock.png"
// beside "<name>.png") over the row, and the padlock badge on it.

#include <string>

#include "engine/node.h"
#include "engine/sprite.h"

namespace ui {

// The muted picture of a row picture: "a/b.png" -> "a/b_lock.png".
std::string lockedPicture(const std::string& picture);

// Adds the muted row centred on (x, y) at `scale`, then the badge at (badgeX, y).
void addLockMarks(engine::Node& parent, const std::string& rowPicture, float x, float y, float scale,
                  float badgeX);

}  // namespace ui
