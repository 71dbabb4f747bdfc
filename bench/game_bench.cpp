// One game: a whole 60-second ranking game played by the built-in player,
// the creation of the game screen, and its busiest frame drawn in software.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/headless_runner.h"
#include "app/launch_state.h"
#include "customers/zumpelGuestRankLayer.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/sdl/headless_backend.h"
#include "play/board/zumpelPuzzleRankLayer.h"
#include "play/game_phases.h"
#include "play/zumpelNewGameLayer.h"
#include "state/game_ids.h"
#include "state/globals.h"
#include "state/save_files.h"
#include "state/test_temp_dir.h"
#include "state/wall_clock.h"

namespace {

constexpr long long kClockStart = 1767225600;
const std::string kAssets = ZUMPEL_BINARY_DIR "/assets/";

void quietLog() {
    engine::setLogSink([](const std::string&) {});
}

// Saved state of a player past the tutorials and the first ranking game.
void writeSaves(const std::string& dir) {
    initZumpel();
    setSaveDirectory(dir);
    launchGameState();
    m_saveTutorialOk = 1;
    m_saveTutoRankOk = 1;
    m_nHeartNum = 1000;
    zumpelHeartWrite();
    flushSaveFiles();
}

// From the logo through the ranking row and the item shop's start, then
// the bot until time is up and the result.
constexpr const char* kWholeGame =
    "wait 6.5\ntap 240 400\nwait 0.3\ntap 240 484\nwait 0.3\ntap 240 52\nwait 1\n"
    "bot 100000\nwait 12\ndump\n";

void BM_RankingGameByBot(benchmark::State& state) {
    quietLog();
    double gameSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TestTempDir dir;
        writeSaves(dir.path());
        std::istringstream script(kWholeGame);
        std::ostringstream out;
        std::ostringstream err;
        state.ResumeTiming();
        const int rc = app::runHeadless({dir.path(), kAssets, kClockStart}, script, out, err);
        state.PauseTiming();
        std::istringstream lines(out.str());
        nlohmann::json last;
        for (std::string line; std::getline(lines, line);) last = nlohmann::json::parse(line);
        if (rc != app::kRunOk || last.value("m_nGamePlayFlag", -1) != phase::kOver) {
            state.SkipWithError(("the game did not end: " + err.str()).c_str());
            break;
        }
        gameSeconds += static_cast<double>(last["clock"].get<long long>() - kClockStart);
        state.ResumeTiming();
    }
    state.counters["game_s_per_cpu_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RankingGameByBot)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The engine with the game state, as at launch, without the menus.
class GameScreenBench {
public:
    GameScreenBench() {
        quietLog();
        engine::AudioEngine::shared().useSilentDevice();
        engine::FileUtils::shared().setAssetRoot(kAssets);
        writeSaves(m_dir.path());
        setWallClockSource([this] { return m_clock; });
        engine::Director& director = engine::Director::shared();
        director.reset();
        director.setBackend(&m_backend);
        auto scene = engine::Scene::create();
        m_scene = scene.get();
        director.runWithScene(std::move(scene));
        m_nSelectMission = kRankingMode;
    }
    ~GameScreenBench() {
        engine::Director::shared().reset();
        engine::Director::shared().setBackend(nullptr);
        setWallClockSource({});
        flushSaveFiles();
    }

    engine::Scene& scene() { return *m_scene; }
    engine::sdl::HeadlessBackend& backend() { return m_backend; }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine::Director::shared().stepFrame(1.0f / 60);
            if (i % 60 == 59) ++m_clock;
        }
    }

private:
    TestTempDir m_dir;
    engine::sdl::HeadlessBackend m_backend;
    engine::Scene* m_scene = nullptr;
    int m_clock = static_cast<int>(kClockStart);
};

void BM_GameScreenCreation(benchmark::State& state) {
    GameScreenBench bench;
    for (auto _ : state) {
        auto screen = zumpelNewGameLayer::create();
        benchmark::DoNotOptimize(screen.get());
    }
}
BENCHMARK(BM_GameScreenCreation)->Unit(benchmark::kMillisecond);

// Play with every piece numbered, three customers at the counter, combo
// popups, double time and the clock gauge full.
void BM_BusiestGameFrame(benchmark::State& state) {
    GameScreenBench bench;
    for (int& level : m_savePimoLv) level = 9;
    zumpelNewGameLayer* screen = bench.scene().addChild(zumpelNewGameLayer::create());
    bench.frames(60 * 10);  // the banners and the countdown: play has begun
    zumpelPuzzleRankLayer& board = *screen->board();
    board.m_bComboShow = true;
    for (int k = 1; k <= 12; ++k) board.m_ComboDisp[k] = {k * 3, k, true, 0};
    m_bDobuleTimeItemSelect = true;
    bench.frames(6);
    if (m_nGamePlayFlag != phase::kPlay || !m_bDoubleTime) {
        state.SkipWithError("the game is not in play with double time");
        return;
    }
    for (auto _ : state) engine::Director::shared().drawNow();
}
BENCHMARK(BM_BusiestGameFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
