/*
 * Tests the audio engine in two modes: silent, where only the kept state is checked, and on a
 * mixer that really opens, where SDL_mixer itself is asked what it received. The fixture writes
 * two tones below the temporary directory, makes that folder the asset root and collects the log
 * lines, so the tests can count reports. Each test makes its own AudioEngine and leaves the shared
 * one alone.
 */
#include "engine/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <vector>

#include "engine/file_utils.h"
#include "engine/log.h"

namespace {

// A mono 16-bit PCM WAV file of a sine tone.
void writeTone(const std::string& path, double seconds) {
    const std::uint32_t rate = 22050;
    // Two seconds give 44100 samples, half a second 11025.
    const auto samples = static_cast<std::uint32_t>(rate * seconds);
    std::string bytes;
    // Appends the low bytes of a value, lowest first, as WAV requires: 22050 (0x5622) in four
    // bytes becomes 22 56 00 00.
    auto put = [&](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
    };
    bytes += "RIFF";
    // The RIFF size leaves out the first eight bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36, plus two bytes per sample. The half-second file gets 36 + 22050
    // = 22086.
    put(36 + samples * 2, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(rate, 4);
    // Bytes per second, then bytes per sample frame, then bits per sample; all three follow from
    // 16-bit mono and must agree.
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    bytes += "data";
    put(samples * 2, 4);
    for (std::uint32_t i = 0; i < samples; ++i) {
        // The signed cast comes first so that negative samples keep their two's complement bits. A
        // step of 0.05 radians at this rate is a tone of about 175 Hz.
        put(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.05))), 2);
    }
    // The temporary stream closes at the end of the statement, so the file is complete on return.
    std::ofstream(path, std::ios::binary) << bytes;
}

class Audio : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        m_root = std::filesystem::temp_directory_path() / ("zumpel-audio-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_root / "sound");
        writeTone((m_root / "sound/tone.wav").string(), 2.0);
        writeTone((m_root / "sound/blip.wav").string(), 0.5);
        engine::FileUtils::shared().setAssetRoot(m_root.string());
        engine::setLogSink([this](const std::string& line) { m_log.push_back(line); });
    }
    void TearDown() override {
        // The sink captures the fixture, so it must be removed before the fixture is destroyed.
        engine::setLogSink(nullptr);
        std::filesystem::remove_all(m_root);
    }

    std::filesystem::path m_root;
    std::vector<std::string> m_log;
};

TEST_F(Audio, SilentEngineKeepsTheStateOfWhatWouldBeHeard) {
    engine::AudioEngine audio;
    audio.useSilentDevice();
    audio.playBackgroundMusic("sound/tone.wav");
    EXPECT_TRUE(audio.isSilent());
    EXPECT_EQ(audio.backgroundMusicAsset(), "sound/tone.wav");
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());

    audio.pauseBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPaused());
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());

    audio.stopBackgroundMusic();
    EXPECT_EQ(audio.backgroundMusicAsset(), "");
    audio.pauseBackgroundMusic();  // nothing to pause
    EXPECT_FALSE(audio.isBackgroundMusicPaused());
    // Pausing, resuming and stopping do not count as starts.
    EXPECT_EQ(audio.backgroundMusicStarts(), 1u);

    // None of these files exist, which does not matter: names are recorded before a device is
    // asked for. Of the 100, the last 64 stay, so e0 to e35 drop out and e36 is the oldest.
    for (int i = 0; i < 100; ++i) audio.playEffect("sound/e" + std::to_string(i) + ".wav");
    ASSERT_EQ(audio.recentEffects().size(), engine::AudioEngine::kRecentEffects);
    EXPECT_EQ(audio.recentEffects().back(), "sound/e99.wav");
    EXPECT_EQ(audio.recentEffects().front(), "sound/e36.wav");

    audio.end();
    EXPECT_TRUE(audio.recentEffects().empty());
    EXPECT_EQ(audio.backgroundMusicStarts(), 0u);
    EXPECT_TRUE(audio.isSilent());
}

TEST_F(Audio, VolumesAreCappedAndMutingLeavesThem) {
    engine::AudioEngine audio;
    audio.useSilentDevice();
    const struct {
        float set, expected;
    } cases[] = {
        {0.25f, 0.25f}, {1.5f, 1.0f}, {-0.5f, 0.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    // NaN fails the "greater than zero" comparison and so ends up as 0, like the negative value.
    for (const auto& c : cases) {
        audio.setBackgroundMusicVolume(c.set);
        audio.setEffectsVolume(c.set);
        EXPECT_EQ(audio.backgroundMusicVolume(), c.expected) << c.set;
        EXPECT_EQ(audio.effectsVolume(), c.expected) << c.set;
    }
    audio.setBackgroundMusicVolume(0.5f);
    audio.setMuted(true);
    EXPECT_TRUE(audio.isMuted());
    EXPECT_EQ(audio.backgroundMusicVolume(), 0.5f);
}

// SDL's dummy driver opens a real mixer that discards the sound, so this
// runs the SDL_mixer path on a machine without a sound card.
TEST_F(Audio, DrivesTheMixerWhenADeviceOpens) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // SDL reads the driver variable when its audio starts, which happens at the first play call
    // and not here.
    engine::AudioEngine audio;
    audio.playBackgroundMusic("sound/tone.wav");
    ASSERT_FALSE(audio.isSilent()) << (m_log.empty() ? "" : m_log.back());
    EXPECT_EQ(Mix_PlayingMusic(), 1);

    audio.setBackgroundMusicVolume(0.5f);
    // An argument of -1 asks for the volume without changing it.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    audio.setMuted(true);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    // The engine sets all channels together, so channel 0 can speak for the rest.
    EXPECT_EQ(Mix_Volume(0, -1), 0);
    audio.setMuted(false);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);

    audio.pauseBackgroundMusic();
    EXPECT_EQ(Mix_PausedMusic(), 1);
    audio.resumeBackgroundMusic();
    EXPECT_EQ(Mix_PausedMusic(), 0);

    audio.setEffectsVolume(0.25f);
    audio.playEffect("sound/blip.wav");
    EXPECT_GE(Mix_Playing(-1), 1);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 4);

    // A file is loaded once: removing it does not stop it from playing again.
    std::filesystem::remove(m_root / "sound/blip.wav");
    // Clears the first blip, so that a playing channel afterwards can only come from the second
    // call.
    Mix_HaltChannel(-1);
    audio.playEffect("sound/blip.wav");
    EXPECT_GE(Mix_Playing(-1), 1);

    // A missing file is reported once and plays nothing, the state goes on.
    audio.playBackgroundMusic("sound/missing.ogg");
    audio.playBackgroundMusic("sound/missing.ogg");
    EXPECT_EQ(audio.backgroundMusicAsset(), "sound/missing.ogg");
    // The tone from the start of the test was halted even though its replacement could not be
    // loaded.
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    int reports = 0;
    // Each matching line adds one; both calls fail to load, yet only the first may log.
    for (const std::string& line : m_log) reports += line.find("sound/missing.ogg") != std::string::npos;
    EXPECT_EQ(reports, 1);

    audio.stopBackgroundMusic();
    audio.end();
    EXPECT_TRUE(audio.isSilent());
    ::unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
