#pragma once
// A canvas of the design size drawn by one of SDL's GPU renderers (the one
// SDL_RENDER_DRIVER names, such as opengles2, the renderer of a phone), on
// a hidden window into a target texture, so that a headless run can make
// its pictures through it and compare them with the software canvas's.

#include <SDL.h>

#include <optional>
#include <string>

#include "engine/types.h"

namespace engine::sdl {

class GpuCanvas {
public:
    // The GPU renderer SDL_RENDER_DRIVER asks for; none when it is unset or
    // names the software renderer.
    static std::optional<std::string> requestedDriver();

    GpuCanvas(const std::string& driver, Size canvas);
    ~GpuCanvas();
    GpuCanvas(const GpuCanvas&) = delete;
    GpuCanvas& operator=(const GpuCanvas&) = delete;

    // Null when the renderer asked for cannot draw here (logged once).
    SDL_Renderer* renderer() const { return m_renderer; }
    // The canvas's pixels, top row first, RGBA32; null on failure.
    SDL_Surface* readPixels() const;

private:
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Texture* m_target = nullptr;
    bool m_videoStarted = false;
    int m_width = 0;
    int m_height = 0;
};

}  // namespace engine::sdl
