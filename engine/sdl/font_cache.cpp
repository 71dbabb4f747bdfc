#include "engine/sdl/font_cache.h"

#ifndef __ANDROID__
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "engine/log.h"

namespace engine::sdl {

FontCache::FontCache() {
    m_ready = TTF_Init() == 0;
    if (!m_ready) log("fonts: cannot start the font library: %s", TTF_GetError());
}

FontCache::~FontCache() {
    for (auto& [path, font] : m_fonts) closeFile(font);
    if (m_ready) TTF_Quit();
}

FontCache::OpenFont FontCache::openFile(const std::string& fullPath, int pointSize) {
    OpenFont opened;
    opened.pointSize = pointSize;
#ifndef __ANDROID__
    const int fd = ::open(fullPath.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    if (fd >= 0 && fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
        void* data = mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (data != MAP_FAILED) {
            opened.mapped = data;
            opened.mappedBytes = static_cast<std::size_t>(info.st_size);
        }
    }
    if (fd >= 0) ::close(fd);
    if (opened.mapped != nullptr) {
        SDL_RWops* memory = SDL_RWFromConstMem(opened.mapped, static_cast<int>(opened.mappedBytes));
        opened.font = memory != nullptr ? TTF_OpenFontRW(memory, 1, pointSize) : nullptr;
        if (opened.font == nullptr) closeFile(opened);
        return opened;
    }
#endif
    // Android's packaged assets are reached through SDL's own file access.
    opened.font = TTF_OpenFont(fullPath.c_str(), pointSize);
    return opened;
}

void FontCache::closeFile(OpenFont& font) {
    if (font.font != nullptr) TTF_CloseFont(font.font);
    font.font = nullptr;
#ifndef __ANDROID__
    if (font.mapped != nullptr) munmap(font.mapped, font.mappedBytes);
#endif
    font.mapped = nullptr;
    font.mappedBytes = 0;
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
            open.pointSize = pointSize;
        }
        return open.font;
    }
    OpenFont opened = openFile(fullPath, pointSize);
    if (opened.font == nullptr) {
        log("fonts: cannot open %s: %s", fullPath.c_str(), TTF_GetError());
        m_missing.insert(fullPath);
        return nullptr;
    }
    m_fonts.emplace(fullPath, opened);
    return opened.font;
}

}  // namespace engine::sdl
