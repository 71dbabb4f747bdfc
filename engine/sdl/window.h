#pragma once
// The desktop window: a resizable SDL window whose renderer stretches the
// design canvas over the whole window (exact fit), and the event pump that
// turns the mouse into touch 0 and keys into the back key.
//
//   engine::sdl::Window window;
//   if (!window.open("zumpel")) { print(window.error()); run headless instead; }
//   window.setCallbacks({...});
//   director.setBackend(&window.backend());
//   while (!quit) { window.pumpEvents(waitMs); director.stepFrame(dt); director.drawIfNeeded(); }

#include <functional>
#include <memory>
#include <string>

#include "engine/renderer.h"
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

struct WindowCallbacks {
    std::function<void()> background;  // minimised or focus lost
    std::function<void()> foreground;  // restored or focus gained
    std::function<void()> quit;        // window closed
    std::function<void()> mute;        // the M key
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

    // Opens the window (size in screen pixels; 0 x 0 = as large as fits the
    // display, up to 480 x 800, in the canvas's shape). False, with error()
    // telling why, when there is no display or no renderer; nothing is left open.
    bool open(const std::string& title, int width = 0, int height = 0);
    // The window's icon from a picture of the asset pack; false if it cannot load.
    bool setIcon(const std::string& assetPath);
    bool isOpen() const { return m_window != nullptr; }
    const std::string& error() const { return m_error; }

    void setCallbacks(WindowCallbacks callbacks) { m_callbacks = std::move(callbacks); }
    // Handles every pending event, first waiting up to waitMs for one.
    void pumpEvents(int waitMs = 0);
    void toggleFullscreen();

    // Valid while the window is open.
    GraphicsBackend& backend();

private:
    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_Event& event);
    void deliver(InputEvent::Kind kind, Vec2 location);
    void updateFrameSize();
    void keepCanvasShape();
    void close();

    SDL_Window* m_window = nullptr;
    std::unique_ptr<WindowBackend> m_backend;
    WindowCallbacks m_callbacks;
    std::string m_error;
    bool m_videoStarted = false;
    bool m_mouseDown = false;
    Vec2 m_lastTouch;
    int m_lastWidth = 0;
    int m_lastHeight = 0;
};

}  // namespace engine::sdl
