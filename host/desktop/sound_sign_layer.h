#pragma once
// The sign the M key shows: a speaker button with sound waves, or crossed
// out, over a caption plate, above the middle of the canvas. It takes no input and
// removes itself after about a second.

#include <memory>

#include "engine/layer.h"

namespace host {

class SoundSignLayer : public engine::Layer {
public:
    static constexpr int kTag = 0x4853;  // the sign in the overlay
    static constexpr float kSeconds = 1;

    static std::unique_ptr<SoundSignLayer> create(bool muted);
    explicit SoundSignLayer(bool muted);
};

}  // namespace host
