#pragma once
// Call-backs from the host to the game. A host may deliver them on any
// thread, while the engine thread reads the same globals; so a call-back only
// posts its effect, and the engine thread runs the posted effects at the
// start of its next frame. The globals are thus only touched by the engine.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace host {

enum class Callback {
    okHeartPurchase,
    okHeart,
    saveGold,
    goldShop,
    itemShopGoldShop,
    upgradeShop,
    upgradeGoldShop,
    noHeartMain,
    okGameContinue,
    exitGame,
};

inline constexpr std::array<Callback, 10> kCallbacks = {
    Callback::okHeartPurchase,  Callback::okHeart,     Callback::saveGold,        Callback::goldShop,
    Callback::itemShopGoldShop, Callback::upgradeShop, Callback::upgradeGoldShop, Callback::noHeartMain,
    Callback::okGameContinue,   Callback::exitGame,
};

std::string_view callbackName(Callback callback);
std::optional<Callback> callbackByName(std::string_view name);

// Thread-safe. arg is the pack number of saveGold; the others ignore it.
void postHostCallback(Callback callback, int arg = 0);
// The same by name, for scripts and dialogs; false for an unknown name.
bool postHostCallback(const std::string& name, int arg);

// Engine thread: runs every effect posted so far, in posting order.
void drainHostCallbacks();

// Ends the application; exitGame calls it after sending doSmsExit. Installed
// by the app on the engine thread; with none, exitGame only sends the request.
void setExitHandler(std::function<void()> handler);

}  // namespace host
