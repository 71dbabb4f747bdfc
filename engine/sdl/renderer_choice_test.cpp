/*
 * Tests the renderer choice at three depths: decideRenderer on a table of strings, chooseRenderer
 * where the hint or a missing device settles it without a child, and the whole probe against an
 * emulated GL. The last one is skipped unless its environment variable is set. It also reads this
 * process's own memory map, to show that the GL libraries were loaded only in the child.
 */
#include "engine/sdl/renderer_choice.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace engine::sdl {
namespace {

struct DecisionCase {
    const char* accelerated;
    const char* glRenderer;
    bool software;
};

TEST(RendererChoice, EmulatedGlOrNoAcceleratedRendererGivesTheSoftwarePicture) {
    // The Radeon row names LLVM and is still real hardware, so a match on "llvm" alone would be
    // too wide.
    const DecisionCase cases[] = {
        {"opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"opengles2", "softpipe", true},
        {"opengl", "Mesa swrast", true},
        {"opengl", "Software Rasterizer", true},
        {"", "", true},
        {"opengl", "AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
        {"opengl", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"opengles2", "NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
    };
    for (const DecisionCase& c : cases) {
        const RendererChoice choice = decideRenderer(c.accelerated, c.glRenderer);
        EXPECT_EQ(choice.software, c.software) << c.accelerated << " on " << c.glRenderer;
        // An accelerated choice must name its renderer in the reason, and a software one must say
        // so.
        EXPECT_NE(choice.reason.find(c.software ? "software" : c.accelerated), std::string::npos) << choice.reason;
    }
}

TEST(RendererChoice, SdlRenderDriverDecidesAndNoGpuDeviceNeedsNoProbe) {
    // The hint is looked at before the devices, so these results are the same with or without a
    // GPU.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    RendererChoice choice = chooseRenderer();
    EXPECT_FALSE(choice.software);
    EXPECT_NE(choice.reason.find("SDL_RENDER_DRIVER"), std::string::npos) << choice.reason;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    EXPECT_TRUE(chooseRenderer().software);
    // Left in place, the hint set above would settle the next call before its device check.
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);

    const char* const none[] = {"/nonexistent/gpu"};
    choice = chooseRenderer(none);
    EXPECT_TRUE(choice.software);
    EXPECT_NE(choice.reason.find("no GPU device"), std::string::npos) << choice.reason;
}

// Linux lists here the files mapped into the process, among them its shared libraries.
std::string ownMaps() {
    std::ifstream maps("/proc/self/maps");
    std::stringstream text;
    text << maps.rdbuf();
    return text.str();
}

// Under a virtual X server (renderer_probe_xvfb), whose GL is always Mesa's
// llvmpipe: the probe sees it and keeps the GL stack out of this process.
TEST(RendererProbe, EmulatedGlIsSeenInAChildAndNeverMappedHere) {
    if (std::getenv("ZUMPEL_XVFB_PROBE") == nullptr) GTEST_SKIP() << "run by renderer_probe_xvfb";
    // The root directory always exists, so the device check passes and the child is started even
    // without a GPU device.
    const char* const present[] = {"/"};
    const RendererChoice choice = chooseRenderer(present);
    EXPECT_TRUE(choice.software) << choice.reason;
    // The GL string can only come from the child's report, so this rules out a software choice
    // made because of a timeout.
    EXPECT_NE(choice.reason.find("llvmpipe"), std::string::npos) << choice.reason;
    const std::string maps = ownMaps();
    // Parts of library file names, so that a version suffix does not matter.
    EXPECT_EQ(maps.find("libLLVM"), std::string::npos);
    EXPECT_EQ(maps.find("swrast_dri"), std::string::npos);
    // Only the child started video; here the subsystem must still be down.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

}  // namespace
}  // namespace engine::sdl
