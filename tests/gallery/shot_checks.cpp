#include "shot_checks.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <unordered_set>

#include "tests/support/text_scripts.h"

namespace gallery {

namespace {

constexpr float kCanvasWidth = 480;
constexpr float kCanvasHeight = 800;
// Label boxes are measured in floating point; half a point is rounding.
constexpr float kSlack = 0.5f;

bool insideCanvas(const nlohmann::json& box) {
    const float x = box[0].get<float>();
    const float y = box[1].get<float>();
    const float w = box[2].get<float>();
    const float h = box[3].get<float>();
    return x >= -kSlack && y >= -kSlack && x + w <= kCanvasWidth + kSlack && y + h <= kCanvasHeight + kSlack;
}

}  // namespace

int distinctColours(const std::string& pngPath) {
    SDL_Surface* loaded = IMG_Load(pngPath.c_str());
    if (loaded == nullptr) return -1;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) return -1;
    int count = -1;
    if (rgba->w == static_cast<int>(kCanvasWidth) && rgba->h == static_cast<int>(kCanvasHeight)) {
        std::unordered_set<std::uint32_t> colours;
        for (int y = 0; y < rgba->h; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(
                static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch);
            colours.insert(row, row + rgba->w);
        }
        count = static_cast<int>(colours.size());
    }
    SDL_FreeSurface(rgba);
    return count;
}

std::vector<std::string> shotProblems(const std::string& pngPath, const nlohmann::json& nodes) {
    std::vector<std::string> problems;
    const int colours = distinctColours(pngPath);
    if (colours < 0) {
        problems.push_back("not a readable 480 x 800 PNG");
    } else if (colours < kMinDistinctColours) {
        problems.push_back("blank: only " + std::to_string(colours) + " distinct colours");
    }
    if (!nodes.is_object()) {
        problems.push_back("no dump nodes to check the pictures and labels against");
        return problems;
    }
    for (const auto& image : nodes.value("missingImages", nlohmann::json::array())) {
        problems.push_back("picture not loaded: " + image.get<std::string>());
    }
    for (const auto& label : nodes.value("labels", nlohmann::json::array())) {
        const std::string text = label["text"].get<std::string>();
        if (text.empty()) continue;
        if (!insideCanvas(label["box"])) {
            problems.push_back("label \"" + text + "\" drawn outside the canvas: box " + label["box"].dump());
        }
    }
    return problems;
}

std::vector<std::string> languageProblems(const nlohmann::json& nodes, const RunLanguage& language) {
    std::vector<std::string> problems;
    if (!nodes.is_object()) return problems;
    const bool english = language.code == "en";
    for (const auto& label : nodes.value("labels", nlohmann::json::array())) {
        const std::string text = label["text"].get<std::string>();
        if (english && text_scripts::hasCjk(text)) {
            problems.push_back("label \"" + text + "\" is not English");
        } else if (!english && !text_scripts::latinWords(text).empty()) {
            problems.push_back("label \"" + text + "\" holds Latin words in a " + language.code + " run");
        }
    }
    if (english) return problems;
    for (const char* kind : {"sprites", "items"}) {
        for (const auto& node : nodes.value(kind, nlohmann::json::array())) {
            const std::string image = node.value("image", "");
            if (image.empty() || !std::filesystem::is_regular_file(language.folder + image)) continue;
            const std::string loaded = language.resolve(image);
            if (loaded != language.folder + image)
                problems.push_back("picture " + image + " loaded from " + loaded + ", not from the " +
                                   language.code + " folder");
        }
    }
    return problems;
}

}  // namespace gallery
