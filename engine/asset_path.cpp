#include "engine/asset_path.h"

#include "engine/file_utils.h"

namespace engine {

std::string assetFullPath(const std::string& assetPath) {
    std::string full = FileUtils::shared().fullPathForFilename(assetPath);
    return full.empty() ? assetPath : full;
}

}  // namespace engine
