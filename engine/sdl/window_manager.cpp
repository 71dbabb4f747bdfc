/*
 * Finds out whether an X11 window manager is running by looking for the property it leaves on the
 * root window. windowManagerRuns() gets the X display from SDL and rootNamesCheckWindow() queries
 * it through Xlib functions loaded on first use. Whatever cannot be determined counts as yes,
 * which makes full screen go the ordinary way through SDL.
 */
#include "engine/sdl/window_manager.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace engine::sdl {

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

// Xlib is loaded at run time, as SDL itself does, so that nothing links it.
struct Xlib {
    using InternAtom = Atom (*)(Display*, const char*, Bool);
    using DefaultRootWindow = ::Window (*)(Display*);
    using GetWindowProperty = int (*)(Display*, ::Window, Atom, long, long, Bool, Atom, Atom*, int*,
                                      unsigned long*, unsigned long*, unsigned char**);
    using Free = int (*)(void*);

    // Has to stay the first member: the initialisers below call load(), which reads it, and
    // members are initialised in the order they are declared.
    void* library = SDL_LoadObject("libX11.so.6");
    InternAtom internAtom = reinterpret_cast<InternAtom>(load("XInternAtom"));
    DefaultRootWindow defaultRoot = reinterpret_cast<DefaultRootWindow>(load("XDefaultRootWindow"));
    GetWindowProperty getProperty = reinterpret_cast<GetWindowProperty>(load("XGetWindowProperty"));
    Free free = reinterpret_cast<Free>(load("XFree"));

    void* load(const char* name) const {
        return library != nullptr ? SDL_LoadFunction(library, name) : nullptr;
    }
    bool ok() const { return internAtom && defaultRoot && getProperty && free; }
};

const Xlib& xlib() {
    // Loaded once and kept until the program ends.
    static const Xlib loaded;
    return loaded;
}

// The EWMH sign of a running window manager: the root window names its
// check window.
bool rootNamesCheckWindow(Display* display) {
    const Xlib& x = xlib();
    if (!x.ok()) return true;
    // True asks only for an atom that already exists. None means no client has ever named it on
    // this server, so no window manager can have set it.
    const Atom check = x.internAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    // One item is enough, as only its presence counts and its value is not read.
    const int status = x.getProperty(display, x.defaultRoot(display), check, 0, 1, False, AnyPropertyType,
                                     &type, &format, &count, &after, &data);
    const bool named = status == Success && data != nullptr && count > 0;
    if (data != nullptr) x.free(data);
    return named;
}

}  // namespace

bool windowManagerRuns(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL needs the caller's version filled in before it will fill in the rest.
    SDL_VERSION(&info.version);
    if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return true;
    return rootNamesCheckWindow(info.info.x11.display);
}

#else

bool windowManagerRuns(SDL_Window*) { return true; }

#endif

}  // namespace engine::sdl
