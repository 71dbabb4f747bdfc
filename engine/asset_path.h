#pragma once
// Where the engine finds an asset file: the one place that asks the file
// utilities, so textures, labels and particles agree.

#include <string>

namespace engine {

// The full path of an asset path such as "main/score_n1.png"; the asset
// path itself when no search root holds it.
std::string assetFullPath(const std::string& assetPath);

}  // namespace engine
