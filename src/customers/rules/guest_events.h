#pragma once
// What the customer rules tell the customers layer: pictures and sound.
// Every default does nothing, so a test overrides only what it watches.

#include "customers/rules/guest_layout.h"

class GuestEvents {
public:
    virtual ~GuestEvents() = default;

    // Pictures of a place: the one pose of its kind that is up (-1 none),
    // where the kind's four pose sprites stand.
    virtual void showGuestPose(int /*place*/, int /*kind*/, int /*pose*/) {}
    virtual void moveGuest(int /*place*/, int /*kind*/, int /*x*/, int /*y*/) {}
    virtual void drawOrderNum(int /*place*/) {}
    // Balloon, piece icon and digits of a counter position hidden.
    virtual void hideOrder(int /*pos*/) {}
    virtual void drawCoin(int /*place*/) {}
    virtual void hideCoin(int /*pos*/) {}
    virtual void drawOrderOk(int /*place*/, int /*frame*/) {}
    // The coin effect of a place, placed (and played when the customer pays).
    virtual void drawCoinEffect(int /*place*/, bool /*play*/) {}
    virtual void drawCoinNum(int /*pos*/, const CoinFloatFrame& /*frame*/) {}

    virtual void soundEffPlay(int /*effect*/) {}
};
