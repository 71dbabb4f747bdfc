// Memory of the game drawn in software: the peak during a game, and whether
// it grows over forty trips from the main menu into a ranking game, through
// its result and back. Its own executable, so that the peak is the game's.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <memory>

#include "app/game_app.h"
#include "bench/game_fixture.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/sdl/headless_backend.h"
#include "host/callbacks.h"
#include "host/headless/headless_host.h"
#include "play/bot/bot_player.h"
#include "state/test_temp_dir.h"
#include "state/wall_clock.h"

namespace {

constexpr int kTrips = 40;
// A bot that never settles must not hang the run: ten minutes of game time.
constexpr int kMaxBotFrames = 60 * 600;

double mebibytes(double bytes) { return bytes / (1024.0 * 1024.0); }

double residentBytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

double peakResidentBytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024.0;  // Linux reports KiB
}

// The game as the window runs it, on the software canvas: a frame drawn
// whenever something shown changed, or only once a game second.
class Session {
public:
    explicit Session(const std::string& dir) {
        engine::FileUtils& files = engine::FileUtils::shared();
        files.setWritablePath(dir);
        files.setAssetRoot(bench::kAssets);
        engine::AudioEngine::shared().useSilentDevice();
        setWallClockSource([this] { return bench::kClockStart + m_frame / 60; });
        host::setHost(std::make_unique<host::HeadlessHost>());
        m_app = std::make_unique<app::GameApp>(m_backend);
        m_app->launch();
    }
    ~Session() {
        m_app.reset();
        host::setHost(nullptr);
        setWallClockSource(nullptr);
    }

    void setDrawEveryFrame(bool every) { m_drawEveryFrame = every; }
    std::size_t pictureBytes() const { return m_backend.pictureBytes(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    void tap(float x, float y) {
        const engine::Touches touch{
            engine::Touch{0, engine::Vec2{x, y}, engine::Vec2{x, y}, engine::Vec2{x, y}}};
        engine::Director::shared().touchesBegan(touch);
        engine::Director::shared().touchesEnded(touch);
    }
    void playOut() {
        BotPlayer bot(10000);
        for (int i = 0; i < kMaxBotFrames && bot.beforeFrame(); ++i) frame();
    }

private:
    void frame() {
        ++m_frame;
        m_app->frame(1.0f / 60.0f);
        engine::Director& director = engine::Director::shared();
        if (m_drawEveryFrame) {
            director.drawIfNeeded();
        } else if (m_frame % 60 == 0) {
            director.drawNow();
        }
    }

    engine::sdl::HeadlessBackend m_backend;
    std::unique_ptr<app::GameApp> m_app;
    long long m_frame = 0;
    bool m_drawEveryFrame = true;
};

// The first trip draws every frame that changed, as the window does; the
// other 39 draw once a game second, which shows every screen's pictures.
void BM_FortyGameTrips(benchmark::State& state) {
    bench::quietLog();
    for (auto _ : state) {
        TestTempDir dir;
        bench::writeSaves(dir.path());
        Session session(dir.path());
        session.frames(390);  // the logos
        session.tap(240, 400);
        session.frames(18);
        const int mainMenu = m_nGameFlag;
        double afterFirst = 0;
        double afterTenth = 0;
        double lowest = 0;
        double highest = 0;
        double peakFirst = 0;
        double picturesFirst = 0;
        for (int trip = 1; trip <= kTrips; ++trip) {
            session.setDrawEveryFrame(trip == 1);
            session.tap(240, 484);  // the ranking row
            session.frames(18);
            session.tap(240, 52);  // the item shop's start
            session.frames(60);
            session.playOut();
            session.frames(720);  // time up, bonus time, the result
            // The result's buttons back to the menu: a level-up panel's in the
            // middle, the score panel's on the left, once they are up.
            for (int second = 0; second < 30 && m_nGameFlag != mainMenu; ++second) {
                session.tap(second % 2 == 0 ? 240 : 134, 222);
                session.frames(60);
            }
            if (m_nGameFlag != mainMenu) {
                state.SkipWithError("a trip did not end on the main menu");
                return;
            }
            if (trip == 1) {
                afterFirst = residentBytes();
                peakFirst = peakResidentBytes();
                picturesFirst = static_cast<double>(session.pictureBytes());
            }
            if (trip == 10) afterTenth = lowest = highest = residentBytes();
            if (trip > 10) {
                lowest = std::min(lowest, residentBytes());
                highest = std::max(highest, residentBytes());
            }
        }
        const double afterLast = residentBytes();
        state.counters["peak_rss_game_MiB"] = mebibytes(peakFirst);
        state.counters["pictures_trip1_MiB"] = mebibytes(picturesFirst);
        state.counters["rss_trip1_MiB"] = mebibytes(afterFirst);
        state.counters["rss_trip10_MiB"] = mebibytes(afterTenth);
        state.counters["rss_trip40_MiB"] = mebibytes(afterLast);
        state.counters["growth_10_to_40_KiB"] = (afterLast - afterTenth) / 1024.0;
        // Freed pixels leave the heap in pieces: the spread shows whether
        // that settles or keeps climbing.
        state.counters["rss_min_10_to_40_MiB"] = mebibytes(lowest);
        state.counters["rss_max_10_to_40_MiB"] = mebibytes(highest);
    }
}
BENCHMARK(BM_FortyGameTrips)->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
