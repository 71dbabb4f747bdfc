/*
 * Runs the window on SDL's dummy driver, feeding it made-up events and comparing what comes out
 * with an expected log. The push helpers put events on SDL's queue, pumpEvents() takes them off,
 * and the recorder layer and the call-backs write to one shared list, so their order is tested as
 * well. The director is shared by the whole program, so the tests that open a window reset it
 * first.
 */
#include "engine/sdl/window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/sdl/window_backend.h"

namespace engine::sdl {
namespace {

// Writes the touches and back keys that the director hands to a layer as short lines such as
// "began 100,100", with coordinates cut to whole numbers. It keeps only a pointer to the log,
// which must outlive it.
class Recorder : public Layer {
public:
    explicit Recorder(std::vector<std::string>* log) : m_log(log) { setTouchEnabled(true); }
    void onTouchesBegan(const Touches& t) override { record("began", t); }
    void onTouchesMoved(const Touches& t) override { record("moved", t); }
    void onTouchesEnded(const Touches& t) override { record("ended", t); }
    void onTouchesCancelled(const Touches& t) override { record("cancelled", t); }
    void onBackKey() override { m_log->push_back("back"); }

private:
    void record(const std::string& phase, const Touches& touches) {
        const Vec2 p = touches.at(0).location;
        m_log->push_back(phase + " " + std::to_string(static_cast<int>(p.x)) + "," +
                         std::to_string(static_cast<int>(p.y)));
    }
    std::vector<std::string>* m_log;
};

// Events name their window, as SDL's own do, so the renderer maps them.
Uint32 g_windowId = 0;

// The renderer maps the position while the event is being pushed, so the window must have its
// final size before this is called. Types other than motion are filled in as left-button events.
void pushMouse(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.windowID = g_windowId;
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.button.windowID = g_windowId;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
    }
    SDL_PushEvent(&event);
}

// The zeroed event has a repeat count of 0, so handle() takes it for a fresh key press.
void pushKey(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
}

// No window is named, which is enough because handleWindowEvent() looks only at the kind of event.
void pushWindowEvent(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    SDL_PushEvent(&event);
}

void pushType(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    SDL_PushEvent(&event);
}

TEST(Window, WithoutADisplayOpenFailsWithAClearError) {
    const char* display = std::getenv("DISPLAY");
    // Copied before unsetenv(), which may invalidate the pointer from getenv().
    const std::string saved = display != nullptr ? display : "";
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    Window window;
    // Asked for a display by name, and left to choose (SDL then falls back
    // to a driver that shows nothing).
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    EXPECT_FALSE(window.open("test"));
    EXPECT_FALSE(window.isOpen());
    // Both refusals in open() begin with "no display available", so the same search fits the
    // failed start here and the rejected driver below.
    EXPECT_NE(window.error().find("no display"), std::string::npos) << window.error();
    // With no driver asked for by name, the second open() can reach the check on the driver's
    // name.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    EXPECT_FALSE(window.open("test"));
    EXPECT_FALSE(window.isOpen());
    EXPECT_NE(window.error().find("no display"), std::string::npos) << window.error();
    if (!saved.empty()) setenv("DISPLAY", saved.c_str(), 1);
}

TEST(Window, OpensAsLargeAsTheDisplayAllowsInTheCanvasShape) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    Director::shared().reset();
    Window window;
    ASSERT_TRUE(window.open("test")) << window.error();
    SDL_Rect usable{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
    const WindowPlace place = window.windowedPlace();
    EXPECT_LE(place.height, 800);
    EXPECT_LE(place.height, usable.h);
    // Each side is rounded to whole pixels, so the ratio is only nearly exact. A usable area of
    // 1024 x 768 would give 415 x 691, or 0.6006 instead of 0.6.
    EXPECT_NEAR(static_cast<double>(place.width) / place.height, 480.0 / 800.0, 0.01);
}

TEST(Window, ASizeBeyondTheDisplayOrBelowTheMinimumGivesTheDefault) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    Director::shared().reset();
    Window fitting;
    ASSERT_TRUE(fitting.open("test")) << fitting.error();
    const WindowPlace standard = fitting.windowedPlace();
    SDL_Rect display{};
    ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0);
    // The first is one pixel too wide for the display, the second is under the 240 x 400 minimum,
    // so both ends of the range in open() are covered.
    const WindowPlace wrong[] = {{display.w + 1, display.h, std::nullopt}, {100, 100, std::nullopt}};
    for (const WindowPlace& place : wrong) {
        // Opens and closes while the first window stays open; SDL's count of subsystem starts
        // keeps video running for that one.
        Window window;
        ASSERT_TRUE(window.open("test", place)) << window.error();
        EXPECT_EQ(window.windowedPlace().width, standard.width) << place.width << "x" << place.height;
        EXPECT_EQ(window.windowedPlace().height, standard.height) << place.width << "x" << place.height;
    }
}

// SDL's dummy video driver gives a real window and renderer without a display.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        Director::shared().reset();
        ASSERT_TRUE(m_window.open("test")) << m_window.error();
        // One window pixel per design point (larger than the dummy display,
        // which open() itself would not make).
        SDL_SetWindowSize(m_window.handle(), 480, 800);
        Director::shared().setBackend(&m_window.backend());
        // Read anew for each test, as each fixture opens its own window.
        g_windowId = SDL_GetWindowID(m_window.handle());
        auto scene = Scene::create();
        scene->addChild(std::make_unique<Recorder>(&m_log));
        Director::shared().runWithScene(std::move(scene));
        WindowCallbacks callbacks;
        callbacks.background = [this] { m_log.push_back("background"); };
        callbacks.foreground = [this] { m_log.push_back("foreground"); };
        callbacks.quit = [this] { m_log.push_back("quit"); };
        callbacks.mute = [this] { m_log.push_back("mute"); };
        callbacks.input = [this](const InputEvent& e) { m_inputs.push_back(e); };
        m_window.setCallbacks(std::move(callbacks));
        // Opening and resizing may leave events of their own, a gained focus for instance. They
        // are handled and their log lines dropped so that a test starts with an empty queue and
        // log.
        m_window.pumpEvents();
        m_log.clear();
    }
    // Runs before the fixture's members are destroyed, so the director lets go of the backend
    // while the window that owns it still exists.
    void TearDown() override {
        Director::shared().reset();
        Director::shared().setBackend(nullptr);
    }

    Window m_window;
    std::vector<std::string> m_log;
    std::vector<InputEvent> m_inputs;
};

TEST_F(WindowTest, MouseIsTouchZeroInDesignPoints) {
    pushMouse(SDL_MOUSEMOTION, 10, 10);  // no button held: no touch
    pushMouse(SDL_MOUSEBUTTONDOWN, 100, 700);
    pushMouse(SDL_MOUSEMOTION, 120, 650);
    pushMouse(SDL_MOUSEBUTTONUP, 130, 600);
    m_window.pumpEvents();
    // Mouse y counts down from the top and design y up from the bottom: 800 - 700 = 100, 800 - 650
    // = 150, 800 - 600 = 200.
    EXPECT_EQ(m_log, (std::vector<std::string>{"began 100,100", "moved 120,150", "ended 130,200"}));
    // Three and not four: the motion before the press reached neither the log nor the input
    // call-back.
    ASSERT_EQ(m_inputs.size(), 3u);
    EXPECT_EQ(m_inputs[2].kind, InputEvent::Kind::TouchEnded);
    EXPECT_EQ(m_inputs[2].location, (Vec2{130, 200}));
}

TEST_F(WindowTest, KeysAndWindowStatesReachTheirCallbacks) {
    // Never released, so the lost focus has to end it, at the same point: 800 - 50 = 750.
    pushMouse(SDL_MOUSEBUTTONDOWN, 50, 50);
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    pushKey(SDLK_ESCAPE);
    pushKey(SDLK_BACKSPACE);
    pushKey(SDLK_m);
    pushType(SDL_QUIT);
    m_window.pumpEvents();
    // The cancel comes before "background". Esc and Backspace both give "back" because the fixture
    // sets no call-back for either.
    EXPECT_EQ(m_log, (std::vector<std::string>{"began 50,750", "cancelled 50,750", "background", "foreground",
                                               "back", "back", "mute", "quit"}));
}

TEST_F(WindowTest, EscAndBackspaceGoToTheirCallbacksWhenGiven) {
    WindowCallbacks callbacks;
    callbacks.escape = [this] { m_log.push_back("escape"); };
    callbacks.back = [this] { m_log.push_back("backspace"); };
    // Replaces the whole set, so the fixture's other call-backs, input among them, are gone for
    // this test.
    m_window.setCallbacks(std::move(callbacks));
    pushKey(SDLK_ESCAPE);
    pushKey(SDLK_BACKSPACE);
    EXPECT_EQ(m_window.pumpEvents(), 2);
    // tap() takes design points and skips the event queue, so y stays 30 instead of being turned
    // over. backKey() likewise goes straight to the director, past the back call-back set above.
    m_window.tap(Vec2{20, 30});
    m_window.backKey();
    EXPECT_EQ(m_log, (std::vector<std::string>{"escape", "backspace", "began 20,30", "ended 20,30", "back"}));
}

// A window of another shape shows the canvas centred between bars, and the
// mouse still lands on the design point under it.
TEST_F(WindowTest, WiderWindowLetterboxesAndMapsTheMouseIntoTheCanvas) {
    SDL_Window* sdlWindow = m_window.handle();
    // At a height of 800 the canvas is shown at scale 1 and 480 wide, which leaves (720 - 480) / 2
    // = 120 pixels for each bar.
    SDL_SetWindowSize(sdlWindow, 720, 800);
    m_window.pumpEvents();
    m_log.clear();
    pushMouse(SDL_MOUSEBUTTONDOWN, 120 + 100, 700);  // bars of 120 pixels on each side
    // The canvas's top right corner, which is 480,800 in design points.
    pushMouse(SDL_MOUSEBUTTONUP, 120 + 480, 0);
    m_window.pumpEvents();
    EXPECT_EQ(m_log, (std::vector<std::string>{"began 100,100", "ended 480,800"}));

    Director::shared().drawNow();
    const std::string shot = (std::filesystem::path(ZUMPEL_BINARY_DIR) / "engine_window_bars.png").string();
    ASSERT_TRUE(m_window.backend().saveFrame(shot));
    SDL_Surface* frame = IMG_Load(shot.c_str());
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->w, 720);
    // Reads a pixel as four bytes, which fits the 32-bit RGBA picture that saveFrame() writes. The
    // pitch is in bytes, so the row is found before the column is added.
    const auto pixel = [frame](int x, int y) {
        const auto* row = static_cast<const Uint8*>(frame->pixels) + y * frame->pitch;
        const Uint8* p = row + x * frame->format->BytesPerPixel;
        Uint8 r = 0, g = 0, b = 0;
        SDL_GetRGB(*reinterpret_cast<const Uint32*>(p), frame->format, &r, &g, &b);
        return std::vector<int>{r, g, b};
    };
    const SDL_Color bar = WindowBackend::kBarColor;
    const std::vector<int> barColor{bar.r, bar.g, bar.b};
    // Top, middle and bottom rows, each at the outer columns and on both sides of the two edges:
    // 119 against 120, and 599 against 600.
    for (int y : {0, 400, 799}) {
        EXPECT_EQ(pixel(0, y), barColor);
        EXPECT_EQ(pixel(119, y), barColor);
        EXPECT_EQ(pixel(600, y), barColor);
        EXPECT_EQ(pixel(719, y), barColor);
        EXPECT_EQ(pixel(120, y), (std::vector<int>{0, 0, 0}));  // the cleared canvas
        EXPECT_EQ(pixel(599, y), (std::vector<int>{0, 0, 0}));
    }
    SDL_FreeSurface(frame);
}

TEST_F(WindowTest, LeavingFullScreenRestoresTheWindowsSize) {
    SDL_Window* sdlWindow = m_window.handle();
    // A size in the canvas's shape (0.9 of 480 x 800) that differs from the fixture's, so a return
    // to the wrong size would show.
    SDL_SetWindowSize(sdlWindow, 432, 720);
    m_window.pumpEvents();
    m_window.setFullscreen(true);
    m_window.pumpEvents();
    EXPECT_TRUE(m_window.isFullscreen());
    // Still in full screen, so this is the size saved on entering and not the window's present
    // one.
    EXPECT_EQ(m_window.windowedPlace().width, 432);
    m_window.toggleFullscreen();
    m_window.pumpEvents();
    EXPECT_FALSE(m_window.isFullscreen());
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(sdlWindow, &width, &height);
    EXPECT_EQ(width, 432);
    EXPECT_EQ(height, 720);
}

TEST_F(WindowTest, LostDeviceReloadsGraphicsAndFramesCanBeSaved) {
    Director& director = Director::shared();
    // Drawing first clears the need to redraw, so the one found after the reset must come from the
    // reloaded graphics.
    director.drawNow();
    EXPECT_FALSE(director.needsRedraw());
    pushType(SDL_RENDER_DEVICE_RESET);
    m_window.pumpEvents();
    EXPECT_TRUE(director.needsRedraw());
    EXPECT_TRUE(director.drawIfNeeded());
    const std::string shot = (std::filesystem::path(ZUMPEL_BINARY_DIR) / "engine_window_shot.png").string();
    EXPECT_TRUE(m_window.backend().saveFrame(shot));
    EXPECT_TRUE(std::filesystem::exists(shot));
}

}  // namespace
}  // namespace engine::sdl
