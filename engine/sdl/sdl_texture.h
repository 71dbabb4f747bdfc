#pragma once
// A texture of the SDL backend. It remembers where its pixels came from (an
// image file or a text request) so that the backend can re-create it in
// place after a lost drawing context, and it outlives its backend safely.

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <unordered_set>

#include "engine/renderer.h"
#include "engine/texture.h"

namespace engine::sdl {

class SdlTexture;

// Shared by a backend and its textures; the renderer is null once the
// backend is gone (SDL freed the textures with the renderer).
struct TextureContext {
    SDL_Renderer* renderer = nullptr;
    std::unordered_set<SdlTexture*> live;
};

struct TextureSource {
    std::string fullPath;             // an image file, or
    std::optional<TextRequest> text;  // rasterised text
};

class SdlTexture : public Texture {
public:
    SdlTexture(std::shared_ptr<TextureContext> context, std::string path, TextureSource source);
    ~SdlTexture() override;
    SdlTexture(const SdlTexture&) = delete;
    SdlTexture& operator=(const SdlTexture&) = delete;

    // Replaces the pixels by those of the surface; false if SDL refused.
    bool upload(SDL_Surface* surface);
    void forget() { m_handle = nullptr; }
    SDL_Texture* handle() const { return m_handle; }
    const TextureSource& source() const { return m_source; }

private:
    std::shared_ptr<TextureContext> m_context;
    TextureSource m_source;
    SDL_Texture* m_handle = nullptr;
};

}  // namespace engine::sdl
