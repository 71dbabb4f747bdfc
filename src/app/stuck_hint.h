#pragma once
// The hint when stuck, in the window: after 15 s of play without a touch,
// the desktop host frames one exchange that the board's move search finds;
// the next touch takes it away. It counts only in the play phase of a
// game (not the tutorial game) with no host dialog up; leaving play takes
// the hint away too.

namespace app {

class StuckHint {
public:
    static constexpr float kIdleSeconds = 15;

    void setEnabled(bool on);
    bool isEnabled() const { return m_enabled; }
    // Every touch the player makes.
    void touched();
    // After each frame of dt seconds of game time.
    void frame(float dt);

private:
    bool m_enabled = true;
    float m_idleSeconds = 0;
};

}  // namespace app
