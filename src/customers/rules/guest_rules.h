#pragma once
// The customers at the counter: arrivals, the walk in, orders, eating,
// serving and coin customers. Holds the records; the customers layer draws
// them through GuestEvents.

#include "customers/rules/guest_events.h"
#include "customers/rules/guest_rank_table.h"
#include "state/game_ids.h"

inline constexpr int kGuestRecords = 6;
inline constexpr int kGuestPlaces = 3;
inline constexpr int kPoseStanding = 0;
inline constexpr int kPoseServed = 2;
inline constexpr int kPoseEating = 3;
inline constexpr int kOrderMax = 30;
inline constexpr int kCoinGuestEvery = 7;
inline constexpr int kStampHidden = 6;

// Where a customer stands: x = kGuestBaseX + m_nStartX - m_nWalk.
inline constexpr int kGuestBaseX = 240 + 208;
inline constexpr int kGuestY = 400 + 185;
inline constexpr int kGuestWaitingX = 240 + 400;
// The eating pose stands this much above the standing pose, at scale 2.
inline constexpr int kEatingRise = 20;

// The customer has walked as far as its counter position (a walk ends on the
// first step at or past it).
bool reachedCounter(const guestRankTable& guest);

class GuestRules {
public:
    GuestRules();
    // Not owned; nullptr restores the silent default.
    void setEvents(GuestEvents* events);

    // Every customer gone and the game's clock parameters set.
    void setGuestInit();
    // One customer tick (every 0.1 s): the coin floats, then, unless the
    // game is over, arrivals and state steps.
    void guestTimer();
    void setGuestStance();

    // The first place whose customer (in any state) orders this code, or -1.
    int guestTypeNum(int code) const;
    // Where a place's standing customer is, or -1 when the place is empty.
    int guestXPosition(int place) const;
    int guestYPosition(int place) const;

    // Pieces of a code delivered: only a waiting customer takes them.
    void processGuestOk(int code, int count);
    void drawGuestEatPuzzle(int place, int kind, int count);

    // The walk coordinate of a place, m_nStartX - m_nWalk.
    int walkX(int place) const;

    guestRankTable m_GuestTable[kGuestRecords];
    int m_nGuestPlaceNum = kGuestPlaces;
    int m_nGuestInNum = 0;
    int m_nGuestPosSave[kGuestRecords];
    int m_nCoinGuestNext = 1;
    int m_nOrderStart[kGuestRecords] = {};
    CoinNumDisp m_CoinNumDisp[kGuestRecords];

private:
    bool validPlace(int place) const;
    int drawOrderCode(int place) const;
    void arrive(int place);
    void walkStep(int place);
    void eatingStep(int place);
    void servedStep(int place);
    void serve(int place);
    void leave(int place);
    void drawCoinEff(int place);

    GuestEvents* m_events;
};
