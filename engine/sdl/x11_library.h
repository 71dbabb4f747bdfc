#pragma once
// The few Xlib calls the window makes of its own, loaded at run time as SDL
// itself does, so that nothing links Xlib. Only with SDL's X11 driver.

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)

namespace engine::sdl {

struct X11Library {
    using InternAtom = Atom (*)(Display*, const char*, Bool);
    using DefaultRootWindow = ::Window (*)(Display*);
    using GetWindowProperty = int (*)(Display*, ::Window, Atom, long, long, Bool, Atom, Atom*, int*,
                                      unsigned long*, unsigned long*, unsigned char**);
    using Free = int (*)(void*);
    using SetErrorHandler = XErrorHandler (*)(XErrorHandler);
    using ConnectionNumber = int (*)(Display*);
    using EventsQueued = int (*)(Display*, int);

    void* library = SDL_LoadObject("libX11.so.6");
    InternAtom internAtom = reinterpret_cast<InternAtom>(load("XInternAtom"));
    DefaultRootWindow defaultRoot = reinterpret_cast<DefaultRootWindow>(load("XDefaultRootWindow"));
    GetWindowProperty getProperty = reinterpret_cast<GetWindowProperty>(load("XGetWindowProperty"));
    Free free = reinterpret_cast<Free>(load("XFree"));
    SetErrorHandler setErrorHandler = reinterpret_cast<SetErrorHandler>(load("XSetErrorHandler"));
    ConnectionNumber connectionNumber = reinterpret_cast<ConnectionNumber>(load("XConnectionNumber"));
    EventsQueued eventsQueued = reinterpret_cast<EventsQueued>(load("XEventsQueued"));

    void* load(const char* name) const {
        return library != nullptr ? SDL_LoadFunction(library, name) : nullptr;
    }
    bool ok() const { return internAtom && defaultRoot && getProperty && free; }
};

// Loaded on first use, once for the run.
inline const X11Library& x11Library() {
    static const X11Library loaded;
    return loaded;
}

// The X display and window of an SDL window; false if it is not on X11.
inline bool x11Info(SDL_Window* window, SDL_SysWMinfo& info) {
    SDL_VERSION(&info.version);
    return window != nullptr && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11;
}

}  // namespace engine::sdl

#endif
