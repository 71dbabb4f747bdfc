#pragma once
// A short message of the desktop host near the bottom of the canvas. It
// takes no input, so a second back press reaches the game while the exit
// hint is up, and it removes itself after its time.

#include <memory>
#include <string>

#include "engine/layer.h"

namespace host {

class ToastLayer : public engine::Layer {
public:
    static constexpr int kTag = 0x4854;  // the host's toast in the overlay
    static constexpr float kSeconds = 2;

    static std::unique_ptr<ToastLayer> create(const std::string& text, float seconds = kSeconds);
    ToastLayer(const std::string& text, float seconds);
};

}  // namespace host
