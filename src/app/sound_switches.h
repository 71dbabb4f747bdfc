#pragma once
// The settings panel's music and effects switches: they set the game's own
// ex_cSound and ex_cEffectSnd, which every sound call honours. Music
// switched off stops the track at once; switched on again on the same
// screen it starts that track again, on another screen the next track the
// game starts plays.

namespace app {

class SoundSwitches {
public:
    void apply(bool music, bool effects);

private:
    int m_stoppedTrack = -1;
    int m_stoppedOnScreen = -1;
};

}  // namespace app
