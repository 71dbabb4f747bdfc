#pragma once
// The built-in player of the headless driver (`bot N`). It plays only
// through what a player has: it looks at the board and sends touches.

#include <functional>
#include <memory>

#include <nlohmann/json.hpp>

namespace app {

class Bot {
public:
    virtual ~Bot() = default;
    // Called before every frame while it plays; may send touches to the
    // director. Returns false once it has stopped for good.
    virtual bool beforeFrame() = 0;
    // {"bot": {"moves": M, "bombs": B, "stuck": S}}
    virtual nlohmann::json report() const = 0;
};

using BotFactory = std::function<std::unique_ptr<Bot>(int maxMoves)>;

void setBotFactory(BotFactory factory);
std::unique_ptr<Bot> makeBot(int maxMoves);  // nullptr when no player is installed

}  // namespace app
