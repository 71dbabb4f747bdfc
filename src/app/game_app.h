#pragma once
// The application object: one per process. Launch, background, foreground
// and the end of the process, on the engine thread.

#include "engine/renderer.h"

namespace app {

class GameApp {
public:
    // The backend is the engine's view; it outlives the application object.
    explicit GameApp(engine::GraphicsBackend& backend);
    ~GameApp();  // ends the audio engine
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // Launch steps 1 to 9: view, design canvas, game state and save files,
    // then the root scene, which shows the logo at once.
    void launch();

    // One frame of dt seconds of game time: host call-backs, timers, actions;
    // in the background only the host call-backs.
    void frame(float dt);

    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return m_background; }

    // The game ended itself (second back press or the host's exit call-back).
    bool hasEnded() const;

private:
    engine::GraphicsBackend& m_backend;
    bool m_background = false;
};

}  // namespace app
