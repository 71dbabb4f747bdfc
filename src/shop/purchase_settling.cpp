/*
 * Collects the purchases that creditConfirmedPurchases settled under m_nGameFlag and sends the
 * host one message for each refusal for lack of coins or full hearts; credited ones pass silently.
 */
#include "shop/purchase_settling.h"

#include "engine/log.h"
#include "shop/rules/purchase_credit.h"
#include "state/globals.h"
#include "state/requests.h"

void settleConfirmedPurchases() {
    for (const CreditedPurchase& purchase : creditConfirmedPurchases(m_nGameFlag)) {
        switch (purchase.credit) {
            case PurchaseCredit::kCoinsCredited:
            case PurchaseCredit::kHeartsBought:
                break;
            case PurchaseCredit::kNotEnoughCoins:
                host::send(host::kDoNoGoldItem, 0);
                break;
            case PurchaseCredit::kHeartsFull:
                host::send(host::kDoNotBuyItem, 0);
                break;
            // An unknown code only reaches the log, and the loop goes on to the purchases behind
            // it.
            case PurchaseCredit::kUnknownCode:
                engine::log("purchase code %d is no coin pack; nothing credited", purchase.code);
                break;
        }
    }
}
