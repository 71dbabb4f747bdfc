/*
 * Creates an SDL renderer by driver name on a hidden window and aims it at a texture of the canvas
 * size, which readPixels copies back to memory. Each stage of the constructor runs only if the one
 * before it worked. A failure leaves m_renderer null, which readPixels and the destructor check,
 * while a window or video subsystem already started stays recorded for the destructor to undo.
 */
#include "engine/sdl/gpu_canvas.h"

#include "engine/log.h"

namespace engine::sdl {

std::optional<std::string> GpuCanvas::requestedDriver() {
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    // The comparison ignores case, so "Software" also means no GPU renderer.
    if (driver == nullptr || *driver == '\0' || SDL_strcasecmp(driver, "software") == 0) return std::nullopt;
    return std::string(driver);
}

GpuCanvas::GpuCanvas(const std::string& driver, Size canvas)
    : m_width(static_cast<int>(canvas.width)), m_height(static_cast<int>(canvas.height)) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log("headless: no display for the %s renderer: %s", driver.c_str(), SDL_GetError());
        return;
    }
    m_videoStarted = true;
    m_window = SDL_CreateWindow("zumpel", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, m_width, m_height,
                                SDL_WINDOW_HIDDEN);
    // Stays -1 when no driver matches. SDL_CreateRenderer would take -1 as leave to pick any
    // driver, hence the index check before the call.
    int index = -1;
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info{};
        // An exact match, case included: "OpenGL" does not find the driver listed as "opengl".
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && driver == info.name) index = i;
    }
    if (m_window != nullptr && index >= 0)
        m_renderer = SDL_CreateRenderer(m_window, index, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (m_renderer != nullptr)
        m_target = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, m_width,
                                     m_height);
    // Every frame draws into the target, never into the hidden window.
    if (m_target == nullptr || SDL_SetRenderTarget(m_renderer, m_target) != 0) {
        log("headless: cannot draw through the %s renderer: %s", driver.c_str(),
            index < 0 ? "SDL has no such renderer" : SDL_GetError());
        // This frees the target texture too, so m_target is only cleared below and must not be
        // destroyed again.
        if (m_renderer != nullptr) SDL_DestroyRenderer(m_renderer);
        m_renderer = nullptr;
        m_target = nullptr;
        return;
    }
    log("headless: drawing through the %s renderer", driver.c_str());
}

GpuCanvas::~GpuCanvas() {
    // The target texture goes with its renderer.
    if (m_renderer != nullptr) SDL_DestroyRenderer(m_renderer);
    if (m_window != nullptr) SDL_DestroyWindow(m_window);
    // SDL counts the starts of a subsystem, so only a start that succeeded may be paired with a
    // quit.
    if (m_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SDL_Surface* GpuCanvas::readPixels() const {
    if (m_renderer == nullptr) return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, m_width, m_height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return nullptr;
    // Reads the current render target, which the constructor left at m_target; the null rectangle
    // means all of it.
    if (SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) != 0) {
        log("headless: cannot read the GPU canvas: %s", SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

}  // namespace engine::sdl
