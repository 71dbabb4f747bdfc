/*
 * Sets the game's two sound flags from the settings and remembers which track was stopped, so that
 * it can be started again.
 */
#include "app/sound_switches.h"

#include <iterator>

#include "engine/audio.h"
#include "sound/sound.h"
#include "state/globals.h"

namespace app {

namespace {

int playingTrack() {
    const std::string& asset = engine::AudioEngine::shared().backgroundMusicAsset();
    for (int id = 0; id < static_cast<int>(std::size(kMusicFiles)); ++id) {
        if (asset == kMusicFiles[id]) return id;
    }
    return -1;
}

}  // namespace

void SoundSwitches::apply(bool music, bool effects) {
    ex_cEffectSnd = effects ? 1 : 0;
    if (!music && ex_cSound == 1) {
        // Taken while the track is still playing. If no music file matches, this is -1 and
        // switching music on again starts nothing here.
        m_stoppedTrack = playingTrack();
        m_stoppedOnScreen = m_nGameFlag;
        ex_cSound = 0;
        soundBgmStop();
    } else if (music && ex_cSound != 1) {
        ex_cSound = 1;
        if (m_stoppedTrack >= 0 && m_stoppedOnScreen == m_nGameFlag) soundBgmPlay(m_stoppedTrack);
        m_stoppedTrack = -1;
    }
}

}  // namespace app
