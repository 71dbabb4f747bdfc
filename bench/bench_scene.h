#pragma once
// What the benchmarks share: a running scene on a fresh headless backend,
// torn down after the run, and the CPU time of the calling thread.

#include <SDL.h>

#include <ctime>
#include <memory>
#include <utility>

#include "engine/director.h"
#include "engine/sdl/headless_backend.h"

namespace bench {

// The headless backend with its SDL renderer in reach, for the raw SDL
// loop that the drawing benchmarks compare with.
class BenchBackend : public engine::sdl::HeadlessBackend {
public:
    SDL_Renderer* sdlRenderer() const { return engine::sdl::HeadlessBackend::sdlRenderer(); }
    // While a recorder is set, the director draws through it.
    void setRecorder(engine::Renderer* recorder) { m_recorder = recorder; }
    engine::Renderer& renderer() override { return m_recorder != nullptr ? *m_recorder : *this; }

private:
    engine::Renderer* m_recorder = nullptr;
};

class BenchScene {
public:
    BenchScene() {
        engine::Director& director = engine::Director::shared();
        director.reset();
        director.setBackend(&m_backend);
        auto scene = engine::Scene::create();
        m_scene = scene.get();
        director.runWithScene(std::move(scene));
    }
    ~BenchScene() {
        engine::Director::shared().reset();
        engine::Director::shared().setBackend(nullptr);
    }
    BenchScene(const BenchScene&) = delete;
    BenchScene& operator=(const BenchScene&) = delete;

    engine::Scene& scene() { return *m_scene; }
    BenchBackend& backend() { return m_backend; }

private:
    BenchBackend m_backend;
    engine::Scene* m_scene = nullptr;
};

// Seconds of CPU this thread has used: steadier than the wall clock on a
// shared machine.
inline double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace bench
