#pragma once
// The game's sound effects and music tracks, synthesised from code.

#include <string>

#include "manifest.h"

namespace assetgen {

// "sound" (an effect, name=...) or "music" (a looping track, tune=...).
bool isSoundStyle(const std::string& style);

// Synthesises the entry and encodes it in the format of its file name
// (.ogg or .mp3) into `path`. Returns "" or an error.
std::string writeSound(const ManifestEntry& entry, const std::string& path);

}  // namespace assetgen
