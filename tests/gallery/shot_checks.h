#pragma once
// What makes a gallery picture wrong: a blank frame, a picture the game
// asked for that did not load, a label drawn past the edge of the canvas or
// of the panel it sits on, two buttons that take the same touch, a word of
// another language.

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

// Whether a picture is one that texts are written on (a panel, plate,
// text box, row), by its name.
using PanelTest = std::function<bool(const std::string&)>;

// The panel pictures of a manifest: entries drawn in a panel-like style.
PanelTest manifestPanels(const std::string& manifestPath);

// The button pictures of a manifest, for buttons drawn as plain sprites
// (the desktop host's answers and switches).
PanelTest manifestButtons(const std::string& manifestPath);

// The dialog panels of a manifest: panels with a title ribbon (the pause
// box, the trophy popup).
PanelTest manifestDialogPanels(const std::string& manifestPath);

// One dialog at a time: a visible dialog picture (isDialog) drawn under a
// host dialog (the first visible picture that isHostDialog names).
std::vector<std::string> stackedDialogProblems(const nlohmann::json& nodes, const PanelTest& isDialog,
                                               const PanelTest& isHostDialog);

// Pieces of the picture that collide: two enabled buttons whose boxes
// overlap, and a label that runs past the panel it sits on (the smallest
// visible panel picture drawn before it whose box holds its centre).
// Buttons are the enabled menu items and, given isButtonPicture, the
// sprites it names (the host's, drawn as sprites): those must also sit
// whole on their panel.
std::vector<std::string> layoutProblems(const nlohmann::json& nodes, const PanelTest& isPanel,
                                        const PanelTest& isButtonPicture = {});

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
