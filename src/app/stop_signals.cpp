#include "app/stop_signals.h"

#include <SDL_events.h>
#include <SDL_hints.h>
#include <pthread.h>

#include <csignal>

#include "engine/log.h"

namespace app {

namespace {

sigset_t stopSet() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    return set;
}

}  // namespace

StopSignals::StopSignals() {
    // SDL would turn them into a quit event, which the window takes for its
    // close button (a question during a game).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const sigset_t set = stopSet();
    if (pthread_sigmask(SIG_BLOCK, &set, nullptr) != 0) {
        engine::log("window: cannot take SIGTERM and SIGINT; they end the game without saving");
        return;
    }
    m_watcher = std::thread([this] { watch(); });
}

// The signals stay blocked: one arriving while the process ends is dropped
// instead of cutting the end short.
StopSignals::~StopSignals() {
    if (!m_watcher.joinable()) return;
    m_ending = true;
    // Wakes the watcher's sigwait, where SIGTERM is blocked: it ends no thread.
    pthread_kill(m_watcher.native_handle(), SIGTERM);  // NOLINT(bugprone-bad-signal-to-kill-thread)
    m_watcher.join();
}

void StopSignals::watch() {
    const sigset_t set = stopSet();
    for (;;) {
        int signal = 0;
        if (sigwait(&set, &signal) != 0) continue;
        if (m_ending) return;
        // Later ones change nothing: the game is already on its way out.
        int none = 0;
        if (!m_received.compare_exchange_strong(none, signal)) continue;
        // Wakes the loop from its wait for events; SDL_PushEvent is safe from any thread.
        SDL_Event wake{};
        wake.type = SDL_USEREVENT;
        SDL_PushEvent(&wake);
    }
}

}  // namespace app
