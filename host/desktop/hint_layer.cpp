#include "host/desktop/hint_layer.h"

#include "engine/actions.h"
#include "engine/sprite.h"

namespace host {

namespace {

// It fades in and then stands still: a game waiting for a move stays a
// frame that draws nothing new.
constexpr float kFadeInSeconds = 0.5f;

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
        frame->runAction(engine::fadeIn(kFadeInSeconds));
        addChild(std::move(frame));
    }
}

}  // namespace host
