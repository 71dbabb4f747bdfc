#include "engine/asset_path.h"

namespace engine {

std::string assetFullPath(const std::string& assetPath) { return assetPath; }

}  // namespace engine
