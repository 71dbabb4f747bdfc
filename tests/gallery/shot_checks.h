#pragma once
// What makes a gallery picture wrong: a blank frame, a picture the game
// asked for that did not load, a label drawn past the edge of the canvas.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace gallery {

// Fewer distinct colours than this and the frame counts as blank.
inline constexpr int kMinDistinctColours = 24;

// Number of distinct RGBA colours of a PNG; -1 if it cannot be read or is
// not 480 x 800.
int distinctColours(const std::string& pngPath);

// Problems of one shot, given the `dump nodes` taken just before it; empty
// when it looks sound.
std::vector<std::string> shotProblems(const std::string& pngPath, const nlohmann::json& nodes);

}  // namespace gallery
