// Frame costs of the engine on the headless backend, and timer rates.

#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/bench_scene.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/sprite.h"

namespace {

namespace fs = std::filesystem;

std::string picture(const std::string& name, int width, int height) {
    const fs::path dir = fs::temp_directory_path() / "zumpel_engine_bench";
    fs::create_directories(dir);
    const std::string path = (dir / name).string();
    if (!fs::exists(path)) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 120, 40, 255));
        IMG_SavePNG(surface, path.c_str());
        SDL_FreeSurface(surface);
    }
    return path;
}

// A menu screen at rest: background, buttons, digit sprites, labels and the
// 0.1 s timers that re-set what is already shown.
void BM_IdleSceneFrame(benchmark::State& state) {
    bench::BenchScene bench;
    engine::Layer* layer = bench.scene().addChild(engine::Layer::create());
    layer->addChild(engine::Sprite::create(picture("bg.png", 480, 800)));
    engine::Menu* menu = layer->addChild(engine::Menu::create());
    const std::string button = picture("button.png", 80, 60);
    for (int i = 0; i < 5; ++i) {
        menu->addItem(engine::MenuItemImage::create(button, button, nullptr))
            ->setPosition(60.0f + 90 * i, 84);
    }
    const std::string digits = picture("digits.png", 160, 21);
    for (int i = 0; i < 8; ++i) {
        layer->addChild(engine::Sprite::create(digits, engine::Rect{16.0f * i, 0, 16, 21}))
            ->setPosition(300.0f + 16 * i, 673);
    }
    engine::Label* clock = layer->addChild(engine::Label::create("9:5", "", 18));
    clock->setPosition(374, 618);
    layer->schedule("heartTimer", 0.1f, [clock](float) { clock->setString("9:5"); });
    engine::Director& director = engine::Director::shared();
    director.drawIfNeeded();

    int draws = 0;
    for (auto _ : state) {
        director.stepFrame(1.0f / 60.0f);
        draws += director.drawIfNeeded() ? 1 : 0;
    }
    state.counters["draws_per_frame"] = benchmark::Counter(draws, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_IdleSceneFrame);

// 2,500 sprites, one in ten shown (a board's pieces, gauge segments and
// digits). Arg 1: one shown sprite moves every frame, so every frame draws;
// arg 0: nothing changes.
void BM_ManySpritesMostlyHidden(benchmark::State& state) {
    bench::BenchScene bench;
    const std::string piece = picture("piece.png", 60, 60);
    engine::Sprite* mover = nullptr;
    for (int i = 0; i < 2500; ++i) {
        engine::Sprite* sprite = bench.scene().addChild(engine::Sprite::create(piece));
        const int column = i % 48, row = i / 48;
        sprite->setPosition(static_cast<float>(column) * 10, static_cast<float>(row) * 15);
        sprite->setVisible(i % 10 == 0);
        if (i == 0) mover = sprite;
    }
    const bool moving = state.range(0) != 0;
    engine::Director& director = engine::Director::shared();
    director.drawIfNeeded();
    int draws = 0;
    float x = 0;
    for (auto _ : state) {
        if (moving) mover->setPosition(x = x > 400 ? 0 : x + 1, 0);
        director.stepFrame(1.0f / 60.0f);
        draws += director.drawIfNeeded() ? 1 : 0;
    }
    state.counters["draws_per_frame"] = benchmark::Counter(draws, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ManySpritesMostlyHidden)->Arg(1)->Arg(0);

// One game second per iteration at the given frame rate; the counter is the
// number of firings per game second (10 for 0.1 s, 50 for 0.02 s).
void BM_TimerFiringsPerGameSecond(benchmark::State& state) {
    bench::BenchScene bench;
    const float interval = static_cast<float>(state.range(0)) / 1000.0f;
    const int fps = static_cast<int>(state.range(1));
    long fired = 0;
    bench.scene().schedule("timer", interval, [&fired](float) { ++fired; });
    engine::Director& director = engine::Director::shared();
    const float dt = 1.0f / static_cast<float>(fps);
    for (auto _ : state) {
        for (int i = 0; i < fps; ++i) director.stepFrame(dt);
    }
    state.counters["firings_per_game_second"] =
        benchmark::Counter(static_cast<double>(fired), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TimerFiringsPerGameSecond)
    ->ArgNames({"interval_ms", "fps"})
    ->ArgsProduct({{100, 20}, {30, 60, 144}});

}  // namespace

BENCHMARK_MAIN();
