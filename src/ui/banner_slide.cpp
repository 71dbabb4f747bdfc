/*
 * Restarts the banner's entrance from off to the right, whatever it was doing before, and runs the
 * caller's action once the wait is over.
 */
#include "ui/banner_slide.h"

#include <utility>

namespace ui {

namespace {

constexpr float kCx = 240;
constexpr float kInX = kCx + 400;
constexpr float kOvershootX = kCx - 100;

}  // namespace

void slideInBanner(engine::Node& banner, float y, float wait, engine::ActionPtr then) {
    // A slide still in progress would otherwise keep moving the banner against the new one.
    banner.stopAllActions();
    banner.setPosition(kInX, y);
    banner.setVisible(true);
    banner.runAction(engine::sequence(engine::moveTo(0.3f, {kOvershootX, y}), engine::moveTo(0.1f, {kCx, y}),
                                      engine::delayTime(wait), std::move(then)));
}

}  // namespace ui
