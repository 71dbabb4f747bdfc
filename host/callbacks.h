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

// Every call-back, once: X(name, argument). The enum, kCallbacks, the names
// and the JNI exports are all made from this list; saveGold alone carries an
// argument (the pack number), the others take none.
#define ZUMPEL_HOST_CALLBACKS(X)     \
    X(okHeartPurchase, kNoArgument)  \
    X(okHeart, kNoArgument)          \
    X(saveGold, kPack)               \
    X(goldShop, kNoArgument)         \
    X(itemShopGoldShop, kNoArgument) \
    X(upgradeShop, kNoArgument)      \
    X(upgradeGoldShop, kNoArgument)  \
    X(noHeartMain, kNoArgument)      \
    X(okGameContinue, kNoArgument)   \
    X(exitGame, kNoArgument)

#define ZUMPEL_CALLBACK_ENUMERATOR(name, argument) name,
enum class Callback { ZUMPEL_HOST_CALLBACKS(ZUMPEL_CALLBACK_ENUMERATOR) };
#undef ZUMPEL_CALLBACK_ENUMERATOR

#define ZUMPEL_CALLBACK_ENTRY(name, argument) Callback::name,
inline constexpr std::array kCallbacks = {ZUMPEL_HOST_CALLBACKS(ZUMPEL_CALLBACK_ENTRY)};
#undef ZUMPEL_CALLBACK_ENTRY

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
