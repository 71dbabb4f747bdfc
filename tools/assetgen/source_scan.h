#pragma once
// Finds the asset names a source file spells out, and tells whether the
// manifest covers them.

#include <string>
#include <string_view>
#include <vector>

namespace assetgen {

struct AssetLiteral {
    std::string text;
    int line = 0;
};

// String literals that end in an asset extension (.png .jpg .ogg .mp3 .wav
// .ttf .xml .plist) and look like a pack file name (relative, no blanks),
// outside comments.
std::vector<AssetLiteral> findAssetLiterals(std::string_view source);

// True when the literal names a manifest path: exactly; as a printf pattern
// ("game/count/count_%d.png") matching at least one path; or, for a tail
// that a macro or concatenation completes ("_01.png", starting with '_' or
// '-'), as the tail of at least one path.
bool manifestCovers(const std::string& literal, const std::vector<std::string>& paths);

}  // namespace assetgen
