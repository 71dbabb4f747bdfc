#pragma once
// Requests from the game to its host. Every screen that asks the host for
// something calls send(); which host answers is chosen at start-up.

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace host {

// The requests a host understands; the host class has one static
// method "(I)V" of each name.
inline constexpr const char kDoExitToast[] = "doExitToast";
inline constexpr const char kDoSmsExit[] = "doSmsExit";
inline constexpr const char kDoMoreGame[] = "doMoreGame";
inline constexpr const char kDoHeartPurchase[] = "doHeartPurchase";
inline constexpr const char kDoGoldPurchase[] = "doGoldPurchase";
inline constexpr const char kDoNoGoldItem[] = "doNoGoldItem";
inline constexpr const char kDoNotBuyItem[] = "doNotBuyItem";
inline constexpr const char kDoNoHeart[] = "doNoHeart";
inline constexpr const char kDoNoHeartResult[] = "doNoHeartResult";
inline constexpr const char kDoNoItem[] = "doNoItem";
inline constexpr const char kDoNoItem2[] = "doNoItem2";
inline constexpr const char kDoNoUpgradeGold[] = "doNoUpgradeGold";
inline constexpr const char kDoSubMissionNotOpen[] = "doSubMissionNotOpen";
// Progress could not be written to disk (full, read-only, damaged); sent once
// each time saving starts to fail.
inline constexpr const char kDoSaveFailed[] = "doSaveFailed";

inline constexpr std::array<std::string_view, 14> kRequestNames = {
    kDoExitToast,  kDoSmsExit,       kDoMoreGame,          kDoHeartPurchase, kDoGoldPurchase,
    kDoNoGoldItem, kDoNotBuyItem,    kDoNoHeart,           kDoNoHeartResult, kDoNoItem,
    kDoNoItem2,    kDoNoUpgradeGold, kDoSubMissionNotOpen, kDoSaveFailed,
};

bool isRequestName(std::string_view name);

class Host {
public:
    virtual ~Host() = default;
    // One-way: the host answers, if at all, through the call-backs.
    virtual void send(const std::string& name, int arg) = 0;
};

// Installs the host used from now on; the game starts with none (requests
// dropped). Called at start-up, on the engine thread, before any request.
void setHost(std::unique_ptr<Host> host);
Host* currentHost();

// Also hands every request to a second host, after the current one; lets a
// test watch the requests of a headless run arrive at a real host. Engine
// thread, like setHost.
void setRequestMirror(std::unique_ptr<Host> mirror);

// Sends a request to the current host (and the mirror). Engine thread only.
void send(const std::string& name, int arg = 0);

}  // namespace host
