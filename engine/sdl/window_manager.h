#pragma once
// The window's standing with the X server: whether a window manager runs
// on its display (full screen asks the window manager; with none the window
// covers the display itself), and whether another client destroyed it.

#include <SDL_rect.h>

struct SDL_Window;

namespace engine::sdl {

// True when one runs, or when it cannot be told (not X11).
bool windowManagerRuns(SDL_Window* window);

// A window manager places the frame at the position a new window asks for:
// moves the frame so that the window's own area is at `at`.
void placeClientArea(SDL_Window* window, SDL_Point at);

// Puts the handler of X errors below in place. Before SDL starts its
// video: SDL chains to the handler it finds and puts it back when it
// closes the display, after the last requests about a window already gone.
void takeXErrors();
// Watches the window for its destruction from outside (xdotool windowclose,
// a session's clean-up). The X errors that then come about it are logged
// and dropped, where Xlib's default handler would end the process.
void watchForDestruction(SDL_Window* window);
// Whether the watched window was destroyed by another client.
bool windowDestroyed();

}  // namespace engine::sdl
