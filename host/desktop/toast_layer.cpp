#include "host/desktop/toast_layer.h"

#include "engine/actions.h"
#include "engine/label.h"

namespace host {

namespace {

constexpr engine::Color4B kFill{30, 30, 30, 220};
constexpr engine::Rect kBox{30, 100, 420, 80};
constexpr float kFadeSeconds = 0.3f;
constexpr float kTextSize = 20;

}  // namespace

std::unique_ptr<ToastLayer> ToastLayer::create(const std::string& text) {
    return std::make_unique<ToastLayer>(text);
}

ToastLayer::ToastLayer(const std::string& text) {
    setTag(kTag);
    auto box = engine::LayerColor::create(kFill, kBox.width, kBox.height);
    box->setPosition(kBox.x, kBox.y);
    auto label =
        engine::Label::create(text, "", kTextSize, {kBox.width - 40, 0}, engine::TextAlignment::Center);
    label->setPosition(kBox.width / 2, kBox.height / 2);
    box->addChild(std::move(label));
    addChild(std::move(box));
    runAction(engine::sequence(engine::delayTime(kSeconds - kFadeSeconds), engine::fadeOut(kFadeSeconds),
                               engine::removeSelf()));
}

}  // namespace host
