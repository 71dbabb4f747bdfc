#pragma once
// Purchases confirmed and not yet credited, oldest first: the host's
// saveGold(n), okHeart and okHeartPurchase, and the item shop's five hearts.
// A queue, so that two confirmations in one frame both count; the frame
// credits them before any screen runs (shop/rules/purchase_credit.h).
// Engine thread only.

#include <vector>

// Queues purchase code `code` (0..5 a coin pack, 6 five hearts) and marks it
// pending in the pair m_bGoldPurchaseOk, m_nGoldPurchaseNum.
void confirmPurchase(int code);

// The queued codes, oldest first; the queue is empty afterwards.
std::vector<int> takeConfirmedPurchases();

// Drops every queued code (initZumpel).
void clearConfirmedPurchases();
