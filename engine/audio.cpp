/*
 * Keeps the state of one music track and of short effects, and mirrors it to an SDL_mixer device
 * when there is one. The play calls record what was asked for first and then ask device() for the
 * mixer, which is opened on the first such call; on null they return with the state already kept.
 * Device caches loaded files by asset name and releases them in its destructor, so dropping the
 * pointer is the whole shutdown. The volume and mute setters store their values, and
 * applyVolumes() carries them to the mixer.
 */
#include "engine/audio.h"

#include <SDL.h>

#include <cmath>
#include <set>
#include <unordered_map>

#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/mixer_library.h"

namespace engine {

namespace {

constexpr int kChannels = 16;

float capped(float volume) {
    if (!(volume > 0.0f)) return 0.0f;  // also NaN
    return volume > 1.0f ? 1.0f : volume;
}

// Maps 0..1 to SDL_mixer's 0..128: 0.25 becomes 32 and 0.5 becomes 64. The input must already be
// capped, as nothing checks the range here.
int mixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

}  // namespace

// An open mixer with the files loaded so far.
struct AudioEngine::Device {
    // The library is held by reference and must outlive the device.
    explicit Device(const MixerLibrary& library) : mix(library) {}
    const MixerLibrary& mix;
    std::unordered_map<std::string, Mix_Music*> music;
    std::unordered_map<std::string, Mix_Chunk*> chunks;
    // Assets that failed to load, reported once each.
    std::set<std::string> reported;

    ~Device() {
        // Playback is halted before the files are freed, and the files go before the mixer that
        // loaded them is closed. The last call balances SDL_InitSubSystem in device().
        mix.haltMusic();
        mix.haltChannel(-1);
        for (auto& [asset, track] : music) mix.freeMusic(track);
        for (auto& [asset, chunk] : chunks) mix.freeChunk(chunk);
        mix.closeAudio();
        mix.quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void reportOnce(const std::string& asset, const char* what) {
        // The insertion succeeds only the first time an asset is named. The set belongs to the
        // device, so a newly opened one reports again.
        if (reported.insert(asset).second) log("cannot %s %s: %s", what, asset.c_str(), SDL_GetError());
    }

    Mix_Music* track(const std::string& asset) {
        if (const auto found = music.find(asset); found != music.end()) return found->second;
        Mix_Music* loaded = mix.loadMusic(FileUtils::shared().fullPathForFilename(asset).c_str());
        // A failed load is not cached: the next request tries the file again, but logs nothing
        // more.
        if (!loaded) {
            reportOnce(asset, "load music");
            return nullptr;
        }
        return music[asset] = loaded;
    }

    Mix_Chunk* chunk(const std::string& asset) {
        if (const auto found = chunks.find(asset); found != chunks.end()) return found->second;
        Mix_Chunk* loaded = mix.loadEffect(FileUtils::shared().fullPathForFilename(asset).c_str());
        if (!loaded) {
            reportOnce(asset, "load effect");
            return nullptr;
        }
        return chunks[asset] = loaded;
    }
};

AudioEngine& AudioEngine::shared() {
    static AudioEngine s_instance;
    return s_instance;
}

AudioEngine::AudioEngine() = default;

AudioEngine::~AudioEngine() { closeDevice(); }

AudioEngine::Device* AudioEngine::device() {
    // Null for a silent engine too, because useSilentDevice() closes the device when it sets the
    // flag.
    if (m_device || m_silent || m_deviceFailed) return m_device.get();
    // Tried once: a machine without sound runs silently from then on.
    m_deviceFailed = true;
    const MixerLibrary* mix = mixerLibrary();
    if (mix == nullptr) return nullptr;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("no audio (%s); running silently", SDL_GetError());
        return nullptr;
    }
    const int formats = MIX_INIT_OGG | MIX_INIT_MP3;
    // A missing decoder is only logged; the device still opens for the formats that work.
    if ((mix->init(formats) & formats) != formats)
        log("audio: Ogg or MP3 support missing: %s", SDL_GetError());
    // A buffer of 1024 sample frames at 44100 Hz adds about 23 ms of delay.
    if (mix->openAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log("no audio device (%s); running silently", SDL_GetError());
        // No Device exists yet to undo the two initialisations, so it is done here, in reverse
        // order.
        mix->quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    mix->allocateChannels(kChannels);
    // Only success clears the flag; each early return above leaves it set.
    m_deviceFailed = false;
    m_device = std::make_unique<Device>(*mix);
    // Volumes and muting set before the device opened reach the mixer here.
    applyVolumes();
    return m_device.get();
}

void AudioEngine::closeDevice() { m_device.reset(); }

void AudioEngine::useSilentDevice() {
    m_silent = true;
    closeDevice();
}

bool AudioEngine::isSilent() const { return !m_device; }

void AudioEngine::playBackgroundMusic(const std::string& asset, bool loop) {
    m_musicAsset = asset;
    m_musicPaused = false;
    ++m_musicStarts;
    Device* mixer = device();
    if (!mixer) return;
    // Halted before the load, so a track that cannot be loaded leaves silence and not the previous
    // music.
    mixer->mix.haltMusic();
    Mix_Music* track = mixer->track(asset);
    if (track && mixer->mix.playMusic(track, loop ? -1 : 1) != 0) mixer->reportOnce(asset, "play music");
    applyVolumes();
}

void AudioEngine::stopBackgroundMusic() {
    m_musicAsset.clear();
    m_musicPaused = false;
    if (m_device) m_device->mix.haltMusic();
}

void AudioEngine::pauseBackgroundMusic() {
    // Without a track there is nothing to pause, so the paused flag is only ever set while an
    // asset is named.
    if (m_musicAsset.empty() || m_musicPaused) return;
    m_musicPaused = true;
    if (m_device) m_device->mix.pauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    if (!m_musicPaused) return;
    m_musicPaused = false;
    if (m_device) m_device->mix.resumeMusic();
}

// Answers from the kept state, not the mixer: a track played without looping still counts after it
// has run out.
bool AudioEngine::isBackgroundMusicPlaying() const { return !m_musicAsset.empty() && !m_musicPaused; }

bool AudioEngine::isBackgroundMusicPaused() const { return m_musicPaused; }

void AudioEngine::setBackgroundMusicVolume(float volume) {
    m_musicVolume = capped(volume);
    applyVolumes();
}

void AudioEngine::setEffectsVolume(float volume) {
    m_effectsVolume = capped(volume);
    applyVolumes();
}

void AudioEngine::playEffect(const std::string& asset) {
    m_recentEffects.push_back(asset);
    if (m_recentEffects.size() > kRecentEffects) m_recentEffects.pop_front();
    Device* mixer = device();
    if (!mixer) return;
    // All channels busy is normal in a cascade: the effect is then skipped.
    if (Mix_Chunk* chunk = mixer->chunk(asset)) mixer->mix.playChannel(-1, chunk, 0);
}

void AudioEngine::setMuted(bool muted) {
    m_muted = muted;
    applyVolumes();
}

void AudioEngine::applyVolumes() {
    if (!m_device) return;
    m_device->mix.volumeMusic(m_muted ? 0 : mixerVolume(m_musicVolume));
    // Channel -1 addresses all effect channels at once.
    m_device->mix.volume(-1, m_muted ? 0 : mixerVolume(m_effectsVolume));
}

void AudioEngine::end() {
    closeDevice();
    // Lets the next sound try the device again after a failure. The silent flag is not reset, so a
    // silenced engine stays silent.
    m_deviceFailed = false;
    m_musicAsset.clear();
    m_musicPaused = false;
    m_musicStarts = 0;
    m_musicVolume = 1.0f;
    m_effectsVolume = 1.0f;
    m_muted = false;
    m_recentEffects.clear();
}

}  // namespace engine
