/*
 * Opens each font file once and hands out the same TTF_Font for every size, resizing it when the
 * size differs from the last one set. Callers therefore have to finish with one size before asking
 * for another.
 */
#include "engine/sdl/font_cache.h"

#include "engine/log.h"

namespace engine::sdl {

FontCache::FontCache() {
    m_ready = TTF_Init() == 0;
    if (!m_ready) log("fonts: cannot start the font library: %s", TTF_GetError());
}

FontCache::~FontCache() {
    // Fonts have to be closed while the library is still running, hence before TTF_Quit().
    for (auto& [path, open] : m_fonts) TTF_CloseFont(open.font);
    if (m_ready) TTF_Quit();
}

TTF_Font* FontCache::font(const std::string& fullPath, int pointSize) {
    if (!m_ready || fullPath.empty() || m_missing.contains(fullPath)) return nullptr;
    if (auto found = m_fonts.find(fullPath); found != m_fonts.end()) {
        OpenFont& open = found->second;
        if (open.pointSize != pointSize) {
            if (TTF_SetFontSize(open.font, pointSize) != 0) {
                log("fonts: cannot set %s to %d points: %s", fullPath.c_str(), pointSize, TTF_GetError());
                return nullptr;
            }
            // Recorded only after the change succeeded, so a failed size is tried again at the
            // next call.
            open.pointSize = pointSize;
        }
        return open.font;
    }
    TTF_Font* opened = TTF_OpenFont(fullPath.c_str(), pointSize);
    if (opened == nullptr) {
        log("fonts: cannot open %s: %s", fullPath.c_str(), TTF_GetError());
        // Later requests for this path return early, without another attempt or log line.
        m_missing.insert(fullPath);
        return nullptr;
    }
    m_fonts.emplace(fullPath, OpenFont{opened, pointSize});
    return opened;
}

}  // namespace engine::sdl
