#include "engine/sdl/window_backend.h"

#include <SDL_image.h>

#include "engine/log.h"

namespace engine::sdl {

WindowBackend::WindowBackend(SDL_Renderer* renderer, Size canvas) : SdlGraphics(canvas) {
    attach(renderer);
    // SDL keeps the canvas centred in its shape and maps mouse positions to
    // canvas points (window pixels in the bars fall outside the canvas).
    SDL_RenderSetIntegerScale(renderer, SDL_FALSE);
    SDL_RenderSetLogicalSize(renderer, static_cast<int>(canvas.width), static_cast<int>(canvas.height));
}

WindowBackend::~WindowBackend() {
    SDL_Renderer* renderer = sdlRenderer();
    detach();
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
}

void WindowBackend::beginFrame() {}

void WindowBackend::clear(Color4B color) {
    // Clearing covers the whole window, bars included; the canvas then gets its own colour.
    SDL_Renderer* renderer = sdlRenderer();
    SDL_SetRenderDrawColor(renderer, kBarColor.r, kBarColor.g, kBarColor.b, kBarColor.a);
    SDL_RenderClear(renderer);
    fillRect(Rect{0, 0, canvas().width, canvas().height}, color);
}

void WindowBackend::endFrame() { SDL_RenderPresent(sdlRenderer()); }

bool WindowBackend::saveFrame(const std::string& pngPath) {
    SDL_Renderer* renderer = sdlRenderer();
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0) return false;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return false;
    // Reading goes through the canvas's viewport: the whole window, bars
    // included, is read with the logical size off.
    SDL_RenderSetLogicalSize(renderer, 0, 0);
    SDL_RenderSetScale(renderer, 1, 1);
    SDL_RenderSetViewport(renderer, nullptr);
    bool saved = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                                      surface->pitch) == 0 &&
                 IMG_SavePNG(surface, pngPath.c_str()) == 0;
    SDL_RenderSetLogicalSize(renderer, static_cast<int>(canvas().width), static_cast<int>(canvas().height));
    if (!saved) log("window: cannot write %s: %s", pngPath.c_str(), SDL_GetError());
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace engine::sdl
