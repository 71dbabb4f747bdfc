/*
 * Plays a parsed script against a real game without a window or real time. The runner installs a
 * virtual clock, a silent audio device and a recording host, launches the game, and then executes
 * the commands one after another. Time moves only through the frame and clock commands; touches
 * and keys go straight to the director between frames. Dumps and bot reports are printed as JSON
 * lines, and the latest one is kept for the expect commands that follow. The first command that
 * fails ends the run.
 */
#include "app/headless_runner.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>

#include "app/dump.h"
#include "app/escape_key.h"
#include "app/game_app.h"
#include "app/script.h"
#include "app/script_expect.h"
#include "app/virtual_clock.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/sdl/headless_backend.h"
#include "host/answers.h"
#include "host/callbacks.h"
#include "host/headless/headless_host.h"
#include "play/bot/bot_player.h"
#include "state/save_files.h"
#include "state/wall_clock.h"

namespace app {

namespace {

// The fixed step given to the game, whatever time a frame really takes, so timers advance equally
// on a fast and a slow machine.
constexpr float kFrameSeconds = 1.0f / 60.0f;
// A bot that never settles must not hang a run: ten minutes of game time.
constexpr int kMaxBotFrames = 60 * 600;

// Wraps one finger, always with id 0, as the touch set the director takes; the script can
// therefore not express two fingers.
engine::Touches oneTouch(engine::Vec2 at, engine::Vec2 start, engine::Vec2 previous) {
    return {engine::Touch{0, at, start, previous}};
}

// One run of one script. It sets process-wide state (file paths, clock source, host) in its
// constructor and takes the clock source and host out again in its destructor, so two runners must
// not live at once.
class Runner {
public:
    Runner(const HeadlessOptions& options, std::ostream& out, std::ostream& err,
           std::function<void()> afterEachFrame)
        : m_out(out), m_err(err), m_clock(options.clockStart), m_afterEachFrame(std::move(afterEachFrame)) {
        engine::FileUtils& files = engine::FileUtils::shared();
        // Must be set before launch, which takes the save directory from this path.
        files.setWritablePath(options.dataDirectory);
        if (!options.assetDirectory.empty()) files.setAssetRoot(options.assetDirectory);
        engine::AudioEngine::shared().useSilentDevice();
        setWallClockSource([this] { return m_clock.now(); });

        auto host = std::make_unique<host::HeadlessHost>();
        // The global owner takes the host in the next line; this plain pointer stays valid until
        // the destructor clears that owner.
        m_host = host.get();
        host::setHost(std::move(host));
    }

    ~Runner() {
        // The game goes first: its destructor still runs waiting call-backs and writes save files,
        // which may need the host and the clock. The clock source captures this object, so it must
        // be gone before the members are.
        m_app.reset();
        host::setHost(nullptr);
        setWallClockSource(nullptr);
    }

    int run(const std::vector<ScriptLine>& lines) {
        m_app = std::make_unique<GameApp>(m_backend);
        m_app->launch();
        bool ended = false;
        for (const ScriptLine& line : lines) {
            m_line = &line;
            // Once the game has ended itself only the checks of its last dump run.
            if (ended && !std::holds_alternative<ExpectCommand>(line.command)) continue;
            if (!std::visit([this](const auto& command) { return execute(command); }, line.command)) {
                flushSaveFiles();
                return kRunFailed;
            }
            // Checked after each command, so the closing dump is printed once, right after the
            // command that ended the game. It carries neither nodes nor board, and later expects
            // are checked against it.
            if (!ended && m_app->hasEnded()) {
                ended = true;
                print(DumpParts{});
            }
        }
        flushSaveFiles();
        return kRunOk;
    }

private:
    bool fail(const std::string& message) {
        m_err << m_line->place() << ": " << message << "\n";
        return false;
    }

    void frame() {
        // The clock moves first, so code run by this frame already reads the new time.
        m_clock.advanceFrames(1);
        m_app->frame(kFrameSeconds);
        if (m_afterEachFrame) m_afterEachFrame();
    }

    // Advances n frames of game time; in the background only the wall clock moves.
    void runFrames(int n) {
        for (int i = 0; i < n && !m_app->hasEnded(); ++i) frame();
    }

    void print(const DumpParts& parts) {
        flushSaveFiles();
        // Taking the requests empties the host's record, so each dump lists just those made since
        // the one before.
        m_last = makeDump(parts, m_clock.now(), m_host->takeRequestsJson());
        m_out << m_last.dump() << "\n";
        m_out.flush();
    }

    bool execute(const WaitCommand& wait) {
        runFrames(wait.frames);
        return true;
    }

    bool execute(const ClockCommand& clock) {
        switch (clock.kind) {
            case ClockCommand::Kind::Advance:
                m_clock.advanceSeconds(clock.seconds);
                break;
            case ClockCommand::Kind::Set:
                m_clock.set(clock.seconds);
                break;
            case ClockCommand::Kind::Hold:
                m_clock.hold();
                break;
        }
        return true;
    }

    // Down and up arrive with no frame between them; whatever the tap starts on a timer needs a
    // later wait to show.
    bool execute(const TapCommand& tap) {
        const engine::Vec2 at{tap.x, tap.y};
        engine::Director& director = engine::Director::shared();
        director.touchesBegan(oneTouch(at, at, at));
        director.touchesEnded(oneTouch(at, at, at));
        return true;
    }

    bool execute(const DragCommand& drag) {
        const engine::Vec2 from{drag.x0, drag.y0};
        const engine::Vec2 to{drag.x1, drag.y1};
        engine::Director& director = engine::Director::shared();
        director.touchesBegan(oneTouch(from, from, from));
        engine::Vec2 previous = from;
        for (int i = 1; i <= drag.moves; ++i) {
            // The last step lands exactly on the target: four moves from x 0 to 100 report 25, 50,
            // 75 and 100. With zero moves the loop is skipped, nothing is divided, and the finger
            // lifts at the target straight from the start.
            const float t = static_cast<float>(i) / static_cast<float>(drag.moves);
            const engine::Vec2 at = from + (to - from) * t;
            director.touchesMoved(oneTouch(at, from, previous));
            previous = at;
        }
        director.touchesEnded(oneTouch(to, from, previous));
        return true;
    }

    // One phase per command, so frames can pass while the finger is down. The start and previous
    // points are remembered in between: down at x 10, move to 30, up at 50 reports the up with
    // start 10 and previous 30.
    bool execute(const TouchCommand& touch) {
        const engine::Vec2 at{touch.x, touch.y};
        engine::Director& director = engine::Director::shared();
        switch (touch.phase) {
            case TouchCommand::Phase::Down:
                m_touchStart = m_touchPrevious = at;
                director.touchesBegan(oneTouch(at, at, at));
                break;
            case TouchCommand::Phase::Move:
                director.touchesMoved(oneTouch(at, m_touchStart, m_touchPrevious));
                break;
            case TouchCommand::Phase::Up:
                director.touchesEnded(oneTouch(at, m_touchStart, m_touchPrevious));
                break;
        }
        m_touchPrevious = at;
        return true;
    }

    bool execute(const BackKeyCommand& key) {
        // Only an Esc press looks for a button to tap; a plain back key, or an Esc without a
        // button, goes to the director.
        if (const std::optional<engine::Vec2> at = key.escape ? escapeTapPoint() : std::nullopt) {
            return execute(TapCommand{at->x, at->y});
        }
        engine::Director::shared().backKey();
        return true;
    }

    bool execute(const SeedCommand& seed) {
        srand48(seed.seed);
        return true;
    }

    bool execute(const BackgroundCommand& command) {
        if (command.background) {
            m_app->enterBackground();
        } else {
            m_app->enterForeground();
        }
        return true;
    }

    // The call-back is only queued here; the next frame runs it, so a dump directly after this
    // command does not show its effect yet.
    bool execute(const HostCommand& command) {
        host::postHostCallback(command.name, command.arg);
        return true;
    }

    bool execute(const AnswerCommand& command) {
        m_host->setAnswer(command.request, command.yes);
        return true;
    }

    bool execute(const DumpCommand& command) {
        print(DumpParts{command.nodes, command.board});
        return true;
    }

    bool execute(const ShotCommand& command) {
        // Draws outside frame(), so taking a picture does not advance the virtual clock.
        engine::Director::shared().drawNow();
        if (!m_backend.saveFrame(command.path)) return fail("could not write " + command.path);
        return true;
    }

    bool execute(const BotCommand& command) {
        BotPlayer bot(command.moves);
        // The end of the game is tested before the bot is asked, so it never acts on a finished
        // game.
        for (int i = 0; i < kMaxBotFrames && !m_app->hasEnded() && bot.beforeFrame(); ++i) frame();
        // The report replaces the last dump, so following expects check the bot's numbers until
        // something else is printed.
        m_last = bot.report();
        m_out << m_last.dump() << "\n";
        return true;
    }

    bool execute(const ExpectCommand& command) {
        const std::string problem = checkExpectation(m_last, command);
        if (!problem.empty()) return fail(problem);
        return true;
    }

    std::ostream& m_out;
    std::ostream& m_err;
    VirtualClock m_clock;
    std::function<void()> m_afterEachFrame;
    host::HeadlessHost* m_host = nullptr;
    engine::sdl::HeadlessBackend m_backend;
    std::unique_ptr<GameApp> m_app;
    // What expects look at; an empty object until the first dump or bot report.
    nlohmann::json m_last = nlohmann::json::object();
    // The line being executed, so that a failure message can name its place.
    const ScriptLine* m_line = nullptr;
    engine::Vec2 m_touchStart;
    engine::Vec2 m_touchPrevious;
};

}  // namespace

int runHeadless(const HeadlessOptions& options, std::istream& script, std::ostream& out, std::ostream& err,
                const std::filesystem::path& includeDir, const std::function<void()>& afterEachFrame) {
    // The whole script is parsed before the runner exists, so a bad one leaves the data directory
    // and the global host untouched.
    auto parsed = parseScript(script, includeDir);
    if (const auto* error = std::get_if<ScriptError>(&parsed)) {
        err << error->describe() << "\n";
        return kRunBadScript;
    }
    Runner runner(options, out, err, afterEachFrame);
    return runner.run(std::get<std::vector<ScriptLine>>(parsed));
}

int runHeadlessFile(const HeadlessOptions& options, const std::string& path, std::ostream& out,
                    std::ostream& err) {
    // A directory opens as a stream on Linux and reads as empty: refuse it by name.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        err << "zumpel: the script " << path << " is a directory\n";
        return kRunBadScript;
    }
    std::ifstream script(path, std::ios::binary);
    if (!script) {
        err << "zumpel: cannot read the script " << path << ": " << std::strerror(errno) << "\n";
        return kRunBadScript;
    }
    // Includes are looked up beside the script itself: for "a/b.txt" the directory is "a".
    return runHeadless(options, script, out, err, std::filesystem::path(path).parent_path());
}

}  // namespace app
