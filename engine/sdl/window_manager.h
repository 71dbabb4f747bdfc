#pragma once
// Whether a window manager runs on the window's display. Full screen asks
// the window manager; with none the window covers the display itself.

struct SDL_Window;

namespace engine::sdl {

// True when one runs, or when it cannot be told (not X11).
bool windowManagerRuns(SDL_Window* window);

}  // namespace engine::sdl
