// One game: whole ranking games played by the built-in player, the creation
// of the game screen, a touch dispatched on it, and its frames drawn in
// software next to a raw SDL loop that issues the same calls, all blended.

#include <benchmark/benchmark.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless_runner.h"
#include "bench/bench_scene.h"
#include "bench/game_fixture.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/sdl/sdl_texture.h"
#include "play/board/rules/board_fixture.h"
#include "play/board/zumpelPuzzleRankLayer.h"
#include "play/zumpelNewGameLayer.h"
#include "state/game_ids.h"
#include "state/test_temp_dir.h"
#include "state/wall_clock.h"

namespace {

using bench::kAssets;
using bench::kClockStart;
using bench::quietLog;
using bench::writeSaves;

// From the logo through the ranking row and the item shop's start, then
// the bot until time is up and the result.
constexpr const char* kWholeGame =
    "wait 6.5\ntap 240 400\nwait 0.3\ntap 240 484\nwait 0.3\ntap 240 52\nwait 1\n"
    "bot 10000\nwait 12\ndump\n";

// Arg: seconds of play. Game seconds per CPU second should not fall for the
// longer game.
void BM_RankingGameByBot(benchmark::State& state) {
    quietLog();
    const int shopLevel = static_cast<int>(state.range(0) - 60) / 10;
    double gameSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TestTempDir dir;
        writeSaves(dir.path(), shopLevel);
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
BENCHMARK(BM_RankingGameByBot)
    ->ArgName("play_s")
    ->Arg(60)
    ->Arg(80)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

// The engine with the game state, as at launch, without the menus.
class GameScreenBench {
public:
    GameScreenBench() {
        quietLog();
        engine::AudioEngine::shared().useSilentDevice();
        engine::FileUtils::shared().setAssetRoot(kAssets);
        writeSaves(m_dir.path());
        setWallClockSource([this] { return m_clock; });
        m_nSelectMission = kRankingMode;
    }
    ~GameScreenBench() {
        setWallClockSource({});
        flushSaveFiles();
    }

    engine::Scene& scene() { return m_scene.scene(); }
    bench::BenchBackend& backend() { return m_scene.backend(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine::Director::shared().stepFrame(1.0f / 60);
            if (i % 60 == 59) ++m_clock;
        }
    }

private:
    TestTempDir m_dir;
    bench::BenchScene m_scene;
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

enum class Frame { kQuiet, kBusiest };

// The game screen in play, every piece numbered: as it is (quiet), or with
// three customers at the counter, twelve combo popups, double time starting
// under its veil and the clock gauge full (busiest). Null if play did not begin.
zumpelNewGameLayer* gameInPlay(GameScreenBench& bench, Frame frame) {
    for (int& level : m_savePimoLv) level = 9;
    zumpelNewGameLayer* screen = bench.scene().addChild(zumpelNewGameLayer::create());
    bench.frames(60 * 10);  // the banners and the countdown: play has begun
    if (frame == Frame::kBusiest) {
        zumpelPuzzleRankLayer& board = *screen->board();
        BoardState& state = BoardAccess::state(board);
        state.m_bComboShow = true;
        for (int k = 1; k <= 12; ++k) state.m_ComboDisp[k] = {k * 3, k, true, 0};
        m_bDobuleTimeItemSelect = true;
    }
    bench.frames(6);
    if (m_nGamePlayFlag != phase::kPlay || m_bDoubleTime != (frame == Frame::kBusiest)) return nullptr;
    return screen;
}

// One drag motion on the busiest screen (1,900 nodes), away from the board:
// the dispatch itself, not the move it would make.
void BM_TouchMovedOnGameScreen(benchmark::State& state) {
    GameScreenBench bench;
    if (gameInPlay(bench, Frame::kBusiest) == nullptr) {
        state.SkipWithError("the game is not in play with double time");
        return;
    }
    int nodes = 0;
    bench.scene().visitTree([&nodes](const engine::Node&) { ++nodes; });
    engine::Director& director = engine::Director::shared();
    const engine::Touches far{engine::Touch{0, engine::Vec2{240, 760}, {}, {}}};
    director.touchesBegan(far);
    for (auto _ : state) director.touchesMoved(far);
    director.touchesEnded(far);
    state.counters["nodes"] = nodes;
}
BENCHMARK(BM_TouchMovedOnGameScreen);

// Every call of one frame as the engine made it, to issue again raw.
class CallRecorder : public engine::Renderer {
public:
    explicit CallRecorder(engine::Renderer& target) : m_target(target) {}
    struct Call {
        SDL_Texture* texture = nullptr;  // null: a fill
        engine::Rect source;
        engine::Rect destination;
        float opacity = 1;
        engine::Color3B tint;
        bool flipX = false;
        engine::Color4B fill;
    };
    void clear(engine::Color4B color) override { m_target.clear(color); }
    void drawTexture(engine::Texture& texture, engine::Rect source, engine::Rect destination, float opacity,
                     engine::Color3B tint, bool flipX) override {
        m_target.drawTexture(texture, source, destination, opacity, tint, flipX);
        auto* sdl = dynamic_cast<engine::sdl::SdlTexture*>(&texture);
        if (sdl != nullptr && sdl->handle() != nullptr)
            calls.push_back(Call{sdl->handle(), source, destination, opacity, tint, flipX, {}});
    }
    void fillRect(engine::Rect destination, engine::Color4B color) override {
        m_target.fillRect(destination, color);
        calls.push_back(Call{nullptr, {}, destination, 1, {}, false, color});
    }
    std::vector<Call> calls;

private:
    engine::Renderer& m_target;
};

// The floor: the recorded calls straight to SDL, every one blended, as a
// loop that knows nothing of the scene would issue them.
void drawRaw(SDL_Renderer* renderer, const std::vector<CallRecorder::Call>& calls, float canvasHeight) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    for (const CallRecorder::Call& call : calls) {
        const engine::Rect& d = call.destination;
        const SDL_FRect target{d.x, canvasHeight - (d.y + d.height), d.width, d.height};
        if (call.texture == nullptr) {
            SDL_SetRenderDrawColor(renderer, call.fill.r, call.fill.g, call.fill.b, call.fill.a);
            SDL_RenderFillRectF(renderer, &target);
            continue;
        }
        SDL_SetTextureBlendMode(call.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureAlphaMod(call.texture, static_cast<Uint8>(std::lround(call.opacity * 255)));
        SDL_SetTextureColorMod(call.texture, call.tint.r, call.tint.g, call.tint.b);
        const engine::Rect& s = call.source;
        const SDL_Rect source{static_cast<int>(s.x), static_cast<int>(s.y), static_cast<int>(s.width),
                              static_cast<int>(s.height)};
        const bool whole = s.width <= 0 || s.height <= 0;
        SDL_RenderCopyExF(renderer, call.texture, whole ? nullptr : &source, &target, 0, nullptr,
                          call.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }
    SDL_RenderFlush(renderer);
}

// Arg 0: a quiet frame of play, 1: the busiest. The time is the engine's
// frame (thread CPU); floor_ms is the raw loop's, measured alternately, and
// ratio_to_floor the one over the other.
void BM_GameFrameInSoftware(benchmark::State& state) {
    GameScreenBench bench;
    const Frame frame = state.range(0) != 0 ? Frame::kBusiest : Frame::kQuiet;
    if (gameInPlay(bench, frame) == nullptr) {
        state.SkipWithError("the game is not in the phase asked for");
        return;
    }
    engine::Director& director = engine::Director::shared();
    CallRecorder recorder(bench.backend());
    bench.backend().setRecorder(&recorder);
    director.drawNow();  // also decodes every picture shown
    bench.backend().setRecorder(nullptr);
    SDL_Renderer* renderer = bench.backend().sdlRenderer();
    const float height = director.designSize().height;

    double engineSeconds = 0;
    double floorSeconds = 0;
    for (auto _ : state) {
        const double start = bench::threadCpuSeconds();
        director.drawNow();
        const double drawn = bench::threadCpuSeconds();
        drawRaw(renderer, recorder.calls, height);
        floorSeconds += bench::threadCpuSeconds() - drawn;
        engineSeconds += drawn - start;
        state.SetIterationTime(drawn - start);
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["calls"] = static_cast<double>(recorder.calls.size());
    state.counters["floor_ms"] = floorSeconds / iterations * 1000;
    state.counters["ratio_to_floor"] = floorSeconds > 0 ? engineSeconds / floorSeconds : 0;
}
BENCHMARK(BM_GameFrameInSoftware)
    ->ArgName("busiest")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
