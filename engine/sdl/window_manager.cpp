#include "engine/sdl/window_manager.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <atomic>

#include "engine/log.h"
#include "engine/sdl/x11_library.h"

namespace engine::sdl {

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

// The EWMH sign of a running window manager: the root window names its
// check window.
bool rootNamesCheckWindow(Display* display) {
    const X11Library& x = x11Library();
    if (!x.ok()) return true;
    const Atom check = x.internAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const int status = x.getProperty(display, x.defaultRoot(display), check, 0, 1, False, AnyPropertyType,
                                     &type, &format, &count, &after, &data);
    const bool named = status == Success && data != nullptr && count > 0;
    if (data != nullptr) x.free(data);
    return named;
}

std::atomic<::Window> g_watched{0};
std::atomic<bool> g_destroyed{false};
XErrorHandler g_previousErrorHandler = nullptr;
SDL_EventFilter g_previousFilter = nullptr;
void* g_previousFilterData = nullptr;

// Errors about the watched window, or about any window or drawable once it
// is gone (SDL still draws to it and tears it down), are expected.
int onXError(Display* display, XErrorEvent* error) {
    const ::Window watched = g_watched;
    const bool aboutWatched = watched != 0 && error->resourceid == watched;
    const bool afterDestruction =
        g_destroyed && (error->error_code == BadWindow || error->error_code == BadDrawable);
    if (aboutWatched || afterDestruction) {
        if (!g_destroyed.exchange(true))
            log("window: destroyed from outside (X error %d)", error->error_code);
        return 0;
    }
    return g_previousErrorHandler != nullptr ? g_previousErrorHandler(display, error) : 0;
}

// The X events come as SDL_SYSWMEVENT; only the window's destruction is
// kept in the queue (it wakes the loop), the rest are dropped here.
int onEvent(void*, SDL_Event* event) {
    if (event->type == SDL_SYSWMEVENT) {
        const SDL_SysWMmsg* message = event->syswm.msg;
        if (message == nullptr || message->subsystem != SDL_SYSWM_X11) return 0;
        const XEvent& x = message->msg.x11.event;
        if (x.type != DestroyNotify || x.xdestroywindow.window != g_watched) return 0;
        if (!g_destroyed.exchange(true)) log("window: destroyed from outside");
        return 1;
    }
    return g_previousFilter != nullptr ? g_previousFilter(g_previousFilterData, event) : 1;
}

}  // namespace

bool windowManagerRuns(SDL_Window* window) {
    SDL_SysWMinfo info;
    if (!x11Info(window, info)) return true;
    return rootNamesCheckWindow(info.info.x11.display);
}

void takeXErrors() {
    static bool taken = false;
    if (taken || x11Library().setErrorHandler == nullptr) return;
    taken = true;
    g_previousErrorHandler = x11Library().setErrorHandler(onXError);
}

void watchForDestruction(SDL_Window* window) {
    SDL_SysWMinfo info;
    if (!x11Info(window, info)) return;
    takeXErrors();
    g_destroyed = false;
    g_watched = info.info.x11.window;
    SDL_EventFilter filter = nullptr;
    void* filterData = nullptr;
    if (SDL_GetEventFilter(&filter, &filterData) == SDL_FALSE || filter != onEvent) {
        g_previousFilter = filter;
        g_previousFilterData = filterData;
        SDL_SetEventFilter(onEvent, nullptr);
    }
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool windowDestroyed() { return g_destroyed; }

void placeClientArea(SDL_Window* window, SDL_Point at) {
    if (!windowManagerRuns(window)) return;
    // The frame's size is known once the window manager has framed the
    // window and said so (_NET_FRAME_EXTENTS, read by SDL's event pump);
    // the events pumped meanwhile stay queued.
    constexpr int kWaitMs = 500;
    constexpr int kPollMs = 10;
    int top = 0;
    int left = 0;
    for (int waited = 0; waited < kWaitMs; waited += kPollMs) {
        SDL_PumpEvents();
        if (SDL_GetWindowBordersSize(window, &top, &left, nullptr, nullptr) != 0) return;
        if (top != 0 || left != 0) break;
        SDL_Delay(kPollMs);
    }
    // Moving a framed window places its own area, frame around it.
    if (top != 0 || left != 0) SDL_SetWindowPosition(window, at.x, at.y);
}

#else

bool windowManagerRuns(SDL_Window*) { return true; }
void placeClientArea(SDL_Window*, SDL_Point) {}
void watchForDestruction(SDL_Window*) {}
bool windowDestroyed() { return false; }
void takeXErrors() {}

#endif

}  // namespace engine::sdl
