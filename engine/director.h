#pragma once
// The director runs one scene on a 480 x 800 design canvas stretched to the
// window (exact fit: both axes scaled independently, no borders).
//
// A frame: the frame-start hook (host call-backs), then the actions and then
// the timers for dt seconds of game time (dt capped at kMaxFrameDt; nothing
// runs while paused), then removed nodes are destroyed. Drawing is separate:
// drawIfNeeded() draws only when something shown has changed since the last
// draw.
//
// Input arrives in design points (the backend converts window pixels); the
// director fills in each touch's start and previous locations itself.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/layer.h"
#include "engine/renderer.h"
#include "engine/ticks.h"
#include "engine/touch.h"
#include "engine/touch_dispatcher.h"

namespace engine {

class Director {
public:
    static constexpr float kMaxFrameDt = 0.25f;
    // The game's portrait canvas, the design size until set otherwise.
    static constexpr Size kDesignSize{480, 800};

    static Director& shared();

    void setBackend(GraphicsBackend* backend);
    GraphicsBackend* backend() const { return m_backend; }

    void setDesignResolution(Size size);
    Size designSize() const { return m_designSize; }
    void setFrameSize(Size pixels);
    Size frameSize() const { return m_frameSize; }
    // Window pixel (origin top left) to design point (origin bottom left).
    Vec2 framePointToDesign(Vec2 pixel) const;

    void runWithScene(std::unique_ptr<Scene> scene);
    Scene* runningScene() const { return m_scene.get(); }
    // Drawn above the scene; its touch-enabled layers get touches first, and
    // a visible modal layer in it takes all input (host dialogs).
    Node* overlay();

    void setFrameStartHook(std::function<void()> hook);
    void stepFrame(float dt);
    // Game seconds run since the director started (paused time excluded).
    double gameTime() const { return toSeconds(m_gameTicks); }

    // Game seconds until a frame has work to do (an action runs, a timer
    // fires); none while paused or with nothing scheduled. Frames before
    // then change nothing shown, so a window may sleep through them.
    std::optional<double> secondsUntilDue() const;

    bool needsRedraw() const;
    bool drawIfNeeded();
    void drawNow();
    void markDirty() { m_dirty = true; }
    // Frames drawn so far; the one being drawn counts.
    std::uint64_t framesDrawn() const { return m_framesDrawn; }

    // Background / foreground: paused, no timers or actions run.
    void pause();
    void resume();
    bool isPaused() const { return m_paused; }

    // Ends the run: the scene is torn down at the end of the current frame
    // (or by reset()); no further frames run.
    void end();
    bool hasEnded() const { return m_ended; }

    void touchesBegan(const Touches& touches);
    void touchesMoved(const Touches& touches);
    void touchesEnded(const Touches& touches);
    void touchesCancelled(const Touches& touches);
    void backKey();

    // After a lost drawing context: textures and cached text re-created.
    void reloadGraphics();

    // Drops the scene, the overlay and all pending work (tests, shutdown).
    void reset();

private:
    Director();
    void dispatch(TouchDispatcher::Phase phase, const Touches& touches);
    Layer* shownModalLayer() const;
    void retireScene();
    GraphicsBackend* m_backend = nullptr;
    Size m_designSize = kDesignSize;
    Size m_frameSize = kDesignSize;
    std::unique_ptr<Scene> m_scene;
    std::unique_ptr<Layer> m_overlay;
    std::function<void()> m_frameStartHook;
    Ticks m_gameTicks = 0;
    std::uint64_t m_framesDrawn = 0;
    TouchDispatcher m_touches;
    bool m_dirty = true;
    bool m_paused = false;
    bool m_ended = false;
};

}  // namespace engine
