#pragma once
// One background music track and short sound effects, on SDL_mixer. Files
// are asset names, resolved through FileUtils and loaded on first use.
//
// Without an audio device (none can be opened, or useSilentDevice() was
// called) the engine plays nothing but keeps the same state: the track that
// would be heard, paused or not, the volumes and the recent effects.

#include <cstddef>
#include <deque>
#include <memory>
#include <string>

namespace engine {

class AudioEngine {
public:
    // The instance the game uses.
    static AudioEngine& shared();

    AudioEngine();
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    // Never opens a device from now on (headless runs); a device already
    // open is closed. The state is kept.
    void useSilentDevice();
    // True while no device is open.
    bool isSilent() const;

    // Replaces whatever music is playing.
    void playBackgroundMusic(const std::string& asset, bool loop = true);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // Started, not stopped since, and not paused.
    bool isBackgroundMusicPlaying() const;
    bool isBackgroundMusicPaused() const;
    // The asset of the current track; empty when stopped.
    const std::string& backgroundMusicAsset() const { return m_musicAsset; }
    // Number of tracks started since the engine began.
    std::size_t backgroundMusicStarts() const { return m_musicStarts; }

    // Volumes are 0..1; values outside are capped.
    float backgroundMusicVolume() const { return m_musicVolume; }
    void setBackgroundMusicVolume(float volume);
    float effectsVolume() const { return m_effectsVolume; }
    void setEffectsVolume(float volume);

    // Plays an effect once.
    void playEffect(const std::string& asset);
    // The most recent effects played, oldest first.
    static constexpr std::size_t kRecentEffects = 64;
    const std::deque<std::string>& recentEffects() const { return m_recentEffects; }

    // Silences everything at the mixer; the volumes above stay as they are.
    void setMuted(bool muted);
    bool isMuted() const { return m_muted; }

    // Stops all sound, frees every loaded file, closes the device and
    // returns to the state of a fresh engine; the next sound opens it again.
    void end();

private:
    struct Device;

    Device* device();
    void closeDevice();
    void applyVolumes();

    std::unique_ptr<Device> m_device;
    bool m_silent = false;
    bool m_deviceFailed = false;

    std::string m_musicAsset;
    bool m_musicPaused = false;
    std::size_t m_musicStarts = 0;
    float m_musicVolume = 1.0f;
    float m_effectsVolume = 1.0f;
    bool m_muted = false;
    std::deque<std::string> m_recentEffects;
};

}  // namespace engine
