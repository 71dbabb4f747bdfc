/*
 * Looks for visible faults in one captured frame, using the pixels of its PNG and a JSON dump of
 * the nodes drawn in it. The checks return messages, keep no state between calls and can run in
 * any order. The manifest functions read a text list of pictures once and turn it into a yes-or-no
 * test on picture names, which the layout and dialog checks take as an argument. Geometry goes
 * through one small box type with a shared rounding slack, and draw order decides what lies under
 * what.
 */
#include "shot_checks.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <unordered_set>

#include "tests/support/text_scripts.h"

namespace gallery {

namespace {

// Floating point because node boxes are compared with it; distinctColours casts both sizes back to
// int for the PNG.
constexpr float kCanvasWidth = 480;
constexpr float kCanvasHeight = 800;
// Label boxes are measured in floating point; half a point is rounding.
constexpr float kSlack = 0.5f;

// A rectangle held by its lower left corner: y grows upwards, so top() is y + h.
struct Box {
    float x, y, w, h;
    float right() const { return x + w; }
    float top() const { return y + h; }
    float area() const { return w * h; }
};

// Reads [x, y, w, h] in that order, so the node must hold a box of four numbers.
Box boxOf(const nlohmann::json& box) {
    return {box[0].get<float>(), box[1].get<float>(), box[2].get<float>(), box[3].get<float>()};
}

// Each edge may stick out by the slack: against the canvas, a box starting at x = -0.4 is inside
// and one at x = -0.6 is not.
bool inside(const Box& inner, const Box& outer) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.right() <= outer.right() + kSlack && inner.top() <= outer.top() + kSlack;
}

bool insideCanvas(const nlohmann::json& box) {
    return inside(boxOf(box), {0, 0, kCanvasWidth, kCanvasHeight});
}

// Boxes that only touch, or meet by less than the slack, do not overlap.
bool overlap(const Box& a, const Box& b) {
    // The shared stretch must exceed the slack on both axes. Boxes spanning 0 to 100 and 99.7 to
    // 150 share 0.3 across, so they do not overlap however much their heights do.
    return std::min(a.right(), b.right()) - std::max(a.x, b.x) > kSlack &&
           std::min(a.top(), b.top()) - std::max(a.y, b.y) > kSlack;
}

bool holds(const Box& box, float x, float y) {
    return x >= box.x && x <= box.right() && y >= box.y && y <= box.top();
}

// The smallest visible panel drawn under a label or button that holds its centre.
const nlohmann::json* panelOf(const nlohmann::json& node, const nlohmann::json& sprites,
                              const PanelTest& isPanel) {
    // The centre decides, not the whole box, so a label that sticks out still finds its panel. A
    // label from x = 20 to 110 has its centre at 65 and belongs to a panel from 0 to 100, which it
    // then runs past.
    const Box box = boxOf(node["box"]);
    const float cx = box.x + box.w / 2;
    const float cy = box.y + box.h / 2;
    // A label or button without an order counts as drawn last, so no panel is ruled out; a sprite
    // without one counts as 0, drawn first.
    const int labelOrder = node.value("order", INT_MAX);
    const nlohmann::json* panel = nullptr;
    float panelArea = 0;
    for (const auto& sprite : sprites) {
        if (!sprite.contains("box") || sprite.value("opacity", 255) == 0) continue;
        if (!isPanel(sprite.value("image", "")) || sprite.value("order", 0) > labelOrder) continue;
        const Box under = boxOf(sprite["box"]);
        if (!holds(under, cx, cy)) continue;
        // The smallest panel wins, so a plate inside a dialog is chosen over the dialog itself. Of
        // two equal areas the earlier sprite stays.
        if (panel == nullptr || under.area() < panelArea) {
            // Points into the caller's sprites array, which must outlive the result.
            panel = &sprite;
            panelArea = under.area();
        }
    }
    return panel;
}

}  // namespace

int distinctColours(const std::string& pngPath) {
    SDL_Surface* loaded = IMG_Load(pngPath.c_str());
    if (loaded == nullptr) return -1;
    // One known 32-bit format lets each pixel be compared as a single integer. Alpha is part of
    // it, so two pixels that differ only in alpha are two colours.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) return -1;
    // Stays -1 when the size is wrong, so that case shares the exit that frees the surface.
    int count = -1;
    if (rgba->w == static_cast<int>(kCanvasWidth) && rgba->h == static_cast<int>(kCanvasHeight)) {
        std::unordered_set<std::uint32_t> colours;
        for (int y = 0; y < rgba->h; ++y) {
            // Steps by pitch, since a row may be followed by padding that must not be counted as
            // pixels.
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
    // Unreadable is told apart from blank: -1 gives the first message, 0 to 23 colours the second,
    // and 24 or more none.
    if (colours < 0) {
        problems.push_back("not a readable 480 x 800 PNG");
    } else if (colours < kMinDistinctColours) {
        problems.push_back("blank: only " + std::to_string(colours) + " distinct colours");
    }
    // Only this check reports an absent dump; the others return an empty list for it, so one
    // absent dump gives one message.
    if (!nodes.is_object()) {
        problems.push_back("no dump nodes to check the pictures and labels against");
        return problems;
    }
    // A key that is absent reads as an empty array, so a dump without it simply has no such
    // problem.
    for (const auto& image : nodes.value("missingImages", nlohmann::json::array())) {
        problems.push_back("picture not loaded: " + image.get<std::string>());
    }
    for (const auto& label : nodes.value("labels", nlohmann::json::array())) {
        const std::string text = label["text"].get<std::string>();
        // A label without text has nothing that could be cut off, so its box is not judged.
        if (text.empty()) continue;
        if (!insideCanvas(label["box"])) {
            problems.push_back("label \"" + text + "\" drawn outside the canvas: box " + label["box"].dump());
        }
    }
    return problems;
}

namespace {

// The pictures of a manifest of one of `styles`, with `parameter` among
// their parameters when one is given ("title=").
PanelTest manifestStyles(const std::string& manifestPath, const std::set<std::string>& styles,
                         const std::string& parameter = "") {
    // The returned test outlives this function and may be copied as a std::function; the shared
    // pointer keeps one set alive for all the copies.
    auto pictures = std::make_shared<std::set<std::string>>();
    std::ifstream manifest(manifestPath);
    std::string line;
    while (std::getline(manifest, line)) {
        std::istringstream fields(line);
        std::string path, size, style;
        // The fields are read first, so path is not empty when its first character is looked at.
        // Blank lines and lines with fewer than three fields are passed over like comments.
        if (!(fields >> path >> size >> style) || path[0] == '#') continue;
        // The space in front ties the match to the start of a field, so " title=" is not found in
        // "subtitle=".
        if (!parameter.empty() && line.find(" " + parameter) == std::string::npos) continue;
        if (styles.count(style)) pictures->insert(path);
    }
    return [pictures](const std::string& image) { return pictures->count(image) > 0; };
}

}  // namespace

PanelTest manifestPanels(const std::string& manifestPath) {
    // Styles of pictures that texts are written on.
    return manifestStyles(manifestPath, {"panel", "textbox", "plate", "row", "rowbar", "levelpanel",
                                         "coinpanel", "heartspanel", "tag"});
}

PanelTest manifestButtons(const std::string& manifestPath) {
    // No parameter is asked for, so the style alone decides.
    return manifestStyles(manifestPath, {"button", "menubutton"});
}

PanelTest manifestDialogPanels(const std::string& manifestPath) {
    return manifestStyles(manifestPath, {"panel"}, "title=");
}

std::vector<std::string> stackedDialogProblems(const nlohmann::json& nodes, const PanelTest& isDialog,
                                               const PanelTest& isHostDialog) {
    std::vector<std::string> problems;
    if (!nodes.is_object()) return problems;
    const nlohmann::json sprites = nodes.value("sprites", nlohmann::json::array());
    // INT_MAX stands for no host dialog on show, in which case nothing can be stacked under one.
    int hostOrder = INT_MAX;
    for (const auto& sprite : sprites) {
        if (sprite.value("opacity", 255) > 0 && isHostDialog(sprite.value("image", "")))
            hostOrder = std::min(hostOrder, sprite.value("order", INT_MAX));
    }
    if (hostOrder == INT_MAX) return problems;
    for (const auto& sprite : sprites) {
        const std::string image = sprite.value("image", "");
        // Strictly below: with the host dialog at order 40, a dialog at 12 is reported, while one
        // at 40 or 55 is not. So the host's own first picture is not reported even if isDialog
        // names it too. A sprite without an order is never below.
        if (sprite.value("order", INT_MAX) < hostOrder && sprite.value("opacity", 255) > 0 && isDialog(image))
            problems.push_back("a host dialog is drawn over the dialog " + image);
    }
    return problems;
}

std::vector<std::string> layoutProblems(const nlohmann::json& nodes, const PanelTest& isPanel,
                                        const PanelTest& isButtonPicture) {
    std::vector<std::string> problems;
    if (!nodes.is_object()) return problems;
    // Both arrays are copies kept for the whole function, because the button lists and panelOf
    // hold pointers into them.
    const nlohmann::json items = nodes.value("items", nlohmann::json::array());
    const nlohmann::json sprites = nodes.value("sprites", nlohmann::json::array());
    std::vector<const nlohmann::json*> buttons;
    for (const auto& item : items) {
        // An item that does not say it is enabled counts as disabled and takes no part.
        if (item.value("enabled", false) && item.contains("box")) buttons.push_back(&item);
    }
    // Sprite buttons are the host's own: they must sit whole on their panel.
    std::vector<const nlohmann::json*> spriteButtons;
    // The default argument is an empty function, and calling that would throw, so it is tested
    // first.
    if (isButtonPicture) {
        for (const auto& sprite : sprites) {
            if (sprite.contains("box") && sprite.value("opacity", 255) > 0 &&
                isButtonPicture(sprite.value("image", "")))
                spriteButtons.push_back(&sprite);
        }
    }
    // Joined into one list so that a menu item is also checked against a sprite button;
    // spriteButtons stays separate for the panel check below.
    buttons.insert(buttons.end(), spriteButtons.begin(), spriteButtons.end());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // Starting at i + 1 takes each pair once and never a button with itself: three buttons
        // give 0-1, 0-2 and 1-2.
        for (std::size_t j = i + 1; j < buttons.size(); ++j) {
            const nlohmann::json& a = *buttons[i];
            const nlohmann::json& b = *buttons[j];
            if (overlap(boxOf(a["box"]), boxOf(b["box"]))) {
                problems.push_back("buttons " + a["image"].get<std::string>() + " " + a["box"].dump() +
                                   " and " + b["image"].get<std::string>() + " " + b["box"].dump() +
                                   " overlap");
            }
        }
    }
    for (const nlohmann::json* button : spriteButtons) {
        const nlohmann::json* panel = panelOf(*button, sprites, isPanel);
        // A button that has no panel under its centre has nothing to run past and passes.
        if (panel != nullptr && !inside(boxOf((*button)["box"]), boxOf((*panel)["box"]))) {
            problems.push_back("button " + (*button)["image"].get<std::string>() + " " +
                               (*button)["box"].dump() + " runs past its panel " +
                               (*panel)["image"].get<std::string>() + " " + (*panel)["box"].dump());
        }
    }
    for (const auto& label : nodes.value("labels", nlohmann::json::array())) {
        const std::string text = label["text"].get<std::string>();
        if (text.empty() || !label.contains("box")) continue;
        const Box box = boxOf(label["box"]);
        const nlohmann::json* panel = panelOf(label, sprites, isPanel);
        if (panel != nullptr && !inside(box, boxOf((*panel)["box"]))) {
            problems.push_back("label \"" + text + "\" " + label["box"].dump() + " runs past its panel " +
                               (*panel)["image"].get<std::string>() + " " + (*panel)["box"].dump());
        }
    }
    return problems;
}

std::vector<std::string> languageProblems(const nlohmann::json& nodes, const RunLanguage& language) {
    std::vector<std::string> problems;
    if (!nodes.is_object()) return problems;
    // Any code other than "en" is held to the rule against Latin words, so in a "zh" run "x2"
    // passes, being a single letter, and "Lv 3" is reported.
    const bool english = language.code == "en";
    for (const auto& label : nodes.value("labels", nlohmann::json::array())) {
        const std::string text = label["text"].get<std::string>();
        if (english && text_scripts::hasCjk(text)) {
            problems.push_back("label \"" + text + "\" is not English");
        } else if (!english && !text_scripts::latinWords(text).empty()) {
            problems.push_back("label \"" + text + "\" holds Latin words in a " + language.code + " run");
        }
    }
    // English has no folder of its own to load from, so the picture check does not apply.
    if (english) return problems;
    for (const char* kind : {"sprites", "items"}) {
        for (const auto& node : nodes.value(kind, nlohmann::json::array())) {
            const std::string image = node.value("image", "");
            // Only pictures that the folder holds must come from it; others may load from
            // elsewhere. The names are joined as plain text, hence the '/' that ends the folder.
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
