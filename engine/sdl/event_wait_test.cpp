#include "engine/sdl/event_wait.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace engine::sdl {
namespace {

// Far longer than any wake-up takes: a wait that runs this long missed one.
constexpr int kLongWaitMs = 20000;

class EventWaitTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("ZUMPEL_XVFB_PROBE") == nullptr) GTEST_SKIP() << "run by event_wait_xvfb";
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        m_window = SDL_CreateWindow("event wait", 0, 0, 120, 200, 0);
        ASSERT_NE(m_window, nullptr) << SDL_GetError();
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override {
        if (m_window != nullptr) SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

    // Milliseconds a wait of kLongWaitMs took, and what it returned.
    static std::pair<long long, bool> timedWait(EventWait& wait) {
        const auto start = std::chrono::steady_clock::now();
        const bool woke = wait.wait(kLongWaitMs);
        const auto took = std::chrono::steady_clock::now() - start;
        return {std::chrono::duration_cast<std::chrono::milliseconds>(took).count(), woke};
    }

    SDL_Window* m_window = nullptr;
};

TEST_F(EventWaitTest, WakesForAnEventAnotherThreadPushes) {
    EventWait wait(m_window);
    ASSERT_TRUE(wait.works());
    wait.pumped();
    std::thread pusher([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        SDL_Event event{};
        event.type = SDL_USEREVENT;
        SDL_PushEvent(&event);
    });
    const auto [ms, woke] = timedWait(wait);
    pusher.join();
    EXPECT_TRUE(woke);
    EXPECT_LT(ms, kLongWaitMs / 2);
}

TEST_F(EventWaitTest, WakesForWhatTheServerSends) {
    EventWait wait(m_window);
    wait.pumped();
    // The server answers a new size with a configure event.
    SDL_SetWindowSize(m_window, 140, 220);
    const auto [ms, woke] = timedWait(wait);
    EXPECT_TRUE(woke);
    EXPECT_LT(ms, kLongWaitMs / 2);
}

TEST_F(EventWaitTest, ReturnsAtOnceForQueuedEventsAndWaitsOutQuietTimes) {
    EventWait wait(m_window);
    // The window's first events may still be coming: pumped away until a
    // wait finds the connection quiet.
    int quietAfter = 0;
    for (; quietAfter < 20 && wait.wait(50); ++quietAfter) {
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        wait.pumped();
    }
    EXPECT_LT(quietAfter, 20) << "a quiet connection never timed out";
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    SDL_PushEvent(&event);
    const auto [ms, woke] = timedWait(wait);
    EXPECT_TRUE(woke);
    EXPECT_LT(ms, kLongWaitMs / 2);
}

}  // namespace
}  // namespace engine::sdl
