#pragma once
// SIGTERM and SIGINT (a logout, a shutdown, Ctrl-C) end the window's game
// at once. They are blocked in this thread and every thread started after
// it; one thread of its own takes them and wakes the event loop, which
// then leaves through its normal exit.

#include <atomic>
#include <thread>

namespace app {

class StopSignals {
public:
    // Before the window and the game start any thread.
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The signal that arrived, 0 while none has.
    int received() const { return m_received.load(); }

private:
    void watch();

    std::atomic<int> m_received{0};
    std::atomic<bool> m_ending{false};
    std::thread m_watcher;
};

}  // namespace app
