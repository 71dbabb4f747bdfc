#pragma once
// Waiting for a window's events without asking the X server each time.
//
// SDL's own wait reads the X connection about a dozen times each time it
// wakes; a game loop mostly wakes for its own timers, with nothing from the
// server. This waits on the connection's socket itself (and on events that
// other threads push), so the loop pumps SDL's events only when the server
// sent something, an event was pushed, or on the first wake-up a second
// after the last pump (SDL's own periodic work runs in its pump). Only on
// X11: elsewhere it never waits and the window keeps to SDL's wait.

struct SDL_Window;
union SDL_Event;

namespace engine::sdl {

class EventWait {
public:
    explicit EventWait(SDL_Window* window);
    ~EventWait();
    EventWait(const EventWait&) = delete;
    EventWait& operator=(const EventWait&) = delete;

    // Whether it can wait for this window (its display is an X server).
    bool works() const { return m_socket >= 0; }
    // Waits up to ms milliseconds; true when events may be there to pump.
    bool wait(int ms);
    // Call after each pump.
    void pumped();

private:
    static int onEvent(void* self, SDL_Event* event);

    void* m_display = nullptr;
    int m_socket = -1;
    int m_wake[2] = {-1, -1};  // written by other threads' events
    unsigned long m_mainThread = 0;
    unsigned long long m_lastPumpMs = 0;
};

}  // namespace engine::sdl
