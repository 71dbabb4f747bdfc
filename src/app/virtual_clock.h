#pragma once
// The headless wall clock: starts at a fixed second and advances with game
// time (one second per 60 frames) unless held; scripts move it at will.
// A run starts half-way through its first second, as a launch by a player
// does on average, so the first change of the second comes after 0.5 s.

namespace app {

class VirtualClock {
public:
    explicit VirtualClock(long long startSecond) : m_base(startSecond), m_frames(kFramesIntoFirstSecond) {}

    int now() const;
    // Both saturate at the ends of long long: no move can overflow.
    void advanceFrames(long long frames);
    void advanceSeconds(long long seconds);
    void set(long long second);
    // From now on only explicit moves change it (replays of recordings).
    void hold();

private:
    static constexpr long long kFramesIntoFirstSecond = 30;
    long long m_base;
    long long m_frames;
    bool m_held = false;
};

}  // namespace app
