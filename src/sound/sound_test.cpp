/*
 * Checks the sound functions against the real audio engine on a silent device, reading back the
 * asset, start count, recent effects and volumes it reports. The fixture resets the game's globals
 * before each test, so the switches and flags start from the same state. The cases cover the id
 * tables, the started flags, ids out of range, the volume steps and the two switches.
 */
#include "sound/sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "engine/audio.h"
#include "state/globals.h"

namespace {

class Sound : public ::testing::Test {
protected:
    void SetUp() override {
        initZumpel();
        m_audio.useSilentDevice();
        // The engine is one shared object, so sounds started by an earlier test would otherwise
        // reach the counts checked here.
        m_audio.end();
    }
    void TearDown() override { m_audio.end(); }

    int flagsSet() const {
        return static_cast<int>(std::count(std::begin(m_bSoundPlay), std::end(m_bSoundPlay), true));
    }

    engine::AudioEngine& m_audio = engine::AudioEngine::shared();
};

TEST_F(Sound, EachIdPlaysItsFile) {
    const char* const music[] = {"sound/bgm1.ogg", "sound/bgm2.ogg", "sound/se12_10sec.mp3", "sound/bgm3.mp3",
                                 "sound/bgm4.mp3"};
    for (int id = 0; id < 5; ++id) {
        soundBgmStop();
        soundBgmPlay(id);
        EXPECT_EQ(m_audio.backgroundMusicAsset(), music[id]);
        EXPECT_TRUE(m_audio.isBackgroundMusicPlaying());
    }
    for (int id = 0; id <= 16; ++id) soundEffPlay(id);
    // One entry per id from 0 to 16, so the index into recentEffects equals the effect id below.
    ASSERT_EQ(m_audio.recentEffects().size(), 17u);
    EXPECT_EQ(m_audio.recentEffects()[0], "sound/se00_menu.ogg");
    EXPECT_EQ(m_audio.recentEffects()[7], "sound/se07_angry.ogg");
    EXPECT_EQ(m_audio.recentEffects()[12], "sound/se12_10sec.mp3");
    EXPECT_EQ(m_audio.recentEffects()[16], "sound/se16_eat.mp3");
}

TEST_F(Sound, AFlaggedTrackIsNotStartedAgain) {
    soundBgmPlay(0);
    soundBgmPlay(0);
    EXPECT_EQ(m_audio.backgroundMusicStarts(), 1u);

    soundBgmPlay(4);
    // Track 0 is still flagged although track 4 has replaced it, so this call is ignored and the
    // count stays at two.
    soundBgmPlay(0);
    EXPECT_EQ(m_audio.backgroundMusicAsset(), "sound/bgm4.mp3");
    EXPECT_EQ(m_audio.backgroundMusicStarts(), 2u);
    EXPECT_TRUE(m_bSoundPlay[0]);
    EXPECT_TRUE(m_bSoundPlay[4]);

    // Stopping clears every flag, so the next start plays from the beginning.
    soundBgmStop();
    EXPECT_EQ(flagsSet(), 0);
    EXPECT_FALSE(m_audio.isBackgroundMusicPlaying());
    soundBgmPlay(0);
    EXPECT_EQ(m_audio.backgroundMusicAsset(), "sound/bgm1.ogg");
    EXPECT_EQ(m_audio.backgroundMusicStarts(), 3u);
}

TEST_F(Sound, MusicOutsideTheTableOrSwitchedOffDoesNothing) {
    // 5 is the first id past the five entries and -1 the first below them.
    for (int id : {7, 5, -1}) soundBgmPlay(id);
    ex_cSound = 0;
    soundBgmPlay(1);
    EXPECT_EQ(m_audio.backgroundMusicStarts(), 0u);
    EXPECT_EQ(flagsSet(), 0);
}

TEST_F(Sound, StartingMusicSetsFullVolume) {
    m_audio.setBackgroundMusicVolume(0.2f);
    soundBgmPlay(2);
    EXPECT_EQ(m_audio.backgroundMusicVolume(), 1.0f);
}

TEST_F(Sound, EveryEffectRequestRaisesTheEffectsVolume) {
    m_audio.setEffectsVolume(0.5f);
    // No effect has id 20, so nothing plays, yet the volume goes from 0.5 to 0.6.
    soundEffPlay(20);
    EXPECT_TRUE(m_audio.recentEffects().empty());
    EXPECT_FLOAT_EQ(m_audio.effectsVolume(), 0.6f);
    soundEffPlay(-1);
    soundEffPlay(3);
    EXPECT_EQ(m_audio.recentEffects().size(), 1u);
    EXPECT_FLOAT_EQ(m_audio.effectsVolume(), 0.8f);
    // Five more steps would lead from 0.8 to 1.3; the cap holds the volume at exactly 1.
    for (int i = 0; i < 5; ++i) soundEffPlay(1);
    EXPECT_EQ(m_audio.effectsVolume(), 1.0f);
}

TEST_F(Sound, EffectsSwitchedOffDoNothingAtAll) {
    m_audio.setEffectsVolume(0.5f);
    ex_cEffectSnd = 0;
    soundEffPlay(1);
    soundEffPlay(20);
    EXPECT_TRUE(m_audio.recentEffects().empty());
    // An unchanged volume shows that the switch is tested before the volume step.
    EXPECT_EQ(m_audio.effectsVolume(), 0.5f);
}

}  // namespace
