/*
 * Chooses between SDL's accelerated and software renderers by ever costlier checks: the driver
 * hint, then the presence of a GPU device, then a forked child that really creates a renderer. The
 * child writes what it got into a pipe and exits; the parent reads until the pipe closes or a
 * deadline passes, reaps the child and turns the report into a RendererChoice. If no pipe or child
 * can be made the answer is accelerated, but a child that is late or reports nothing means
 * software.
 */
#include "engine/sdl/renderer_choice.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <chrono>
#include <optional>

namespace engine::sdl {

namespace {

// Loading an emulated GL takes a few tenths of a second at most; a probe
// that takes longer is stuck in a broken driver.
constexpr std::chrono::milliseconds kProbeTimeout{5000};

// Asks only whether a path exists, not whether it can be opened; an empty list gives false.
bool anyExists(std::span<const char* const> paths) {
    return std::any_of(paths.begin(), paths.end(), [](const char* path) { return access(path, F_OK) == 0; });
}

std::string lowered(std::string_view text) {
    std::string out(text);
    // The unsigned char matters: tolower is undefined for the negative values a plain char can
    // hold.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// A write may take only part of the text, so it goes on from what was taken. An error other than
// an interruption ends it quietly, and the parent sees a shorter report.
void writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t wrote = write(fd, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return;
        done += static_cast<std::size_t>(wrote);
    }
}

// In the child: the renderer SDL would make for the window, reported as
// "name\nGL renderer"; nothing when none is accelerated. Never returns.
[[noreturn]] void probeAndExit(int fd) {
    std::string report;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN);
        SDL_Renderer* renderer = window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
        SDL_RendererInfo info{};
        if (renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0 &&
            (info.flags & SDL_RENDERER_ACCELERATED) != 0) {
            // The newline marks success for the parent, so it is written even if no GL string
            // follows.
            report = std::string(info.name) + "\n";
            using GetString = const GLubyte*(APIENTRY*)(GLenum);
            // Looked up at run time, so this code calls GL without linking to it. glGetString
            // needs a current context; without one the second line stays empty.
            auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
            const GLubyte* name = getString != nullptr && SDL_GL_GetCurrentContext() != nullptr
                                      ? getString(GL_RENDERER)
                                      : nullptr;
            if (name != nullptr) report += reinterpret_cast<const char*>(name);
        }
    }
    writeAll(fd, report);
    // No exit handlers: they belong to the parent.
    _exit(0);
}

// What the child wrote until it closed the pipe; nullopt when it took too long.
std::optional<std::string> readReport(int fd) {
    std::string report;
    // One deadline covers all rounds, so a child that trickles output cannot extend it: after 1200
    // ms the next poll waits at most 3800.
    const auto deadline = std::chrono::steady_clock::now() + kProbeTimeout;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // Must come before poll, which takes a negative timeout as no limit.
        if (left.count() <= 0) return std::nullopt;
        pollfd wait{fd, POLLIN, 0};
        const int ready = poll(&wait, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return std::nullopt;
        std::array<char, 512> chunk{};
        const ssize_t got = read(fd, chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR) continue;
        // Zero means that all write ends are closed, which also happens when the child crashes;
        // the report is then whatever came before.
        if (got <= 0) return report;
        report.append(chunk.data(), static_cast<std::size_t>(got));
    }
}

}  // namespace

bool isSoftwareRasteriser(std::string_view glRenderer) {
    const std::string name = lowered(glRenderer);
    // Compared with a lowered name, so entries here must be in lower case.
    for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "software rasterizer"}) {
        if (name.find(cpu) != std::string::npos) return true;
    }
    return false;
}

RendererChoice decideRenderer(std::string_view acceleratedName, std::string_view glRenderer) {
    if (acceleratedName.empty()) return {true, "software (no accelerated renderer)"};
    const std::string name(acceleratedName);
    // For example, "opengl" on "softpipe" gives "software (opengl would run on softpipe, emulated
    // on the CPU)".
    if (isSoftwareRasteriser(glRenderer))
        return {true, "software (" + name + " would run on " + std::string(glRenderer) + ", emulated on the CPU)"};
    std::string reason = name;
    if (!glRenderer.empty()) reason += " on " + std::string(glRenderer);
    return {false, reason};
}

RendererChoice chooseRenderer(std::span<const char* const> gpuDevices) {
    if (const char* forced = SDL_GetHint(SDL_HINT_RENDER_DRIVER); forced != nullptr && *forced != '\0') {
        // Any forced name but "software" counts as accelerated, without a check that it exists.
        const bool software = lowered(forced) == "software";
        return {software, std::string(forced) + " (SDL_RENDER_DRIVER)"};
    }
    // Nothing to probe, and no GL to load, where no GPU exists.
    if (!anyExists(gpuDevices)) return {true, "software (no GPU device)"};
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return {false, "accelerated (cannot probe it: no pipe)"};
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        probeAndExit(fds[1]);
    }
    // While the parent held this end open, the read could not reach end of file and each probe
    // would last the full timeout.
    close(fds[1]);
    if (child < 0) {
        close(fds[0]);
        return {false, "accelerated (cannot probe it: no child process)"};
    }
    const std::optional<std::string> report = readReport(fds[0]);
    close(fds[0]);
    // Without the kill, waitpid would block for as long as the child is stuck.
    if (!report) kill(child, SIGKILL);
    // Reaps the child so that no zombie stays, and tries again if a signal interrupts the wait.
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    if (!report) return {true, "software (the accelerated renderer did not start in time)"};
    const std::size_t newline = report->find('\n');
    // No newline: the child made no accelerated renderer or died first. The empty name gives
    // software.
    if (newline == std::string::npos) return decideRenderer("", "");
    // "opengl\nllvmpipe" has its newline at 6, so the name is the first 6 characters and the GL
    // string starts at 7.
    return decideRenderer(std::string_view(*report).substr(0, newline),
                          std::string_view(*report).substr(newline + 1));
}

}  // namespace engine::sdl
