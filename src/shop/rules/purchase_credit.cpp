/*
 * Takes the queue of confirmed purchases and settles them one at a time, pairing each code with
 * its outcome. The settling rules read the shared pending pair instead of arguments, so one
 * purchase must be settled before the next is loaded.
 */
#include "shop/rules/purchase_credit.h"

#include "hearts/rules/heart_rules.h"
#include "shop/rules/coin_shop_rules.h"
#include "state/confirmed_purchases.h"
#include "state/game_ids.h"
#include "state/globals.h"

namespace {

int g_settled = 0;

PurchaseCredit credit(int code, int currentScreen) {
    // The pending pair names the purchase being settled, as the settling
    // rules read it; each clears the flag.
    m_bGoldPurchaseOk = true;
    m_nGoldPurchaseNum = code;
    // Hearts are the one code settled against the screen; all others go to the coin pack rule,
    // which also turns down numbers that name no pack, such as 9.
    if (code == kHeartPurchaseCode) {
        switch (settleHeartPurchase(currentScreen)) {
            case HeartPurchase::kBought:
                return PurchaseCredit::kHeartsBought;
            case HeartPurchase::kHeartsFull:
                return PurchaseCredit::kHeartsFull;
            default:
                return PurchaseCredit::kNotEnoughCoins;
        }
    }
    return settleCoinPurchase() == CoinPurchase::kCredited ? PurchaseCredit::kCoinsCredited
                                                           : PurchaseCredit::kUnknownCode;
}

}  // namespace

std::vector<CreditedPurchase> creditConfirmedPurchases(int currentScreen) {
    std::vector<CreditedPurchase> credited;
    for (int code : takeConfirmedPurchases()) {
        credited.push_back({code, credit(code, currentScreen)});
        g_settled += 1;
    }
    return credited;
}

int settledPurchaseCount() { return g_settled; }
