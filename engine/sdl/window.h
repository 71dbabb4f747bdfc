#pragma once
// The desktop window: a resizable SDL window that shows the design canvas
// as large as fits, in its own shape, with even bars beside or above it;
// full screen likewise. The event pump turns the mouse into touch 0 (in
// design points wherever the canvas sits) and keys into their call-backs.
//
//   engine::sdl::Window window;
//   if (!window.open("zumpel", place)) { print(window.error()); run headless instead; }
//   window.setCallbacks({...});
//   director.setBackend(&window.backend());
//   while (!quit) { window.pumpEvents(waitMs); director.stepFrame(dt); director.drawIfNeeded(); }

#include <SDL_rect.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/renderer.h"
#include "engine/sdl/event_wait.h"
#include "engine/types.h"

struct SDL_Window;
union SDL_Event;

namespace engine::sdl {

// What the player did, in design points, as delivered to the director.
struct InputEvent {
    enum class Kind { TouchBegan, TouchMoved, TouchEnded, TouchCancelled, BackKey };
    Kind kind;
    Vec2 location;
};

// Where the window sits on the desktop, in screen pixels.
struct WindowPlace {
    int width = 0;  // 0 x 0: as large as fits the display, in the canvas's shape
    int height = 0;
    std::optional<SDL_Point> position;  // none: centred
};

struct WindowCallbacks {
    std::function<void()> background;  // minimised or focus lost
    std::function<void()> foreground;  // restored or focus gained
    std::function<void()> quit;        // window closed
    std::function<void()> mute;        // the M key
    std::function<void()> escape;      // the Esc key (without one: the back key)
    std::function<void()> back;        // Backspace (without one: the back key)
    std::function<void()> settings;    // the F2 key
    // Sees every touch and back key just before the director gets it (recording).
    std::function<void(const InputEvent&)> input;
};

class WindowBackend;

class Window {
public:
    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Opens the window at place (a position off every display is centred
    // instead; the default size is as large as fits the display, up to the
    // canvas, in its shape). False, with error() telling why, when there is
    // no display or no renderer; nothing is left open.
    bool open(const std::string& title, const WindowPlace& place = {});
    // The window's icon from a picture of the asset pack; false if it cannot load.
    bool setIcon(const std::string& assetPath);
    bool isOpen() const { return m_window != nullptr; }
    SDL_Window* handle() const { return m_window; }
    const std::string& error() const { return m_error; }

    void setCallbacks(WindowCallbacks callbacks) { m_callbacks = std::move(callbacks); }
    // Handles every pending event, first waiting up to waitMs for one;
    // returns how many there were.
    int pumpEvents(int waitMs = 0);

    // Full screen keeps the canvas's shape; leaving it puts the window back
    // where it was and at its size.
    void setFullscreen(bool on);
    void toggleFullscreen() { setFullscreen(!m_fullscreen); }
    bool isFullscreen() const { return m_fullscreen; }
    // The window's place out of full screen (as it will be restored).
    WindowPlace windowedPlace() const;

    // Input as if the player made it (seen by the input call-back too): a
    // touch that begins and ends at a design point, and the back key.
    void tap(Vec2 location);
    void backKey();

    // Valid while the window is open.
    GraphicsBackend& backend();

private:
    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_Event& event);
    void deliver(InputEvent::Kind kind, Vec2 location);
    void cancelHeldTouch();
    void close();

    SDL_Window* m_window = nullptr;
    std::unique_ptr<WindowBackend> m_backend;
    std::unique_ptr<EventWait> m_events;
    WindowCallbacks m_callbacks;
    std::string m_error;
    bool m_videoStarted = false;
    bool m_mouseDown = false;
    Vec2 m_lastTouch;
    bool m_fullscreen = false;
    bool m_coveringDisplay = false;  // full screen without a window manager
    WindowPlace m_windowed;
};

}  // namespace engine::sdl
