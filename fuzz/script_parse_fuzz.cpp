// Feeds arbitrary text to the script parser, then runs every expect it
// accepted against a dump of the kind the driver prints. Neither may crash,
// and every message names a line and stays short.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/script.h"
#include "app/script_expect.h"

namespace {

const nlohmann::json& sampleDump() {
    static const nlohmann::json s_dump = nlohmann::json::parse(R"({
        "screen": 4, "clock": 1767225600, "m_nHeartNum": 10, "m_savePimoLv": [0, 0, 0, 1, 0, 0, 0],
        "requests": [{"name": "doNoGoldItem", "arg": 0}],
        "labels": [{"text": "TIME UP!", "x": 240.0, "y": 400.0, "size": 18.0, "color": [255, 255, 255]},
                   {"text": "100", "x": 345.5, "y": 180.0, "size": 15.0, "color": [253, 254, 0]}],
        "items": [{"image": "item/newitem/new_menu_146.png", "enabled": true, "x": 345.0, "y": 211.0}],
        "sprites": [{"image": "trophy/trophy_num.png", "rect": [75.0, 0.0, 15.0, 20.0], "x": 407.0, "y": 84.0}],
        "board": {"play": [[1, 1, 0], [2, 1, 1]], "combo": 0}})");
    return s_dump;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    const auto parsed = app::parseScript(in);
    if (const auto* error = std::get_if<app::ScriptError>(&parsed)) {
        // A message echoes at most a few cut words of the line.
        if (error->describe().size() > 400) std::abort();
        return 0;
    }
    for (const app::ScriptLine& line : std::get<std::vector<app::ScriptLine>>(parsed)) {
        if (const auto* expect = std::get_if<app::ExpectCommand>(&line.command))
            app::checkExpectation(sampleDump(), *expect);
    }
    return 0;
}
