#pragma once
// A texture of the SDL backend. It remembers where its pixels came from (an
// image file or a text request) so that the backend can re-create it in
// place after a lost drawing context, and it outlives its backend safely.
//
// A picture from a file knows its size from the file's header and decodes
// its pixels the first time it is drawn; the backend may drop those pixels
// again while the picture is not drawn (they are decoded anew when needed).

#include <SDL.h>

#include <cstdint>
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
    // Bytes of decoded picture pixels held now (text is not counted).
    std::size_t pictureBytes = 0;
};

struct TextureSource {
    std::string fullPath;             // an image file, or
    std::optional<TextRequest> text;  // rasterised text
};

class SdlTexture : public Texture {
public:
    SdlTexture(std::shared_ptr<TextureContext> context, std::string path, TextureSource source,
               Size size = {});
    ~SdlTexture() override;
    SdlTexture(const SdlTexture&) = delete;
    SdlTexture& operator=(const SdlTexture&) = delete;

    // Replaces the pixels by those of the surface; false if SDL refused.
    bool upload(SDL_Surface* surface);
    // The SDL texture, decoding a picture's file first if needed; null if
    // there is no renderer or the file cannot be decoded (logged once).
    SDL_Texture* pixels();
    SDL_Texture* handle() const { return m_handle; }
    // Drops the pixels of a picture (text keeps its own); the next draw
    // decodes them again.
    void releasePixels();
    // Frees the SDL texture of a picture or a text, before the renderer goes.
    void discard();
    bool isPicture() const { return !m_source.text.has_value(); }
    // Every pixel fully opaque: drawn at full opacity without blending.
    bool isOpaque() const { return m_opaque; }
    const TextureSource& source() const { return m_source; }
    // Unique among all textures of the run, even those at a freed one's address.
    std::uint64_t serial() const { return m_serial; }
    // The number of the frame that last drew it (see SdlGraphics).
    std::uint64_t lastDrawn() const { return m_lastDrawn; }
    void setLastDrawn(std::uint64_t frame) { m_lastDrawn = frame; }

private:
    std::size_t countedBytes() const;

    std::shared_ptr<TextureContext> m_context;
    std::uint64_t m_serial;
    TextureSource m_source;
    SDL_Texture* m_handle = nullptr;
    bool m_opaque = false;
    bool m_decodeFailed = false;
    std::uint64_t m_lastDrawn = 0;
};

}  // namespace engine::sdl
