#pragma once
// Crediting confirmed purchases, on whatever screen is up: each frame credits
// every purchase confirmed since the last (state/confirmed_purchases.h)
// before any screen's timer runs, so a purchase reaches the disk, together
// with the trophy it earns, as soon as it is confirmed. The screens only
// draw what was credited.

#include <vector>

enum class PurchaseCredit {
    kCoinsCredited,   // a coin pack: coins added (first one: trophy 13 and its popup)
    kHeartsBought,    // five hearts for 100 coins (first one: trophy 12 and its popup)
    kNotEnoughCoins,  // five hearts refused: the host is to say so (doNoGoldItem)
    kHeartsFull,      // five hearts refused, nothing spent: they do not fit (doNotBuyItem)
    kUnknownCode,     // no purchase code: nothing credited
};

struct CreditedPurchase {
    int code = 0;
    PurchaseCredit credit = PurchaseCredit::kUnknownCode;
};

// Credits the queued purchases in the order they were confirmed; the
// current screen decides trophy 12 as the status bar does (none on the
// mission tutorial).
std::vector<CreditedPurchase> creditConfirmedPurchases(int currentScreen);

// Purchases credited or refused since start: a screen redraws its coins and
// hearts when this moves.
int settledPurchaseCount();
