#pragma once
// The window's backend: an accelerated SDL renderer (software if none)
// that shows the design canvas as large as fits the window, in its own
// shape, centred between bars of one colour. While it draws in software
// at the canvas size, only what changed is drawn and sent to the window.

#include <SDL.h>

#include "engine/sdl/sdl_graphics.h"

namespace engine::sdl {

class WindowBackend : public SdlGraphics {
public:
    // Takes ownership of the renderer.
    WindowBackend(SDL_Renderer* renderer, Size canvas);
    ~WindowBackend() override;

    // The colour of the bars beside or above the canvas.
    static constexpr SDL_Color kBarColor{28, 22, 38, 255};

    void clear(Color4B color) override;
    // Reads the window back into a PNG.
    bool saveFrame(const std::string& pngPath) override;

protected:
    bool keepsLastFrame() const override;
    void show(const std::vector<SDL_Rect>* areas) override;
};

}  // namespace engine::sdl
