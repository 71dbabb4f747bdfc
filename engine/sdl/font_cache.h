#pragma once
// Open TTF fonts by file, each opened once and set to the size asked for:
// one face per file, not one per size, since a face of a large CJK font
// holds megabytes of tables. A font that cannot be opened is logged once
// and remembered as missing.

#include <SDL_ttf.h>

#include <map>
#include <set>
#include <string>

namespace engine::sdl {

class FontCache {
public:
    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The font at that size until the next call; nullptr if the file cannot
    // be opened.
    TTF_Font* font(const std::string& fullPath, int pointSize);

private:
    struct OpenFont {
        TTF_Font* font = nullptr;
        int pointSize = 0;
    };
    std::map<std::string, OpenFont> m_fonts;
    std::set<std::string> m_missing;
    bool m_ready = false;
};

}  // namespace engine::sdl
