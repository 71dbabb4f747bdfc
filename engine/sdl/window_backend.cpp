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
    setPartialRedraw(true);
}

WindowBackend::~WindowBackend() {
    SDL_Renderer* renderer = sdlRenderer();
    detach();
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
}

void WindowBackend::clear(Color4B color) {
    // Clearing covers the whole window, bars included; the canvas then gets
    // its own colour. A recorded frame fills the window, which has no bars.
    SDL_Renderer* renderer = sdlRenderer();
    if (!recording()) {
        SDL_SetRenderDrawColor(renderer, kBarColor.r, kBarColor.g, kBarColor.b, kBarColor.a);
        SDL_RenderClear(renderer);
    }
    fillRect(Rect{0, 0, canvas().width, canvas().height}, color);
}

bool WindowBackend::keepsLastFrame() const {
    SDL_Renderer* renderer = sdlRenderer();
    SDL_RendererInfo info{};
    int width = 0;
    int height = 0;
    return renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0 &&
           (info.flags & SDL_RENDERER_SOFTWARE) != 0 &&
           SDL_GetRendererOutputSize(renderer, &width, &height) == 0 &&
           width == static_cast<int>(canvas().width) && height == static_cast<int>(canvas().height);
}

void WindowBackend::show(const std::vector<SDL_Rect>* areas) {
    SDL_Renderer* renderer = sdlRenderer();
    if (areas == nullptr) {
        SDL_RenderPresent(renderer);
        return;
    }
    if (areas->empty()) return;
    // The software renderer draws into the window's surface, which keeps
    // what is not sent again.
    SDL_RenderFlush(renderer);
    SDL_UpdateWindowSurfaceRects(SDL_RenderGetWindow(renderer), areas->data(),
                                 static_cast<int>(areas->size()));
}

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
