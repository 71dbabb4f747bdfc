/*
 * Shows a message box that goes away by itself, and supplies the timed fade that other layers can
 * use too. The constructor builds the box and starts the timer, whose callback runs the fade and
 * the removal.
 */
#include "host/desktop/toast_layer.h"

#include "engine/actions.h"
#include "engine/label.h"
#include "engine/sprite.h"

namespace host {

namespace {

// The toast picture is 420 x 80, centred low on the canvas.
constexpr engine::Vec2 kCentre{240, 140};
// Leaves 20 on each side of the 420 wide picture.
constexpr float kTextWidth = 380;
constexpr float kFadeSeconds = 0.3f;
constexpr float kTextSize = 20;

}  // namespace

std::unique_ptr<ToastLayer> ToastLayer::create(const std::string& text, float seconds) {
    return std::make_unique<ToastLayer>(text, seconds);
}

ToastLayer::ToastLayer(const std::string& text, float seconds) : m_text(text) {
    setTag(kTag);
    auto box = engine::Sprite::create("host/toast.png");
    box->setPosition(kCentre);
    const engine::Size size = box->contentSize();
    auto label = engine::Label::create(text, "", kTextSize, {kTextWidth, 0}, engine::TextAlignment::Center);
    label->setPosition(size.width / 2, size.height / 2);
    box->addChild(std::move(label));
    addChild(std::move(box));
    fadeAwayAfter(*this, seconds, kFadeSeconds);
}

void fadeAwayAfter(engine::Node& node, float seconds, float fadeSeconds) {
    // A toast of 2 s waits 1.7 s before its 0.3 s fade. Keep seconds above fadeSeconds, or the
    // interval is zero or negative.
    node.schedule("host.fadeAway", seconds - fadeSeconds, [&node, fadeSeconds](float) {
        node.unschedule("host.fadeAway");
        node.runAction(engine::sequence(engine::fadeOut(fadeSeconds), engine::removeSelf()));
    });
}

}  // namespace host
