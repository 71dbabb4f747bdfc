#include "engine/sdl/window_backend.h"

#include <SDL_image.h>

#include "engine/log.h"

namespace engine::sdl {

WindowBackend::WindowBackend(SDL_Renderer* renderer, Size canvas) : SdlGraphics(canvas) { attach(renderer); }

WindowBackend::~WindowBackend() {
    SDL_Renderer* renderer = sdlRenderer();
    detach();
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
}

void WindowBackend::beginFrame() {
    SDL_Renderer* renderer = sdlRenderer();
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) return;
    // Exact fit: each axis stretched on its own, no borders.
    SDL_RenderSetScale(renderer, static_cast<float>(width) / canvas().width,
                       static_cast<float>(height) / canvas().height);
}

void WindowBackend::endFrame() { SDL_RenderPresent(sdlRenderer()); }

bool WindowBackend::saveFrame(const std::string& pngPath) {
    SDL_Renderer* renderer = sdlRenderer();
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0) return false;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return false;
    bool saved = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                                      surface->pitch) == 0 &&
                 IMG_SavePNG(surface, pngPath.c_str()) == 0;
    if (!saved) log("window: cannot write %s: %s", pngPath.c_str(), SDL_GetError());
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace engine::sdl
