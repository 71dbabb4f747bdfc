#pragma once
// The hearts clock: one heart every 600 wall-clock seconds up to five, the
// five-heart purchase and the spend before a game. Times are wall-clock
// seconds passed in by the caller.

#include <string>

#include "state/game_ids.h"

inline constexpr int kHeartPeriodSeconds = 600;
inline constexpr int kHeartRegenLimit = 5;
inline constexpr int kHeartPackCount = 5;

// The catch-up when a status bar is created: ends any spend sequence,
// re-reads the heart and time files (writing each whose read fails) and adds
// the hearts that came while no bar was up, saved with the clock in one
// commit. Returns the seconds left to the
// next heart (meaningful while hearts < 5).
int catchUpHearts(int now);

// Regeneration of one timer tick, for hearts < 5: adds a heart once its
// time is up (the clock then counts from now; heart and clock in one commit). Returns the seconds left, 0 on
// the tick a heart came.
int regenerateHeart(int now);

// "9:5" for 545 seconds: minutes ":" seconds, no leading zeros.
std::string heartCountdownText(int secondsLeft);
// "+2" for 7 hearts.
std::string extraHeartsText(int hearts);

enum class HeartPurchase { kNone, kHeartsFull, kNotEnoughCoins, kBought };

// Settles a pending five-heart purchase (m_bGoldPurchaseOk with code 6): 100
// coins for five hearts, both files written; the first purchase earns
// trophy 12 and raises its popup, except on the mission tutorial (22).
// Refused, nothing spent, when five more would pass the most hearts a save
// holds (kMaxHearts).
HeartPurchase settleHeartPurchase(int currentScreen);

// What one tick of the spend sequence does to the heart icons.
struct HeartSpendStep {
    int icon = -1;  // icon to change, -1 none
    int opacity = 255;
    bool hideIcon = false;
    bool spent = false;  // the heart is spent and the game screen requested
};

// One tick of the spend sequence (only while m_nHeartFlag is set): four fade
// steps of the last icon, then it is hidden, then the heart is spent and the
// game screen requested. The sequence ends with the spend.
HeartSpendStep heartSpendTick(int now);
