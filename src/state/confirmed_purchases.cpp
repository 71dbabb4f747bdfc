/*
 * Each confirmation goes into a queue and also into a pending pair, which keeps the newest code
 * alone.
 */
#include "state/confirmed_purchases.h"

#include <utility>

#include "state/globals.h"

namespace {

std::vector<int> g_confirmed;

}  // namespace

void confirmPurchase(int code) {
    g_confirmed.push_back(code);
    m_bGoldPurchaseOk = true;
    m_nGoldPurchaseNum = code;
}

// Leaves an empty queue behind, so no code is handed out twice.
std::vector<int> takeConfirmedPurchases() { return std::exchange(g_confirmed, {}); }

void clearConfirmedPurchases() { g_confirmed.clear(); }
