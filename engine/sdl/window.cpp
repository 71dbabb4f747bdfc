#include "engine/sdl/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/asset_path.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/sdl/renderer_choice.h"
#include "engine/sdl/window_backend.h"
#include "engine/sdl/window_manager.h"

namespace engine::sdl {

namespace {

// Leaves room for the desktop's panels and the window's frame.
constexpr float kDisplayShare = 0.9f;
// The minimum width follows from the canvas's shape: a 480 x 800 canvas gives 400 * 480 / 800 =
// 240.
constexpr int kMinimumHeight = 400;

// The largest window of the canvas's shape that fits the display, no larger
// than the canvas itself.
SDL_Point fittingSize(Size canvas) {
    // Starts as the canvas itself, so if the query leaves it untouched the scale still comes out
    // at 0.9.
    SDL_Rect usable{0, 0, static_cast<int>(canvas.width), static_cast<int>(canvas.height)};
    SDL_GetDisplayUsableBounds(0, &usable);
    // For a 480 x 800 canvas on a usable area of 1366 x 728 the height decides: 0.9 * 728 / 800 =
    // 0.819, which gives 393 x 655. On a large display the 1.0 wins and the canvas keeps its own
    // size.
    const float scale =
        std::min({1.0f, kDisplayShare * usable.w / canvas.width, kDisplayShare * usable.h / canvas.height});
    return {static_cast<int>(std::lround(canvas.width * scale)),
            static_cast<int>(std::lround(canvas.height * scale))};
}

// A place that shows no part of the window on any display is dropped.
std::optional<SDL_Point> onSomeDisplay(const WindowPlace& place) {
    if (!place.position) return std::nullopt;
    const SDL_Rect window{place.position->x, place.position->y, place.width, place.height};
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds{};
        // One shared pixel is enough to keep the position; a display whose bounds cannot be read
        // is passed over.
        if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_HasIntersection(&window, &bounds))
            return place.position;
    }
    return std::nullopt;
}

}  // namespace

Window::Window() = default;

Window::~Window() { close(); }

bool Window::open(const std::string& title, const WindowPlace& place) {
    close();
    // Decided before this process starts any video (see renderer_choice.h).
    const RendererChoice choice = chooseRenderer();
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
    const Size canvas = Director::shared().designSize();
    const SDL_Point minimum{static_cast<int>(kMinimumHeight * canvas.width / canvas.height), kMinimumHeight};
    // A size below the minimum or beyond the display (kept from another
    // screen) gives the default size.
    SDL_Rect display{0, 0, place.width, place.height};
    SDL_GetDisplayBounds(0, &display);
    WindowPlace chosen = place;
    if (chosen.width < minimum.x || chosen.height < minimum.y || chosen.width > display.w ||
        chosen.height > display.h) {
        const SDL_Point size = fittingSize(canvas);
        chosen = WindowPlace{size.x, size.y, std::nullopt};
    }
    const std::optional<SDL_Point> at = onSomeDisplay(chosen);
    m_window = SDL_CreateWindow(title.c_str(), at ? at->x : SDL_WINDOWPOS_CENTERED,
                                at ? at->y : SDL_WINDOWPOS_CENTERED, chosen.width, chosen.height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (m_window == nullptr) {
        m_error = std::string("cannot open a window (") + SDL_GetError() + ")";
        close();
        return false;
    }
    // The software renderer draws into the window's surface; by default SDL
    // shows that surface through a GL texture, which loads the whole GL stack
    // (tens of MB) for one copy a frame. X11's own shared-memory image does.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    SDL_Renderer* renderer =
        choice.software ? nullptr : SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED);
    if (renderer == nullptr) renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer == nullptr) {
        m_error = std::string("cannot draw in the window (") + SDL_GetError() + ")";
        close();
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    log("window: drawing with %s; renderer %s", choice.reason.c_str(),
        info.name != nullptr ? info.name : "?");
    m_backend = std::make_unique<WindowBackend>(renderer, canvas);
    m_events = std::make_unique<EventWait>(m_window);
    m_error.clear();
    SDL_SetWindowMinimumSize(m_window, minimum.x, minimum.y);
    if (at) placeClientArea(m_window, *at);
    // The renderer maps mouse positions to canvas points itself, bars and all.
    Director::shared().setFrameSize(canvas);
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
    // SDL keeps its own copy of the icon's pixels, so the surface can go at once.
    SDL_FreeSurface(icon);
    return true;
}

void Window::close() {
    m_events.reset();
    m_backend.reset();
    // A window another client destroyed is gone from the X server: SDL's
    // teardown of it can wait forever for an unmapping that never comes
    // (seen with the software renderer). The process is leaving then; the
    // connection closes with it.
    const bool gone = m_window != nullptr && windowDestroyed();
    if (m_window != nullptr && !gone) SDL_DestroyWindow(m_window);
    m_window = nullptr;
    if (m_videoStarted && !gone) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    m_videoStarted = false;
    m_mouseDown = false;
    m_fullscreen = false;
    m_coveringDisplay = false;
}

// The reference also ends with the next open(), which closes the old window first. Calling this
// with no window open dereferences null.
GraphicsBackend& Window::backend() { return *m_backend; }

WindowPlace Window::windowedPlace() const {
    // In full screen the live size is the display's, so the place saved on entering is returned. A
    // closed window gives that saved place too, 0 x 0 if full screen was never entered.
    if (m_window == nullptr || m_fullscreen) return m_windowed;
    WindowPlace place;
    SDL_GetWindowSize(m_window, &place.width, &place.height);
    SDL_Point position{};
    SDL_GetWindowPosition(m_window, &position.x, &position.y);
    place.position = position;
    return place;
}

void Window::setFullscreen(bool on) {
    if (m_window == nullptr || on == m_fullscreen) return;
    if (on) {
        // Must come before m_fullscreen is set, since windowedPlace() measures the window only
        // while that flag is false.
        m_windowed = windowedPlace();
        // With no window manager to ask, the window covers its display itself.
        m_coveringDisplay = !windowManagerRuns(m_window);
        if (m_coveringDisplay) {
            SDL_Rect bounds{};
            // A negative index means SDL could not tell the display; the first one is used then.
            SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(m_window)), &bounds);
            SDL_SetWindowBordered(m_window, SDL_FALSE);
            SDL_SetWindowPosition(m_window, bounds.x, bounds.y);
            SDL_SetWindowSize(m_window, bounds.w, bounds.h);
        } else {
            SDL_SetWindowFullscreen(m_window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        }
    } else {
        // Undoes whichever way was taken on entering, remembered in the flag rather than asked
        // again, because a window manager may have started or stopped in between.
        if (m_coveringDisplay) {
            SDL_SetWindowBordered(m_window, SDL_TRUE);
        } else {
            SDL_SetWindowFullscreen(m_window, 0);
        }
        SDL_SetWindowSize(m_window, m_windowed.width, m_windowed.height);
        if (m_windowed.position)
            SDL_SetWindowPosition(m_window, m_windowed.position->x, m_windowed.position->y);
        m_coveringDisplay = false;
    }
    m_fullscreen = on;
    Director::shared().markDirty();
}

int Window::pumpEvents(int waitMs) {
    if (m_window == nullptr) return 0;
    SDL_Event event;
    int count = 0;
    if (m_events && m_events->works()) {
        if (waitMs > 0 && !m_events->wait(waitMs)) return 0;
        SDL_PumpEvents();
        m_events->pumped();
        // What that pump queued: each further pump would ask the server again.
        for (; SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0; ++count)
            handle(event);
        return count;
    }
    if (waitMs > 0) {
        if (SDL_WaitEventTimeout(&event, waitMs) == 0) return 0;
        handle(event);
        ++count;
    }
    for (; SDL_PollEvent(&event) != 0; ++count) handle(event);
    return count;
}

void Window::cancelHeldTouch() {
    // A touch held while the window goes away will never end on it.
    if (!m_mouseDown) return;
    // Cleared before delivering, so a call-back that gets back here finds nothing to cancel, and
    // the button's later release is ignored by handle(). The cancel uses the last known point
    // because window events carry none.
    m_mouseDown = false;
    deliver(InputEvent::Kind::TouchCancelled, m_lastTouch);
}

void Window::tap(Vec2 location) {
    if (m_window == nullptr) return;
    // The tap is touch 0 like the mouse, so a held mouse touch is ended first; otherwise the
    // director would see touch 0 begin twice.
    cancelHeldTouch();
    deliver(InputEvent::Kind::TouchBegan, location);
    deliver(InputEvent::Kind::TouchEnded, location);
}

void Window::backKey() {
    if (m_window != nullptr) deliver(InputEvent::Kind::BackKey, Vec2{});
}

void Window::deliver(InputEvent::Kind kind, Vec2 location) {
    // A back key has no place of its own, and storing its zero point would move a later cancel
    // away from the held touch.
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

// SDL has already mapped the position to canvas points, and the frame was set to the canvas's size
// in open(). What is left is turning y upwards: on an 800-high canvas, y 700 becomes 100.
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
                    if (m_callbacks.escape) {
                        m_callbacks.escape();
                    } else {
                        backKey();
                    }
                    break;
                case SDLK_BACKSPACE:
                case SDLK_AC_BACK:
                    if (m_callbacks.back) {
                        m_callbacks.back();
                    } else {
                        backKey();
                    }
                    break;
                case SDLK_F11:
                    toggleFullscreen();
                    break;
                case SDLK_F2:
                    call(m_callbacks.settings);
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
            cancelHeldTouch();
            call(m_callbacks.background);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            call(m_callbacks.foreground);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_EXPOSED:
            // What the window showed is gone: the next frame is drawn and sent whole.
            if (m_backend) m_backend->invalidate();
            Director::shared().markDirty();
            break;
        default:
            break;
    }
}

}  // namespace engine::sdl
