#include "engine/sdl/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/asset_path.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/sdl/window_backend.h"

namespace engine::sdl {

namespace {

// Leaves room for the desktop's panels and the window's frame.
constexpr float kDisplayShare = 0.9f;
constexpr int kMinimumHeight = 400;

// The largest window of the canvas's shape that fits the display, no larger
// than the canvas itself.
SDL_Point fittingSize(Size canvas) {
    SDL_Rect usable{0, 0, static_cast<int>(canvas.width), static_cast<int>(canvas.height)};
    SDL_GetDisplayUsableBounds(0, &usable);
    const float scale = std::min({1.0f, kDisplayShare * usable.w / canvas.width, kDisplayShare * usable.h / canvas.height});
    return {static_cast<int>(std::lround(canvas.width * scale)), static_cast<int>(std::lround(canvas.height * scale))};
}

}  // namespace

Window::Window() = default;

Window::~Window() { close(); }

bool Window::open(const std::string& title, int width, int height) {
    close();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        m_error = std::string("no display available (") + SDL_GetError() + ")";
        return false;
    }
    m_videoStarted = true;
    // Without a display SDL falls back to drivers that show nothing; unless
    // asked for by name (tests), that is no window a player could see.
    const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if ((driver == "offscreen" || driver == "dummy") && (wanted == nullptr || driver != wanted)) {
        m_error = "no display available (set DISPLAY or WAYLAND_DISPLAY)";
        close();
        return false;
    }
    if (width <= 0 || height <= 0) {
        const SDL_Point size = fittingSize(Director::shared().designSize());
        width = size.x;
        height = size.y;
    }
    m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (m_window == nullptr) {
        m_error = std::string("cannot open a window (") + SDL_GetError() + ")";
        close();
        return false;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED);
    if (renderer == nullptr) renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer == nullptr) {
        m_error = std::string("cannot draw in the window (") + SDL_GetError() + ")";
        close();
        return false;
    }
    m_backend = std::make_unique<WindowBackend>(renderer, Director::shared().designSize());
    m_error.clear();
    const Size canvas = Director::shared().designSize();
    SDL_SetWindowMinimumSize(m_window, static_cast<int>(kMinimumHeight * canvas.width / canvas.height), kMinimumHeight);
    m_lastWidth = width;
    m_lastHeight = height;
    updateFrameSize();
    return true;
}

bool Window::setIcon(const std::string& assetPath) {
    if (m_window == nullptr) return false;
    SDL_Surface* icon = IMG_Load(assetFullPath(assetPath).c_str());
    if (icon == nullptr) {
        log("window: cannot load the icon %s", assetPath.c_str());
        return false;
    }
    SDL_SetWindowIcon(m_window, icon);
    SDL_FreeSurface(icon);
    return true;
}

// A resized window keeps the canvas's shape: the side the player dragged
// more decides, the other follows.
void Window::keepCanvasShape() {
    if ((SDL_GetWindowFlags(m_window) & (SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED)) != 0) return;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(m_window, &width, &height);
    const Size canvas = Director::shared().designSize();
    const bool widthLed = std::abs(width - m_lastWidth) > std::abs(height - m_lastHeight);
    int wantedWidth = width;
    int wantedHeight = height;
    if (widthLed) {
        wantedHeight = static_cast<int>(std::lround(width * canvas.height / canvas.width));
    } else {
        wantedWidth = static_cast<int>(std::lround(height * canvas.width / canvas.height));
    }
    m_lastWidth = wantedWidth;
    m_lastHeight = wantedHeight;
    if (wantedWidth != width || wantedHeight != height) SDL_SetWindowSize(m_window, wantedWidth, wantedHeight);
}

void Window::close() {
    m_backend.reset();
    if (m_window != nullptr) SDL_DestroyWindow(m_window);
    m_window = nullptr;
    if (m_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    m_videoStarted = false;
    m_mouseDown = false;
}

GraphicsBackend& Window::backend() { return *m_backend; }

void Window::updateFrameSize() {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(m_window, &width, &height);
    Director::shared().setFrameSize(Size{static_cast<float>(width), static_cast<float>(height)});
}

void Window::toggleFullscreen() {
    if (m_window == nullptr) return;
    const bool full = (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(m_window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    updateFrameSize();
}

void Window::pumpEvents(int waitMs) {
    if (m_window == nullptr) return;
    SDL_Event event;
    if (waitMs > 0) {
        if (SDL_WaitEventTimeout(&event, waitMs) == 0) return;
        handle(event);
    }
    while (SDL_PollEvent(&event) != 0) handle(event);
}

void Window::deliver(InputEvent::Kind kind, Vec2 location) {
    if (kind != InputEvent::Kind::BackKey) m_lastTouch = location;
    if (m_callbacks.input) m_callbacks.input(InputEvent{kind, location});
    Director& director = Director::shared();
    const Touches touches{Touch{0, location, location, location}};
    switch (kind) {
        case InputEvent::Kind::TouchBegan:
            director.touchesBegan(touches);
            break;
        case InputEvent::Kind::TouchMoved:
            director.touchesMoved(touches);
            break;
        case InputEvent::Kind::TouchEnded:
            director.touchesEnded(touches);
            break;
        case InputEvent::Kind::TouchCancelled:
            director.touchesCancelled(touches);
            break;
        case InputEvent::Kind::BackKey:
            director.backKey();
            break;
    }
}

namespace {

void call(const std::function<void()>& callback) {
    if (callback) callback();
}

Vec2 mouseToDesign(int x, int y) {
    return Director::shared().framePointToDesign(Vec2{static_cast<float>(x), static_cast<float>(y)});
}

}  // namespace

void Window::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            call(m_callbacks.quit);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            call(m_callbacks.background);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            call(m_callbacks.foreground);
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            Director::shared().reloadGraphics();
            break;
        case SDL_WINDOWEVENT:
            handleWindowEvent(event);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT || m_mouseDown) break;
            m_mouseDown = true;
            deliver(InputEvent::Kind::TouchBegan, mouseToDesign(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (m_mouseDown)
                deliver(InputEvent::Kind::TouchMoved, mouseToDesign(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT || !m_mouseDown) break;
            m_mouseDown = false;
            deliver(InputEvent::Kind::TouchEnded, mouseToDesign(event.button.x, event.button.y));
            break;
        case SDL_KEYDOWN:
            if (event.key.repeat != 0) break;
            switch (event.key.keysym.sym) {
                case SDLK_ESCAPE:
                case SDLK_BACKSPACE:
                case SDLK_AC_BACK:
                    deliver(InputEvent::Kind::BackKey, Vec2{});
                    break;
                case SDLK_F11:
                    toggleFullscreen();
                    break;
                case SDLK_m:
                    call(m_callbacks.mute);
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

void Window::handleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // A touch held while the window goes away will never end on it.
            if (m_mouseDown) {
                m_mouseDown = false;
                deliver(InputEvent::Kind::TouchCancelled, m_lastTouch);
            }
            call(m_callbacks.background);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            call(m_callbacks.foreground);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            keepCanvasShape();
            updateFrameSize();
            Director::shared().markDirty();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            Director::shared().markDirty();
            break;
        default:
            break;
    }
}

}  // namespace engine::sdl
