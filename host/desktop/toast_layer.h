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
    const std::string& text() const { return m_text; }

private:
    std::string m_text;
};

// Stands still for `seconds` less the fade, then fades out and removes
// itself. The wait is a timer, not a delay action: an action keeps the
// window stepping every frame, a timer lets it sleep until the fade.
void fadeAwayAfter(engine::Node& node, float seconds, float fadeSeconds);

}  // namespace host
