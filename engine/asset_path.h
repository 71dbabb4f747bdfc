#pragma once
// Where the engine finds an asset file: the one place that asks the file
// utilities, so textures, labels and particles agree.

#include <string>

namespace engine {

// The full path of an asset path such as "main/score_n1.png": the asset in
// the language folder when one is set and a root holds it there, else the
// asset itself; the asset path itself when no search root holds it.
std::string assetFullPath(const std::string& assetPath);

// A folder below the asset roots ("lang/zh/") whose assets stand in for the
// ones of the same path; empty for none.
void setAssetLanguageFolder(std::string folder);
const std::string& assetLanguageFolder();

}  // namespace engine
