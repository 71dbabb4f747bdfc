/*
 * Marks a row as locked by laying two sprites over it, the muted picture first so that the badge
 * is drawn on top.
 */
#include "ui/lock_marks.h"

#include "ui/add_nodes.h"

namespace ui {

namespace {

constexpr const char* kLockBadge = "mission/newmission/lock_badge.png";

}  // namespace

std::string lockedPicture(const std::string& picture) {
    // The last dot counts: "a.b.png" gives "a.b_lock.png", and a name without a dot gets the
    // suffix at its end.
    const std::string::size_type dot = picture.rfind('.');
    if (dot == std::string::npos) return picture + "_lock";
    return picture.substr(0, dot) + "_lock" + picture.substr(dot);
}

void addLockMarks(engine::Node& parent, const std::string& rowPicture, float x, float y, float scale,
                  float badgeX) {
    addSprite(parent, lockedPicture(rowPicture), x, y)->setScale(scale);
    addSprite(parent, kLockBadge, badgeX, y);
}

}  // namespace ui
