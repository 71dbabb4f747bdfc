#pragma once
// Which SDL renderer a window draws with. SDL's accelerated renderer pays
// off on a real GPU; where its GL is only emulated on the CPU (Mesa's
// llvmpipe, softpipe or swrast), it costs several times the CPU of our
// software picture per frame and maps the whole GL stack into the process.
//
// SDL_RENDER_DRIVER, when set, decides as SDL documents. Without a GPU
// device there is nothing to ask: software. Otherwise a short child
// process, forked before this one starts any video, creates the renderer
// SDL would pick and reports its name and GL renderer string (a machine
// with a GPU may still get llvmpipe, as under a virtual X server); the GL
// libraries it loads die with it, so the software path never maps them.

#include <span>
#include <string>
#include <string_view>

namespace engine::sdl {

struct RendererChoice {
    bool software = false;
    // For the log: what was chosen and why.
    std::string reason;
};

// Hardware GL needs one of these kernel devices (Mesa's DRM nodes, the
// NVIDIA driver, WSL's GPU); without any, every GL is emulated.
inline constexpr const char* kGpuDevices[] = {"/dev/dri", "/dev/nvidiactl", "/dev/dxg"};

// Call before SDL's video subsystem starts in this process.
RendererChoice chooseRenderer(std::span<const char* const> gpuDevices = kGpuDevices);

// True for the GL renderer strings of rasterisers that run on the CPU.
bool isSoftwareRasteriser(std::string_view glRenderer);

// The decision from what the probe saw: the name of the accelerated
// renderer SDL made (empty: none could be made) and its GL renderer string.
RendererChoice decideRenderer(std::string_view acceleratedName, std::string_view glRenderer);

}  // namespace engine::sdl
