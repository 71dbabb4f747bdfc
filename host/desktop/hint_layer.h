#pragma once
// The hint when stuck: a soft frame fading in round each of the two pieces
// an exchange would match, over the board. It takes no input, so the next
// touch reaches the game (and the window takes the hint away).

#include <memory>

#include "engine/layer.h"

namespace host {

class HintLayer : public engine::Layer {
public:
    static constexpr int kTag = 0x4849;  // the hint in the overlay

    // Centres of the two pieces, in design points.
    static std::unique_ptr<HintLayer> create(engine::Vec2 first, engine::Vec2 second);
    HintLayer(engine::Vec2 first, engine::Vec2 second);
};

}  // namespace host
