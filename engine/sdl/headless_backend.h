#pragma once
// The backend for runs without a display: draws with SDL's software
// renderer into a surface of the design size, needs no video or audio
// device, and saves the last frame drawn as a PNG. With SDL_RENDER_DRIVER
// naming a GPU renderer it draws through that one instead (GpuCanvas),
// which needs a display.

#include <memory>
#include <string>

#include "engine/director.h"
#include "engine/sdl/gpu_canvas.h"
#include "engine/sdl/sdl_graphics.h"

namespace engine::sdl {

class HeadlessBackend : public SdlGraphics {
public:
    explicit HeadlessBackend(Size canvas = Director::kDesignSize);
    ~HeadlessBackend() override;

    bool saveFrame(const std::string& pngPath) override;

    // The colour of the canvas at a design point (origin bottom left), as
    // last drawn; for tests.
    Color4B pixel(Vec2 designPoint) const;
    // The canvas's pixels as last drawn; the caller frees them.
    SDL_Surface* lastFrame() const;

protected:
    Uint32 memoryCanvasFormat() const override;
    bool keepsLastFrame() const override { return m_surface != nullptr; }
    void show(const std::vector<SDL_Rect>* areas) override;

private:
    SDL_Surface* m_surface = nullptr;
    void* m_pixels = nullptr;  // the surface's, owned here
    std::unique_ptr<GpuCanvas> m_gpu;
};

}  // namespace engine::sdl
