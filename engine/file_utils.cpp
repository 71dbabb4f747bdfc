#include "engine/file_utils.h"

#include <SDL.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/log.h"

namespace engine {

namespace {

// Lets callers append a name directly: "data" becomes "data/" and "data/" stays as it is. An empty
// string stays empty, since "/" would turn it into the filesystem root.
std::string withSeparator(std::string directory) {
    if (!directory.empty() && directory.back() != '/') directory += '/';
    return directory;
}

// A file on disk is asked about without opening it, so that each asset is
// opened once, by whoever reads it. On Android SDL's own file access also
// reaches the packaged assets, which only opening can find.
bool isReadable(const std::string& path) {
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) return false;
#ifdef __ANDROID__
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return false;
    SDL_RWclose(file);
    return true;
#else
    return access(path.c_str(), R_OK) == 0;
#endif
}

std::string defaultWritablePath() {
    char* pref = SDL_GetPrefPath("vintrel", "zumpel");
    if (!pref) {
        log("no per-user data directory (%s); saving beside the working directory", SDL_GetError());
        // Not empty, so writablePath() keeps this answer and does not ask SDL again.
        return "./";
    }
    std::string path = withSeparator(pref);
    SDL_free(pref);
    return path;
}

std::string defaultAssetRoot() {
    char* base = SDL_GetBasePath();
    // No base path where assets come packaged with the application: there
    // the asset names themselves are the paths.
    if (!base) return "";
    std::string root = withSeparator(base) + "assets/";
    SDL_free(base);
    return root;
}

}  // namespace

FileUtils& FileUtils::shared() {
    static FileUtils s_instance;
    return s_instance;
}

const std::string& FileUtils::writablePath() {
    if (m_writablePath.empty()) m_writablePath = defaultWritablePath();
    return m_writablePath;
}

void FileUtils::setWritablePath(const std::string& directory) {
    m_writablePath = withSeparator(directory);
    // An empty path is left for the next writablePath() call to fill in.
    if (m_writablePath.empty()) return;
    std::error_code error;
    std::filesystem::create_directories(m_writablePath, error);
    if (error)
        log("cannot create the data directory %s: %s", m_writablePath.c_str(), error.message().c_str());
}

const std::vector<std::string>& FileUtils::assetRoots() {
    if (m_assetRoots.empty()) m_assetRoots = {defaultAssetRoot()};
    return m_assetRoots;
}

void FileUtils::setAssetRoots(std::vector<std::string> roots) {
    for (std::string& root : roots) root = withSeparator(std::move(root));
    m_assetRoots = std::move(roots);
}

std::string FileUtils::fullPathForFilename(const std::string& asset) {
    if (asset.empty()) return "";
    if (asset.front() == '/') return isReadable(asset) ? asset : "";
    for (const std::string& root : assetRoots()) {
        std::string path = root + asset;
        if (isReadable(path)) return path;
    }
    return "";
}

std::optional<std::string> FileUtils::getFileData(const std::string& path) const {
    if (path.empty()) return std::nullopt;
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return std::nullopt;
    std::string data;
    char chunk[16384];
    // SDL_RWread answers 0 both at the end and on an error; the error text
    // tells them apart.
    SDL_ClearError();
    for (;;) {
        const std::size_t got = SDL_RWread(file, chunk, 1, sizeof chunk);
        if (got == 0) break;
        data.append(chunk, got);
    }
    // An error left by an earlier SDL call would spoil this test without the clearing above. After
    // a failure the bytes already read are dropped, so callers do not get part of a file.
    const bool failed = SDL_GetError()[0] != '\0';
    SDL_RWclose(file);
    if (failed) return std::nullopt;
    return data;
}

}  // namespace engine
