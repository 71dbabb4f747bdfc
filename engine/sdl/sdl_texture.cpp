#include "engine/sdl/sdl_texture.h"

#include <SDL_image.h>

#include "engine/log.h"

namespace engine::sdl {

namespace {

// True when no pixel of the surface lets anything behind it show through.
bool surfaceIsOpaque(SDL_Surface* surface) {
    const SDL_PixelFormat* format = surface->format;
    // Palettes and colour keys can hide transparency, so they count as not opaque. A needless
    // false costs only speed, while a wrong true would draw see-through pixels solid.
    if (format->Amask == 0) return format->palette == nullptr && !SDL_HasColorKey(surface);
    if (format->BytesPerPixel != 4) return false;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    bool opaque = true;
    for (int y = 0; y < surface->h && opaque; ++y) {
        // The pitch is in bytes and may exceed the row's pixels, so the offset is added before the
        // cast.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            if ((row[x] & format->Amask) != format->Amask) {
                opaque = false;
                break;
            }
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return opaque;
}

std::uint64_t nextSerial() {
    static std::uint64_t serials = 0;
    return ++serials;
}

}  // namespace

SdlTexture::SdlTexture(std::shared_ptr<TextureContext> context, std::string path, TextureSource source,
                       Size size)
    : Texture(std::move(path), size),
      m_context(std::move(context)),
      m_serial(nextSerial()),
      m_source(std::move(source)) {
    m_context->live.insert(this);
}

SdlTexture::~SdlTexture() {
    discard();
    m_context->live.erase(this);
}

// A decoded 100 by 50 picture counts 20000 bytes; one without pixels counts 0.
std::size_t SdlTexture::countedBytes() const {
    if (m_handle == nullptr || !isPicture()) return 0;
    return static_cast<std::size_t>(m_size.width) * static_cast<std::size_t>(m_size.height) * 4;
}

void SdlTexture::discard() {
    // Subtracted while the handle and size still describe the old pixels; a second call subtracts
    // 0.
    m_context->pictureBytes -= countedBytes();
    if (m_handle != nullptr && m_context->renderer != nullptr) SDL_DestroyTexture(m_handle);
    m_handle = nullptr;
}

bool SdlTexture::upload(SDL_Surface* surface) {
    if (m_context->renderer == nullptr || surface == nullptr) return false;
    // A picture without alpha becomes an XRGB texture, whose padding byte
    // SDL's OpenGL ES 2 renderer reads as alpha (zero): give it an opaque one.
    SDL_Surface* withAlpha =
        surface->format->Amask == 0 ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_Texture* created = SDL_CreateTextureFromSurface(m_context->renderer, withAlpha ? withAlpha : surface);
    if (withAlpha != nullptr) SDL_FreeSurface(withAlpha);
    if (created == nullptr) return false;
    SDL_SetTextureBlendMode(created, SDL_BLENDMODE_BLEND);
    // Pictures drawn scaled (customers at 1.5, growing banners and popups,
    // the canvas stretched to the window) are filtered, not pixel-doubled.
    SDL_SetTextureScaleMode(created, SDL_ScaleModeLinear);
    discard();
    m_handle = created;
    m_size = Size{static_cast<float>(surface->w), static_cast<float>(surface->h)};
    m_opaque = surfaceIsOpaque(surface);
    m_context->pictureBytes += countedBytes();
    return true;
}

SDL_Texture* SdlTexture::pixels() {
    // A failed decode is remembered, so a broken file is not read and logged again at each draw.
    if (m_handle != nullptr || !isPicture() || m_decodeFailed || m_context->renderer == nullptr)
        return m_handle;
    SDL_Surface* surface = IMG_Load(m_source.fullPath.c_str());
    const bool uploaded = upload(surface);
    if (!uploaded) {
        // Its size came from the header: the rest of the file is broken.
        log("graphics: cannot decode %s: %s", path().c_str(), SDL_GetError());
        m_decodeFailed = true;
    }
    if (surface != nullptr) SDL_FreeSurface(surface);
    return m_handle;
}

void SdlTexture::releasePixels() {
    if (isPicture()) discard();
}

}  // namespace engine::sdl
