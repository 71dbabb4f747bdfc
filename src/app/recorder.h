#pragma once
// Writes what the player did in the window as a headless script: the frames
// between events, every touch and back key, background and foreground, and
// each change of the wall-clock second the game read, after the seed of the
// random draw. Replayed with `zumpel --headless`, it leads to the same state.

#include <fstream>
#include <string>

#include "engine/types.h"

namespace app {

class Recorder {
public:
    // Opens the file; ok() tells whether it could be written.
    Recorder(const std::string& path, int seed, int firstWallClock);
    bool ok() const { return m_out.good(); }

    void frameDone() { ++m_pendingFrames; }
    void wallClock(int second);
    void touchDown(engine::Vec2 at) { event("touch down", at); }
    void touchMove(engine::Vec2 at) { event("touch move", at); }
    void touchUp(engine::Vec2 at) { event("touch up", at); }
    void backKey() { line("key back"); }
    void background() { line("background"); }
    void foreground() { line("foreground"); }
    void exitGame() { line("host exitGame"); }

private:
    void event(const char* command, engine::Vec2 at);
    void line(const std::string& text);
    std::ofstream m_out;
    long long m_pendingFrames = 0;
    int m_wallClock;
};

}  // namespace app
