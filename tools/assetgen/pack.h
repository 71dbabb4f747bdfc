#pragma once
// Builds the assets of the manifest into the output directory.

#include <string>
#include <vector>

#include "manifest.h"

namespace assetgen {

struct PackOptions {
    std::string sourceDir;  // hand-written sources (assets/)
    std::string outDir;     // <build>/assets
    std::string fontPath;   // the Debian font copied as the game's font
    unsigned threads = 0;   // 0: one per core
};

// Checks that every entry names a known style before anything is drawn.
std::vector<std::string> checkStyles(const std::vector<ManifestEntry>& entries);

// Builds one asset; returns an error message, or "" on success.
std::string buildAsset(const ManifestEntry& entry, const PackOptions& options);

// Builds every entry on a pool of threads; returns the errors, one per failed asset.
std::vector<std::string> buildPack(const std::vector<ManifestEntry>& entries, const PackOptions& options);

}  // namespace assetgen
