/*
 * Sets up an SDL software renderer on a surface in memory and hands it to SdlGraphics, which does
 * the drawing. endFrame() flushes the batched commands into that surface, and saveFrame() and
 * pixel() then read it directly, so both depend on the frame having been ended. If the canvas
 * cannot be created, no renderer is attached.
 */
#include "engine/sdl/headless_backend.h"

#include <SDL_image.h>

#include "engine/log.h"

namespace engine::sdl {

HeadlessBackend::HeadlessBackend(Size canvas) : SdlGraphics(canvas) {
    // Software drawing into memory: nothing here asks SDL for a video driver.
    m_surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(canvas.width),
                                               static_cast<int>(canvas.height), 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = m_surface != nullptr ? SDL_CreateSoftwareRenderer(m_surface) : nullptr;
    if (renderer == nullptr) {
        log("headless: cannot create the software canvas: %s", SDL_GetError());
        return;
    }
    attach(renderer);
}

HeadlessBackend::~HeadlessBackend() {
    SDL_Renderer* renderer = sdlRenderer();
    detach();
    // The renderer draws into m_surface, so it goes before the surface is freed.
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (m_surface != nullptr) SDL_FreeSurface(m_surface);
}

Uint32 HeadlessBackend::memoryCanvasFormat() const {
    return m_surface != nullptr ? m_surface->format->format : Uint32{SDL_PIXELFORMAT_UNKNOWN};
}

void HeadlessBackend::endFrame() {
    // Drawing commands are batched; flush them into the surface.
    if (SDL_Renderer* renderer = sdlRenderer()) SDL_RenderFlush(renderer);
}

bool HeadlessBackend::saveFrame(const std::string& pngPath) {
    if (m_surface == nullptr) return false;
    if (IMG_SavePNG(m_surface, pngPath.c_str()) != 0) {
        log("headless: cannot write %s: %s", pngPath.c_str(), IMG_GetError());
        return false;
    }
    return true;
}

Color4B HeadlessBackend::pixel(Vec2 designPoint) const {
    if (m_surface == nullptr) return Color4B{};
    const int x = static_cast<int>(designPoint.x);
    // Rows count from the top, design points from the bottom: on a canvas 800 high, y = 0 is row
    // 799.
    const int y = m_surface->h - 1 - static_cast<int>(designPoint.y);
    if (x < 0 || y < 0 || x >= m_surface->w || y >= m_surface->h) return Color4B{};
    // The pitch is the length of a row in bytes and may include padding, so it is used instead of
    // width times 4.
    const auto* row = static_cast<const std::uint8_t*>(m_surface->pixels) + y * m_surface->pitch;
    Uint32 value = 0;
    SDL_memcpy(&value, row + x * 4, sizeof value);
    Color4B color;
    SDL_GetRGBA(value, m_surface->format, &color.r, &color.g, &color.b, &color.a);
    return color;
}

}  // namespace engine::sdl
