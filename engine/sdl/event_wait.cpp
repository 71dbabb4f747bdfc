#include "engine/sdl/event_wait.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "engine/sdl/x11_library.h"

namespace engine::sdl {

namespace {

// SDL's pump runs about this often at least.
constexpr unsigned long long kMaxUnpumpedMs = 1000;

}  // namespace

EventWait::EventWait(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    const X11Library& x = x11Library();
    SDL_SysWMinfo info;
    if (!x11Info(window, info) || x.connectionNumber == nullptr || x.eventsQueued == nullptr) return;
    if (pipe2(m_wake, O_NONBLOCK | O_CLOEXEC) != 0) return;
    m_display = info.info.x11.display;
    m_socket = x.connectionNumber(info.info.x11.display);
    m_mainThread = SDL_ThreadID();
    m_lastPumpMs = SDL_GetTicks64();
    SDL_AddEventWatch(onEvent, this);
#else
    (void)window;
#endif
}

EventWait::~EventWait() {
    if (m_wake[0] < 0) return;
    SDL_DelEventWatch(onEvent, this);
    close(m_wake[0]);
    close(m_wake[1]);
}

int EventWait::onEvent(void* self, SDL_Event*) {
    // Events the pump makes on the loop's own thread need no waking.
    auto* wait = static_cast<EventWait*>(self);
    if (SDL_ThreadID() != wait->m_mainThread) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t written = write(wait->m_wake[1], &byte, 1);
    }
    return 1;
}

bool EventWait::wait(int ms) {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (!works()) return true;
    // Already queued: in SDL's queue, or read from the socket into Xlib's
    // once requests still buffered are sent (one read of the socket, where
    // SDL's pump makes a dozen).
    if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) return true;
    auto* display = static_cast<Display*>(m_display);
    if (x11Library().eventsQueued(display, QueuedAfterFlush) > 0) return true;
    // SDL's periodic work rides on a wake-up the loop makes anyway.
    const unsigned long long pumpDue = m_lastPumpMs + kMaxUnpumpedMs;
    pollfd fds[2] = {{m_socket, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
    const int ready = poll(fds, 2, ms);
    if (ready <= 0) return ready < 0 || SDL_GetTicks64() >= pumpDue;
    if ((fds[1].revents & POLLIN) != 0) {
        char drained[64];
        while (read(m_wake[0], drained, sizeof drained) > 0) {
        }
    }
    return true;
#else
    (void)ms;
    return true;
#endif
}

void EventWait::pumped() { m_lastPumpMs = SDL_GetTicks64(); }

}  // namespace engine::sdl
