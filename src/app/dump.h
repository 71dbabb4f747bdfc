#pragma once
// The driver's `dump`: one flat JSON object with the screen, the wall-clock
// second, every global by name, the host requests since the last dump, and
// on request the visible nodes and the board.

#include <nlohmann/json.hpp>

namespace app {

struct DumpParts {
    bool nodes = false;
    bool board = false;
};

// requests: what the host recorded since the last dump. The board is that
// of the game screen up now, null without one.
nlohmann::json makeDump(const DumpParts& parts, int wallClock, nlohmann::json requests);

// Every visible sprite, label and menu item of the running scene and overlay.
nlohmann::json dumpNodes();

}  // namespace app
