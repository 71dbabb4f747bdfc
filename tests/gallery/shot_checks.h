#pragma once
// What makes a gallery picture wrong: a blank frame, a picture the game
// asked for that did not load, a label drawn past the edge of the canvas,
// a word of another language.

#include <functional>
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

// The language a run shows and where its pictures come from.
struct RunLanguage {
    std::string code;    // "en", "zh"
    std::string folder;  // full path of the pack's folder for the language, ending in '/' (none for English)
    std::function<std::string(const std::string&)> resolve;  // where the game loads an asset from
};

// Words of another language in a shot: in English a label holding a CJK
// character; in another language a label holding a Latin word, or a
// picture that the language's folder holds loaded from elsewhere.
std::vector<std::string> languageProblems(const nlohmann::json& nodes, const RunLanguage& language);

}  // namespace gallery
