#include "engine/sdl/sdl_texture.h"

namespace engine::sdl {

SdlTexture::SdlTexture(std::shared_ptr<TextureContext> context, std::string path, TextureSource source)
    : Texture(std::move(path), Size{}), m_context(std::move(context)), m_source(std::move(source)) {
    m_context->live.insert(this);
}

SdlTexture::~SdlTexture() {
    if (m_handle != nullptr && m_context->renderer != nullptr) SDL_DestroyTexture(m_handle);
    m_context->live.erase(this);
}

bool SdlTexture::upload(SDL_Surface* surface) {
    if (m_context->renderer == nullptr || surface == nullptr) return false;
    SDL_Texture* created = SDL_CreateTextureFromSurface(m_context->renderer, surface);
    if (created == nullptr) return false;
    SDL_SetTextureBlendMode(created, SDL_BLENDMODE_BLEND);
    // Pictures drawn scaled (customers at 1.5, growing banners and popups,
    // the canvas stretched to the window) are filtered, not pixel-doubled.
    SDL_SetTextureScaleMode(created, SDL_ScaleModeLinear);
    if (m_handle != nullptr) SDL_DestroyTexture(m_handle);
    m_handle = created;
    m_size = Size{static_cast<float>(surface->w), static_cast<float>(surface->h)};
    return true;
}

}  // namespace engine::sdl
