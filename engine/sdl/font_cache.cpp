#include "engine/sdl/font_cache.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>

#include "engine/log.h"

namespace engine::sdl {

namespace {

struct Mapping {
    void* bytes = nullptr;
    std::size_t size = 0;
};

// The whole regular file, mapped read-only; nullptr bytes (errno set) when
// it cannot be opened or mapped. Its size must fit an SDL_RWops's int.
Mapping mapFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    Mapping mapping;
    struct stat status {};
    int error = 0;
    if (fstat(fd, &status) != 0) {
        error = errno;
    } else if (!S_ISREG(status.st_mode)) {
        error = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
    } else if (status.st_size <= 0 || status.st_size > std::numeric_limits<int>::max()) {
        error = status.st_size <= 0 ? EINVAL : EFBIG;
    } else {
        const auto size = static_cast<std::size_t>(status.st_size);
        void* bytes = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (bytes != MAP_FAILED) {
            mapping = Mapping{bytes, size};
        } else {
            error = errno;
        }
    }
    ::close(fd);
    errno = error;
    return mapping;
}

}  // namespace

FontCache::FontCache() {
    m_ready = TTF_Init() == 0;
    if (!m_ready) log("fonts: cannot start the font library: %s", TTF_GetError());
}

FontCache::~FontCache() {
    for (auto& [path, open] : m_fonts) {
        TTF_CloseFont(open.font);
        munmap(open.bytes, open.size);
    }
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
            open.pointSize = pointSize;
        }
        return open.font;
    }
    TTF_Font* opened = open(fullPath, pointSize);
    if (opened == nullptr) m_missing.insert(fullPath);
    return opened;
}

TTF_Font* FontCache::open(const std::string& fullPath, int pointSize) {
    const Mapping mapping = mapFile(fullPath);
    if (mapping.bytes == nullptr) {
        log("fonts: cannot open %s: %s", fullPath.c_str(), std::strerror(errno));
        return nullptr;
    }
    // The face closes its source; the mapping outlives both.
    SDL_RWops* source = SDL_RWFromConstMem(mapping.bytes, static_cast<int>(mapping.size));
    TTF_Font* opened = source != nullptr ? TTF_OpenFontRW(source, 1, pointSize) : nullptr;
    if (opened == nullptr) {
        log("fonts: cannot open %s: %s", fullPath.c_str(), TTF_GetError());
        munmap(mapping.bytes, mapping.size);
        return nullptr;
    }
    m_fonts.emplace(fullPath, OpenFont{opened, pointSize, mapping.bytes, mapping.size});
    return opened;
}

}  // namespace engine::sdl
