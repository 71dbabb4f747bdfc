#pragma once
// Credits the purchases confirmed since the last frame, on whatever screen is
// up, and tells the host about refused ones (doNoGoldItem). Run at the start
// of every frame, right after the host's call-backs.

void settleConfirmedPurchases();
