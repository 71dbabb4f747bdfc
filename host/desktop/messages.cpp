#include "host/desktop/messages.h"

#include "host/request.h"
#include "state/game_ids.h"
#include "state/tables.h"

namespace host {

std::string desktopMessage(std::string_view request, int arg) {
    // Toasts.
    if (request == kDoExitToast) return "press back again to exit";
    if (request == kDoMoreGame) return "More games from us are on their way. Stay tuned!";
    if (request == kDoNotBuyItem) return "You already carry as many of this item as you can.";
    if (request == kDoNoItem) return "No double-time item left. Get more in the item shop.";
    if (request == kDoNoItem2) return "No extra-time item left. Get more in the item shop.";
    if (request == kDoSubMissionNotOpen)
        return "This mission is still locked. Clear the one before it first.";
    if (request == kDoSaveFailed) return "Progress cannot be saved.\nFree up space on this device.";
    // Questions (answered as answers.h says).
    if (request == kDoHeartPurchase) return "Buy five hearts for 100 coins?";
    if (request == kDoNoHeart) return "You have no hearts left.\nBuy five hearts for 100 coins?";
    if (request == kDoNoHeartResult) return "No hearts left to play again.\nBuy five hearts for 100 coins?";
    if (request == kDoGoldPurchase) {
        // The store sells what the pack credits; the pack number is the game's own index.
        const std::string what = arg >= 0 && arg < kCoinPackCount
                                     ? std::to_string(kCoinPackCredit[arg]) + " coins"
                                     : "coin pack " + std::to_string(arg);
        return "Sandbox store\nConfirm the test purchase of " + what + "?\nNo money is charged.";
    }
    if (request == kDoNoGoldItem) return "Not enough coins.\nOpen the coin shop?";
    if (request == kDoNoUpgradeGold) return "Not enough coins for this upgrade.\nSee the coin packs?";
    return {};
}

}  // namespace host
