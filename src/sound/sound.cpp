/*
 * Maps sound ids to asset files and plays them through the shared audio engine, subject to the two
 * sound switches. Music also depends on the m_bSoundPlay flags, which soundBgmPlay sets one at a
 * time and soundBgmStop clears together.
 */
#include "sound/sound.h"

#include <algorithm>
#include <iterator>

#include "engine/audio.h"
#include "state/globals.h"

const char* const kMusicFiles[5] = {
    "sound/bgm1.ogg", "sound/bgm2.ogg", "sound/se12_10sec.mp3", "sound/bgm3.mp3", "sound/bgm4.mp3",
};

const char* const kEffectFiles[17] = {
    "sound/se00_menu.ogg",  "sound/se01_touch.ogg", "sound/se02_pang.ogg",    "sound/se03_special.ogg",
    "sound/se04_bomb.ogg",  "sound/se05_coin.ogg",  "sound/se06_success.ogg", "sound/se07_angry.ogg",
    "sound/se08_fault.ogg", "sound/se09_hurry.ogg", "sound/se10_levelup.ogg", "sound/se11_result.ogg",
    "sound/se12_10sec.mp3", "sound/se13_guest.mp3", "sound/se14_lvup.mp3",    "sound/se15_resultfail.mp3",
    "sound/se16_eat.mp3",
};

void soundBgmPlay(int id) {
    if (ex_cSound != 1 || id < 0 || id >= static_cast<int>(std::size(kMusicFiles))) return;
    // The flag outlives a change of track: after 0 and then 4, a request for 0 returns here and 4
    // plays on. Call soundBgmStop first to return to an earlier track.
    if (m_bSoundPlay[id]) return;
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    audio.playBackgroundMusic(kMusicFiles[id], true);
    m_bSoundPlay[id] = true;
    audio.setBackgroundMusicVolume(audio.backgroundMusicVolume() + 1.0f);
}

void soundBgmStop() {
    engine::AudioEngine::shared().stopBackgroundMusic();
    std::fill(std::begin(m_bSoundPlay), std::end(m_bSoundPlay), false);
}

void soundEffPlay(int id) {
    if (ex_cEffectSnd != 1) return;
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    if (id >= 0 && id < static_cast<int>(std::size(kEffectFiles))) audio.playEffect(kEffectFiles[id]);
    audio.setEffectsVolume(audio.effectsVolume() + 0.1f);
}
