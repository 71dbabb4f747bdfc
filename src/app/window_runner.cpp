#include "app/window_runner.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <optional>

#include "app/escape_key.h"
#include "app/game_app.h"
#include "app/language.h"
#include "app/pause_behind_dialog.h"
#include "app/recorder.h"
#include "app/sound_switches.h"
#include "app/stop_signals.h"
#include "app/stuck_hint.h"
#include "app/window_settings.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/sdl/window.h"
#include "engine/sdl/window_manager.h"
#include "host/desktop/desktop_host.h"
#include "host/desktop/messages.h"
#include "play/rules/phase_machine.h"
#include "state/catalogue.h"
#include "state/game_ids.h"
#include "state/globals.h"
#include "state/wall_clock.h"

namespace app {

namespace {

constexpr double kStepSeconds = 1.0 / 60.0;
// After a stall, catch up at most this many steps beyond those slept
// through on purpose, then drop the rest.
constexpr int kMaxStepsPerLoop = 5;
// With nothing scheduled the loop still looks around once a second.
constexpr int kMaxIdleSteps = 60;
constexpr int kBackgroundWaitMs = 100;
constexpr const char* kWindowIcon = "app/icon.png";
// The toast that names the settings key, once, over the first title screen.
constexpr float kAnnounceSeconds = 5;

using Clock = std::chrono::steady_clock;

int systemSecond() { return static_cast<int>(std::time(nullptr)); }

// A new deal each launch: the random draw's seed from the clock.
int seedFromClock() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
    return static_cast<int>((nanoseconds ^ (nanoseconds >> 31)) & 0x7fffffff);
}

// One run of the window: the window, the game in it, the recording and
// the settings kept for the next launch.
class WindowSession {
public:
    explicit WindowSession(const Options& options) : m_options(options), m_seed(seedFromClock()) {}
    ~WindowSession() { setWallClockSource(nullptr); }
    WindowSession(const WindowSession&) = delete;
    WindowSession& operator=(const WindowSession&) = delete;

    int run() {
        useDirectories();
        readSettings();
        // --lang wins over the language chosen in the settings panel.
        if (m_options.language.empty() && !m_settings.language.empty()) useLanguage(m_settings.language);
        if (!openWindow() || !startRecorder()) return 1;
        host::setHost(std::make_unique<host::DesktopHost>([this] { m_quit = true; }));
        {
            GameApp game(m_window.backend());
            m_game = &game;
            game.launch();
            // After the launch, as a replay's first line runs after its own.
            srand48(m_seed);
            engine::AudioEngine::shared().setMuted(m_settings.muted);
            m_soundSwitches.apply(m_settings.music, m_settings.effects);
            m_hint.setEnabled(m_settings.hint);
            connectInput();
            loop();
            logWhyLeaving();
            writeSettings();
            m_game = nullptr;
        }
        host::setHost(nullptr);
        return 0;
    }

private:
    void useDirectories() const {
        engine::FileUtils& files = engine::FileUtils::shared();
        if (!m_options.dataDirectory.empty()) files.setWritablePath(m_options.dataDirectory);
        if (!m_options.assetDirectory.empty()) files.setAssetRoot(m_options.assetDirectory);
    }

    void readSettings() {
        m_settingsPath = windowSettingsPath();
        if (m_settingsPath.empty()) {
            engine::log("window: no config directory (HOME unset); settings are not kept");
            return;
        }
        std::string problem;
        m_settings = readWindowSettings(m_settingsPath, problem);
        if (!problem.empty()) engine::log("window: %s; using the defaults", problem.c_str());
    }

    void writeSettings() {
        if (m_settingsPath.empty()) return;
        m_settings.muted = engine::AudioEngine::shared().isMuted();
        m_settings.fullscreen = m_window.isFullscreen();
        m_settings.place = m_window.windowedPlace();
        std::string problem;
        if (!writeWindowSettings(m_settingsPath, m_settings, problem))
            engine::log("window: settings not kept: %s", problem.c_str());
    }

    bool openWindow() {
        engine::sdl::takeXErrors();
        if (!m_window.open("zumpel", m_settings.place)) {
            std::cerr << "zumpel: cannot open a window: " << m_window.error()
                      << "; to play without a display run: zumpel --headless --data-dir DIR --script FILE\n";
            return false;
        }
        m_window.setIcon(kWindowIcon);
        engine::sdl::watchForDestruction(m_window.handle());
        if (m_settings.fullscreen) m_window.setFullscreen(true);
        // The game reads the wall clock as sampled once per step, so that a
        // recording can carry exactly the seconds it read.
        m_frameSecond = systemSecond();
        setWallClockSource([this] { return m_frameSecond; });
        return true;
    }

    bool startRecorder() {
        if (m_options.recordPath.empty()) return true;
        m_recorder.emplace(m_options.recordPath, m_seed, m_frameSecond);
        if (m_recorder->ok()) return true;
        std::cerr << "zumpel: cannot write the recording " << m_options.recordPath << "\n";
        return false;
    }

    void connectInput() {
        m_window.setCallbacks({
            // The window reports focus changes that change nothing (focus at start).
            .background =
                [this] {
                    if (m_game->isInBackground()) return;
                    m_game->enterBackground();
                    if (m_recorder) m_recorder->background();
                },
            .foreground =
                [this] {
                    if (!m_game->isInBackground()) return;
                    m_game->enterForeground();
                    if (m_recorder) m_recorder->foreground();
                },
            .quit = [this] { leave(); },
            .mute = [] { toggleMute(); },
            .escape = [this] { escape(); },
            .back = [this] { back(); },
            .settings = [this] { openSettings(); },
            .input =
                [this](const engine::sdl::InputEvent& event) {
                    if (event.kind == engine::sdl::InputEvent::Kind::TouchBegan) m_hint.touched();
                    record(event);
                },
        });
    }

    static void toggleMute() {
        engine::AudioEngine& audio = engine::AudioEngine::shared();
        audio.setMuted(!audio.isMuted());
        host::DesktopHost::showSoundSign(audio.isMuted());
    }

    // Esc: the settings panel's close, else the screen's own back button,
    // else the device back key.
    void escape() {
        if (host::DesktopHost::isShowingSettings()) {
            host::DesktopHost::closeSettings();
            return;
        }
        if (const std::optional<engine::Vec2> at = escapeTapPoint()) {
            m_window.tap(*at);
        } else {
            m_window.backKey();
        }
    }

    // Backspace is the device back key, except that it never ends a game
    // in progress without asking.
    void back() {
        if (gameInProgress() && !host::DesktopHost::isAsking()) {
            askToLeaveGame();
        } else {
            m_window.backKey();
        }
    }

    // The close button: from a menu the game leaves at once (every save
    // file is already written); during a game it asks first.
    void leave() {
        // Closed from outside while in the background: the game must run
        // again to ask or to leave.
        if (m_game->isInBackground()) {
            m_game->enterForeground();
            if (m_recorder) m_recorder->foreground();
        }
        if (gameInProgress()) {
            askToLeaveGame();
        } else {
            host::DesktopHost::closeButtonPressed();
            if (m_recorder) m_recorder->exitGame();
        }
    }

    void pauseBehindDialog() {
        pauseBehindHostDialog([this](engine::Vec2 at) { m_window.tap(at); });
    }

    void askToLeaveGame() {
        // The question comes at once, not hidden behind the settings panel.
        host::DesktopHost::closeSettings();
        pauseBehindDialog();
        host::DesktopHost::askToQuit(
            [this] {
                if (m_recorder) m_recorder->exitGame();
            },
            showPauseBoxAgain);
    }

    // F2: the settings panel, unless another host dialog is up.
    void openSettings() {
        if (host::DesktopHost::isAsking()) return;
        pauseBehindDialog();
        const host::HostSettings shown{
            m_settings.music, m_settings.effects, m_settings.hint,
            m_settings.language.empty() ? catalogueLanguage() : m_settings.language, m_window.isFullscreen()};
        host::DesktopHost::showSettings(
            shown, [this](const host::HostSettings& chosen) { applySettings(chosen); }, showPauseBoxAgain);
    }

    void applySettings(const host::HostSettings& chosen) {
        m_settings.music = chosen.music;
        m_settings.effects = chosen.effects;
        m_soundSwitches.apply(chosen.music, chosen.effects);
        m_settings.hint = chosen.hint;
        m_hint.setEnabled(chosen.hint);
        if (chosen.language != catalogueLanguage() || !m_settings.language.empty())
            m_settings.language = chosen.language;
        m_window.setFullscreen(chosen.fullscreen);
    }

    // Once, the first time the title shows: the key of the settings panel.
    // It belongs to the title and goes with it, not fading over the next
    // screen.
    void announceSettings() {
        if (m_announcing && m_nGameFlag != kScreenTitle) {
            m_announcing = false;
            host::DesktopHost::hideToast(host::desktopText(host::desktop_text::kSettingsToast));
        }
        if (m_settings.announced || m_nGameFlag != kScreenTitle) return;
        m_settings.announced = true;
        m_announcing = true;
        host::DesktopHost::showToast(host::desktopText(host::desktop_text::kSettingsToast), kAnnounceSeconds);
    }

    void record(const engine::sdl::InputEvent& event) {
        // The quit question's and the settings panel's own input is the
        // host's; the question's yes is recorded as the exit call-back it sends.
        if (!m_recorder || host::DesktopHost::isAskingToQuit() || host::DesktopHost::isShowingSettings())
            return;
        using Kind = engine::sdl::InputEvent::Kind;
        switch (event.kind) {
            case Kind::TouchBegan:
                m_recorder->touchDown(event.location);
                break;
            case Kind::TouchMoved:
                m_recorder->touchMove(event.location);
                break;
            case Kind::TouchEnded:
            case Kind::TouchCancelled:
                m_recorder->touchUp(event.location);
                break;
            case Kind::BackKey:
                m_recorder->backKey();
                break;
        }
    }

    // Steps of 1/60 s that may pass before one has work to do: the loop
    // sleeps through them and runs them when it wakes, so timers keep their
    // exact rates and a screen where nothing moves draws nothing.
    static int stepsBeforeWork() {
        const std::optional<double> due = engine::Director::shared().secondsUntilDue();
        if (!due) return kMaxIdleSteps;
        const int steps = static_cast<int>(std::ceil(*due / kStepSeconds - 1e-6));
        return std::clamp(steps - 1, 0, kMaxIdleSteps);
    }

    // A signal or the window's destruction ends the game at once, wherever
    // it is: a game in progress is left as it is, the saves are already
    // written or flushed on the way out.
    bool leaving() const {
        return m_quit || m_game->hasEnded() || m_stopSignals.received() != 0 ||
               engine::sdl::windowDestroyed();
    }

    void logWhyLeaving() const {
        if (const int signal = m_stopSignals.received()) engine::log("window: signal %d; leaving", signal);
    }

    void loop() {
        const auto step =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kStepSeconds));
        m_nextStep = Clock::now();
        int idleSteps = 0;
        while (!leaving()) {
            if (m_game->isInBackground()) {
                m_window.pumpEvents(kBackgroundWaitMs);
                m_nextStep = Clock::now();
                continue;
            }
            const auto wake = m_nextStep + step * idleSteps;
            const auto untilWake = std::chrono::ceil<std::chrono::milliseconds>(wake - Clock::now());
            const bool input =
                m_window.pumpEvents(static_cast<int>(std::max<long long>(0, untilWake.count()))) > 0;
            runDueSteps(step, idleSteps + kMaxStepsPerLoop);
            engine::Director::shared().drawIfNeeded();
            // Input may have started something (or posted a host call-back
            // that the next step runs): no sleeping past the next step then.
            idleSteps = input ? 0 : stepsBeforeWork();
        }
    }

    void runDueSteps(Clock::duration step, int allowed) {
        int steps = 0;
        while (Clock::now() >= m_nextStep && steps < allowed && !leaving()) {
            m_frameSecond = systemSecond();
            if (m_recorder) m_recorder->wallClock(m_frameSecond);
            m_game->frame(static_cast<float>(kStepSeconds));
            m_hint.frame(static_cast<float>(kStepSeconds));
            announceSettings();
            if (m_recorder) m_recorder->frameDone();
            m_nextStep += step;
            ++steps;
        }
        if (steps == allowed) m_nextStep = Clock::now() + step;
    }

    // First: the signals are blocked before the window and the game start threads.
    StopSignals m_stopSignals;
    const Options& m_options;
    const int m_seed;
    std::string m_settingsPath;
    WindowSettings m_settings;
    engine::sdl::Window m_window;
    std::optional<Recorder> m_recorder;
    SoundSwitches m_soundSwitches;
    StuckHint m_hint;
    GameApp* m_game = nullptr;
    int m_frameSecond = 0;
    Clock::time_point m_nextStep;
    bool m_quit = false;
    bool m_announcing = false;  // the settings toast may still be up
};

}  // namespace

int runWindow(const Options& options) { return WindowSession(options).run(); }

}  // namespace app
