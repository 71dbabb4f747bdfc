/*
 * Opens SDL_mixer at run time and fills a table of pointers to its functions. The first call of
 * mixerLibrary() does the work and later calls reuse its outcome, good or bad. One missing
 * function fails the whole table, so a caller that gets a pointer can use each member without a
 * null check.
 */
#include "engine/mixer_library.h"

#include <SDL.h>

#include "engine/log.h"

namespace engine {

namespace {

// The Linux soname first, then the name Android packages it under.
const char* const kLibraryNames[] = {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"};

// The type is deduced from the table's member, so each address is cast to the signature that the
// SDL_mixer header declares.
template <typename Function>
bool find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
    return function != nullptr;
}

bool load(MixerLibrary& mix) {
    void* library = nullptr;
    for (const char* name : kLibraryNames) {
        if ((library = SDL_LoadObject(name)) != nullptr) break;
    }
    if (library == nullptr) {
        // The error text is that of the last name tried.
        log("audio: cannot load SDL_mixer (%s); running silently", SDL_GetError());
        return false;
    }
    // Kept loaded for the rest of the run: the mixer's threads run its code.
    const bool found = find(library, "Mix_Init", mix.init) && find(library, "Mix_Quit", mix.quit) &&
                       find(library, "Mix_OpenAudio", mix.openAudio) &&
                       find(library, "Mix_CloseAudio", mix.closeAudio) &&
                       find(library, "Mix_AllocateChannels", mix.allocateChannels) &&
                       find(library, "Mix_LoadMUS", mix.loadMusic) && find(library, "Mix_FreeMusic", mix.freeMusic) &&
                       find(library, "Mix_PlayMusic", mix.playMusic) && find(library, "Mix_HaltMusic", mix.haltMusic) &&
                       find(library, "Mix_PauseMusic", mix.pauseMusic) &&
                       find(library, "Mix_ResumeMusic", mix.resumeMusic) &&
                       find(library, "Mix_VolumeMusic", mix.volumeMusic) &&
                       find(library, "Mix_LoadWAV", mix.loadEffect) && find(library, "Mix_FreeChunk", mix.freeChunk) &&
                       find(library, "Mix_PlayChannel", mix.playChannel) &&
                       find(library, "Mix_HaltChannel", mix.haltChannel) && find(library, "Mix_Volume", mix.volume);
    // The chain of lookups stops at the first failure, so the error text belongs to the missing
    // function.
    if (!found) log("audio: SDL_mixer lacks a function (%s); running silently", SDL_GetError());
    return found;
}

}  // namespace

const MixerLibrary* mixerLibrary() {
    static MixerLibrary mix{};
    // Static locals are initialised once, even with several threads calling, so a failure is
    // neither retried nor logged again.
    static const bool loaded = load(mix);
    return loaded ? &mix : nullptr;
}

}  // namespace engine
