#include "app/window_runner.h"

#include <chrono>
#include <ctime>
#include <iostream>
#include <optional>

#include "app/game_app.h"
#include "app/recorder.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/sdl/window.h"
#include "host/desktop/desktop_host.h"
#include "state/wall_clock.h"

namespace app {

namespace {

constexpr double kStepSeconds = 1.0 / 60.0;
// After a stall, catch up at most this many steps, then drop the rest.
constexpr int kMaxStepsPerLoop = 5;
constexpr int kBackgroundWaitMs = 100;
constexpr const char* kWindowIcon = "app/icon.png";

using Clock = std::chrono::steady_clock;

int systemSecond() { return static_cast<int>(std::time(nullptr)); }

}  // namespace

int runWindow(const Options& options) {
    engine::FileUtils& files = engine::FileUtils::shared();
    if (!options.dataDirectory.empty()) files.setWritablePath(options.dataDirectory);
    if (!options.assetDirectory.empty()) files.setAssetRoot(options.assetDirectory);

    engine::sdl::Window window;
    if (!window.open("zumpel")) {
        std::cerr << "zumpel: cannot open a window: " << window.error()
                  << "; to play without a display run: zumpel --headless --data-dir DIR --script FILE\n";
        return 1;
    }
    window.setIcon(kWindowIcon);

    // The game reads the wall clock as sampled once per frame, so that a
    // recording can carry exactly the seconds it read.
    int frameSecond = systemSecond();
    setWallClockSource([&frameSecond] { return frameSecond; });

    std::optional<Recorder> recorder;
    if (!options.recordPath.empty()) {
        recorder.emplace(options.recordPath, frameSecond);
        if (!recorder->ok()) {
            std::cerr << "zumpel: cannot write the recording " << options.recordPath << "\n";
            return 1;
        }
    }

    bool quit = false;
    host::setHost(std::make_unique<host::DesktopHost>([&quit] { quit = true; }));

    GameApp game(window.backend());
    game.launch();

    window.setCallbacks({
        // The window reports focus changes that change nothing (focus at start).
        .background =
            [&] {
                if (game.isInBackground()) return;
                game.enterBackground();
                if (recorder) recorder->background();
            },
        .foreground =
            [&] {
                if (!game.isInBackground()) return;
                game.enterForeground();
                if (recorder) recorder->foreground();
            },
        .quit = [] { host::DesktopHost::closeButtonPressed(); },
        .mute = [] { engine::AudioEngine::shared().setMuted(!engine::AudioEngine::shared().isMuted()); },
        .input =
            [&](const engine::sdl::InputEvent& event) {
                if (!recorder) return;
                using Kind = engine::sdl::InputEvent::Kind;
                switch (event.kind) {
                    case Kind::TouchBegan:
                        recorder->touchDown(event.location);
                        break;
                    case Kind::TouchMoved:
                        recorder->touchMove(event.location);
                        break;
                    case Kind::TouchEnded:
                    case Kind::TouchCancelled:
                        recorder->touchUp(event.location);
                        break;
                    case Kind::BackKey:
                        recorder->backKey();
                        break;
                }
            },
    });

    engine::Director& director = engine::Director::shared();
    const auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kStepSeconds));
    auto nextStep = Clock::now();
    while (!quit && !game.hasEnded()) {
        if (game.isInBackground()) {
            window.pumpEvents(kBackgroundWaitMs);
            nextStep = Clock::now();
            continue;
        }
        const auto untilStep = std::chrono::duration_cast<std::chrono::milliseconds>(nextStep - Clock::now());
        window.pumpEvents(static_cast<int>(std::max<long long>(0, untilStep.count())));
        int steps = 0;
        while (Clock::now() >= nextStep && steps < kMaxStepsPerLoop && !game.hasEnded()) {
            frameSecond = systemSecond();
            if (recorder) recorder->wallClock(frameSecond);
            game.frame(static_cast<float>(kStepSeconds));
            if (recorder) recorder->frameDone();
            nextStep += step;
            ++steps;
        }
        if (steps == kMaxStepsPerLoop) nextStep = Clock::now() + step;
        director.drawIfNeeded();
    }
    setWallClockSource(nullptr);
    return 0;
}

}  // namespace app
