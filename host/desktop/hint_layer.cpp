#include "host/desktop/hint_layer.h"

#include "engine/actions.h"
#include "engine/sprite.h"

namespace host {

namespace {

constexpr float kFadeInSeconds = 0.4f;
constexpr float kPulseSeconds = 0.6f;
constexpr float kPulseScale = 1.08f;
constexpr std::uint8_t kDimmest = 140;

}  // namespace

std::unique_ptr<HintLayer> HintLayer::create(engine::Vec2 first, engine::Vec2 second) {
    return std::make_unique<HintLayer>(first, second);
}

HintLayer::HintLayer(engine::Vec2 first, engine::Vec2 second) {
    setTag(kTag);
    for (const engine::Vec2 at : {first, second}) {
        auto frame = engine::Sprite::create("host/hint_frame.png");
        frame->setPosition(at);
        frame->setOpacity(0);
        frame->runAction(engine::sequence(
            engine::fadeIn(kFadeInSeconds),
            engine::repeatForever(engine::sequence(
                engine::spawn(engine::scaleTo(kPulseSeconds, kPulseScale),
                              engine::fadeTo(kPulseSeconds, kDimmest)),
                engine::spawn(engine::scaleTo(kPulseSeconds, 1), engine::fadeTo(kPulseSeconds, 255))))));
        addChild(std::move(frame));
    }
}

}  // namespace host
