/*
 * Resolves asset paths through FileUtils, trying the language folder first, then the plain path,
 * and returning the path unchanged if neither is found.
 */
#include "engine/asset_path.h"

#include "engine/file_utils.h"

namespace engine {

namespace {

std::string g_languageFolder;

}  // namespace

std::string assetFullPath(const std::string& assetPath) {
    FileUtils& files = FileUtils::shared();
    if (!g_languageFolder.empty() && !assetPath.empty() && assetPath.front() != '/') {
        // Joined without a separator, so the folder must end in its own slash.
        std::string localised = files.fullPathForFilename(g_languageFolder + assetPath);
        if (!localised.empty()) return localised;
    }
    std::string full = files.fullPathForFilename(assetPath);
    return full.empty() ? assetPath : full;
}

void setAssetLanguageFolder(std::string folder) { g_languageFolder = std::move(folder); }

const std::string& assetLanguageFolder() { return g_languageFolder; }

}  // namespace engine
