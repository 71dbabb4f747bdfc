#pragma once
// The window's backend: an accelerated SDL renderer (software if none),
// scaled each frame so that the design canvas fills the window.

#include <SDL.h>

#include "engine/sdl/sdl_graphics.h"

namespace engine::sdl {

class WindowBackend : public SdlGraphics {
public:
    // Takes ownership of the renderer.
    WindowBackend(SDL_Renderer* renderer, Size canvas);
    ~WindowBackend() override;

    void beginFrame() override;
    void endFrame() override;
    // Reads the window back into a PNG.
    bool saveFrame(const std::string& pngPath) override;
};

}  // namespace engine::sdl
