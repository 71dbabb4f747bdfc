#include "engine/sdl/font_cache.h"

#include "engine/log.h"

namespace engine::sdl {

FontCache::FontCache() {
    m_ready = TTF_Init() == 0;
    if (!m_ready) log("fonts: cannot start the font library: %s", TTF_GetError());
}

FontCache::~FontCache() {
    for (auto& [key, font] : m_fonts) {
        if (font != nullptr) TTF_CloseFont(font);
    }
    if (m_ready) TTF_Quit();
}

TTF_Font* FontCache::font(const std::string& fullPath, int pointSize) {
    if (!m_ready || fullPath.empty() || m_missing.contains(fullPath)) return nullptr;
    const auto key = std::make_pair(fullPath, pointSize);
    if (auto found = m_fonts.find(key); found != m_fonts.end()) return found->second;
    TTF_Font* opened = TTF_OpenFont(fullPath.c_str(), pointSize);
    if (opened == nullptr) {
        log("fonts: cannot open %s: %s", fullPath.c_str(), TTF_GetError());
        m_missing.insert(fullPath);
        return nullptr;
    }
    m_fonts.emplace(key, opened);
    return opened;
}

}  // namespace engine::sdl
