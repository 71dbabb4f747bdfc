#pragma once
// Open TTF fonts by file and size, each opened once. A font that cannot be
// opened is logged once and remembered as missing.

#include <SDL_ttf.h>

#include <map>
#include <set>
#include <string>
#include <utility>

namespace engine::sdl {

class FontCache {
public:
    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // nullptr if the file cannot be opened.
    TTF_Font* font(const std::string& fullPath, int pointSize);

private:
    std::map<std::pair<std::string, int>, TTF_Font*> m_fonts;
    std::set<std::string> m_missing;
    bool m_ready = false;
};

}  // namespace engine::sdl
