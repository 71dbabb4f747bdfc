#pragma once
// Where files are: the writable directory for the save files and the roots
// that assets are looked up in. Paths use '/' and directories end with it.

#include <optional>
#include <string>
#include <vector>

namespace engine {

class FileUtils {
public:
    static FileUtils& shared();

    // The per-user data directory (created if missing) unless overridden;
    // always ends with a separator.
    const std::string& writablePath();
    // Overrides the writable directory (the driver's --data-dir); creates it
    // if missing. An empty path restores the per-user directory.
    void setWritablePath(const std::string& directory);

    // Asset roots in search order; by default "assets/" beside the running
    // executable. An empty list restores the default.
    const std::vector<std::string>& assetRoots();
    void setAssetRoots(std::vector<std::string> roots);
    void setAssetRoot(const std::string& root) { setAssetRoots({root}); }

    // The full path of an asset under the first root that holds it; an
    // absolute path that exists is returned as it is. Empty when no root
    // holds the asset.
    std::string fullPathForFilename(const std::string& asset);

    // The whole file; nullopt when it cannot be read.
    std::optional<std::string> getFileData(const std::string& path) const;

private:
    FileUtils() = default;

    std::string m_writablePath;
    std::vector<std::string> m_assetRoots;
};

}  // namespace engine
