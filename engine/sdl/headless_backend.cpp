/*
 * Gives SdlGraphics a canvas in memory or on a GPU and hands its pixels back as a PNG, a surface
 * or single colours. The constructor settles the mode for good: with m_gpu set, drawing goes
 * through that canvas and m_surface stays null; otherwise a software renderer draws into
 * m_surface, which wraps m_pixels. saveFrame and pixel work the same in both modes, because
 * lastFrame returns a surface they must free either way.
 */
#include "engine/sdl/headless_backend.h"

#include <SDL_image.h>

#include <cstdlib>

#include "engine/log.h"

namespace engine::sdl {

HeadlessBackend::HeadlessBackend(Size canvas) : SdlGraphics(canvas) {
    if (const std::optional<std::string> driver = GpuCanvas::requestedDriver()) {
        m_gpu = std::make_unique<GpuCanvas>(*driver, canvas);
        if (m_gpu->renderer() != nullptr) attach(m_gpu->renderer());
        // Returns even when the GPU canvas failed: there is no fall back to software, and
        // lastFrame then gives null.
        return;
    }
    // Software drawing into memory: nothing here asks SDL for a video driver.
    // The pixels come zeroed from calloc, which maps fresh pages for a canvas
    // this size: a run that never draws a frame never touches them.
    const int width = static_cast<int>(canvas.width);
    const int height = static_cast<int>(canvas.height);
    m_pixels = std::calloc(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 4);
    if (m_pixels == nullptr) {
        // calloc sets no SDL error, so this gives the log line below its reason.
        SDL_OutOfMemory();
    } else {
        // SDL neither copies nor owns this buffer. Rows follow each other without padding: a width
        // of 640 gives a pitch of 2560 bytes.
        m_surface = SDL_CreateRGBSurfaceWithFormatFrom(m_pixels, width, height, 32, width * 4,
                                                       SDL_PIXELFORMAT_RGBA32);
    }
    SDL_Renderer* renderer = m_surface != nullptr ? SDL_CreateSoftwareRenderer(m_surface) : nullptr;
    if (renderer == nullptr) {
        log("headless: cannot create the software canvas: %s", SDL_GetError());
        return;
    }
    attach(renderer);
}

HeadlessBackend::~HeadlessBackend() {
    // Fetched first because detach clears it, while detach must run before the renderer dies, as
    // it drops textures made by it.
    SDL_Renderer* renderer = sdlRenderer();
    detach();
    // A GPU renderer belongs to m_gpu. The software one goes before the surface it draws into, and
    // the surface before its pixels.
    if (m_gpu == nullptr && renderer != nullptr) SDL_DestroyRenderer(renderer);
    m_gpu.reset();
    if (m_surface != nullptr) SDL_FreeSurface(m_surface);
    std::free(m_pixels);
}

Uint32 HeadlessBackend::memoryCanvasFormat() const {
    // With a GPU canvas the format is unknown, which makes the base class blend with plain fills
    // instead of strips.
    return m_surface != nullptr ? m_surface->format->format : Uint32{SDL_PIXELFORMAT_UNKNOWN};
}

void HeadlessBackend::show(const std::vector<SDL_Rect>*) {
    // Drawing commands are batched; flush them into the surface.
    if (SDL_Renderer* renderer = sdlRenderer()) SDL_RenderFlush(renderer);
}

SDL_Surface* HeadlessBackend::lastFrame() const {
    if (m_gpu != nullptr) return m_gpu->readPixels();
    if (m_surface == nullptr) return nullptr;
    // SDL_FreeSurface only lowers this count while others hold the surface, so the caller can free
    // it like a GPU copy. It is still the live canvas, and later drawing changes it.
    ++m_surface->refcount;
    return m_surface;
}

bool HeadlessBackend::saveFrame(const std::string& pngPath) {
    SDL_Surface* frame = lastFrame();
    if (frame == nullptr) return false;
    const bool saved = IMG_SavePNG(frame, pngPath.c_str()) == 0;
    if (!saved) log("headless: cannot write %s: %s", pngPath.c_str(), IMG_GetError());
    SDL_FreeSurface(frame);
    return saved;
}

Color4B HeadlessBackend::pixel(Vec2 designPoint) const {
    SDL_Surface* frame = lastFrame();
    if (frame == nullptr) return Color4B{};
    const int x = static_cast<int>(designPoint.x);
    // Design y runs upward and rows run downward: on a canvas 960 high, y 0 is row 959 and y 959
    // is row 0.
    const int y = frame->h - 1 - static_cast<int>(designPoint.y);
    Color4B color;
    // A point off the canvas keeps the default colour.
    if (x >= 0 && y >= 0 && x < frame->w && y < frame->h) {
        const auto* row = static_cast<const std::uint8_t*>(frame->pixels) + y * frame->pitch;
        Uint32 value = 0;
        SDL_memcpy(&value, row + x * 4, sizeof value);
        SDL_GetRGBA(value, frame->format, &color.r, &color.g, &color.b, &color.a);
    }
    SDL_FreeSurface(frame);
    return color;
}

}  // namespace engine::sdl
