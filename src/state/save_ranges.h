#pragma once
// The valid range of every stored value. A save file may hold any bytes (a
// damaged disk, a hand edit); each reader brings what it read into range once,
// to the nearest valid value, so the rules and the screens trust the globals.
// Words whose odd values have a reading of their own keep it: mission and
// trophy flags read any non-zero word as set, the tutorial words are kept as
// held.

inline constexpr int kMaxPieceLevel = 9;
inline constexpr int kMaxShopLevel = 2;
inline constexpr int kMaxLevel = 99;
// The most level points any level below the top needs; more are dropped at
// the next check. At the top level points only add up: any count is kept.
inline constexpr int kMaxLevelPoints = 120;
// 98 still buys a pack of three.
inline constexpr int kMaxConsumableCount = 101;
// Far more than play or purchases reach, small enough to read as "+N".
inline constexpr int kMaxHearts = 99999;

// Hearts within 0..kMaxHearts.
void bringHeartFileIntoRange();

// A heart clock may start after `now` (the wall clock was set back: the wait
// grows by as much), but by an hour at most, so the countdown stays within
// its two minute digits; a word further ahead (damaged, or anything in the
// far past or future of 32-bit time) reads as an hour ahead.
inline constexpr int kMaxHeartClockLead = 60 * 60;
void bringTimeFileIntoRange(int now);

// Coins, best score and item counts not negative, level 0..99, points
// 0..120 (at level 99 not negative), shop level 0..2, piece levels 0..9,
// lock words 0 or 1.
void bringProgressFileIntoRange();

// Trophy counters not negative.
void bringTrophyFileIntoRange();
