/*
 * Carries call-backs from whatever thread a host uses to the thread that drains them. Posting
 * appends to a queue under a mutex; draining swaps the queue out and applies its entries in turn,
 * each setting a flag, confirming a purchase, or asking for a screen, a step back or the exit. A
 * call-back posted by name is first turned into its enumerator and then takes the same queue.
 */
#include "host/callbacks.h"

#include <cstddef>
#include <iterator>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "state/confirmed_purchases.h"
#include "state/game_ids.h"
#include "state/globals.h"
#include "state/requests.h"
#include "state/screen_requests.h"

namespace host {

namespace {

struct Posted {
    Callback callback;
    int arg;
};

std::mutex g_queueMutex;
std::vector<Posted> g_queue;
// Not covered by the queue's mutex: set it on the thread that drains.
std::function<void()> g_exitHandler;

void apply(Callback callback, int arg) {
    switch (callback) {
        // Queued, not one flag: the frame credits every confirmation.
        case Callback::okHeartPurchase:
        case Callback::okHeart:
            confirmPurchase(kHeartPurchaseCode);
            break;
        case Callback::saveGold:
            confirmPurchase(arg);
            break;
        case Callback::goldShop:
            requestCoinShop();
            break;
        case Callback::itemShopGoldShop:
            markCoinShopRequest();
            break;
        case Callback::upgradeShop:
            m_bShopUpgrade = true;
            break;
        case Callback::upgradeGoldShop:
            m_bNoGoldUpgrade = true;
            break;
        case Callback::noHeartMain:
            m_bResultNoHeart = true;
            break;
        case Callback::okGameContinue:
            requestBack();
            break;
        case Callback::exitGame:
            // The request goes out before the handler runs, so the host hears of the exit while
            // the application still stands.
            send(kDoSmsExit, 0);
            if (g_exitHandler) {
                g_exitHandler();
            } else {
                engine::log("exitGame: no exit handler installed");
            }
            break;
    }
}

}  // namespace

std::string_view callbackName(Callback callback) {
#define ZUMPEL_CALLBACK_NAME(name, argument) #name,
    constexpr std::string_view kNames[] = {ZUMPEL_HOST_CALLBACKS(ZUMPEL_CALLBACK_NAME)};
#undef ZUMPEL_CALLBACK_NAME
    static_assert(std::size(kNames) == kCallbacks.size());
    // Enum and kNames expand from one list in one order, so the enumerator is the index: saveGold
    // is third, and kNames[2] holds its name.
    return kNames[static_cast<std::size_t>(callback)];
}

std::optional<Callback> callbackByName(std::string_view name) {
    for (Callback callback : kCallbacks) {
        if (callbackName(callback) == name) return callback;
    }
    return std::nullopt;
}

void postHostCallback(Callback callback, int arg) {
    std::lock_guard<std::mutex> lock(g_queueMutex);
    g_queue.push_back({callback, arg});
}

bool postHostCallback(const std::string& name, int arg) {
    const std::optional<Callback> callback = callbackByName(name);
    if (!callback) return false;
    postHostCallback(*callback, arg);
    return true;
}

void drainHostCallbacks() {
    std::vector<Posted> posted;
    {
        std::lock_guard<std::mutex> lock(g_queueMutex);
        // The swap leaves g_queue empty, so no effect is applied twice, and a posting thread waits
        // for the swap at most, not for the effects.
        posted.swap(g_queue);
    }
    // Effects run outside the lock: exitGame sends a request, and a host may
    // answer it at once by posting again (that lands in the next frame).
    for (const Posted& p : posted) apply(p.callback, p.arg);
}

void setExitHandler(std::function<void()> handler) { g_exitHandler = std::move(handler); }

}  // namespace host
