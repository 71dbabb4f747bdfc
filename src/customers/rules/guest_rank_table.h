#pragma once
// Records of the customers layer: one per place, one coin float per counter
// position.

#include <cstdint>

struct guestRankTable {
    int32_t m_nChar = -1;      // customer kind 0..9, -1 = empty place
    int32_t m_nOrderKind = 0;  // piece code ordered; an empty place keeps its last
    int32_t m_nOrderNum = 0;   // pieces still wanted
    int32_t m_nStance = 0;     // state, see GuestStance
    uint8_t m_bCoinGuest = 0;  // pays coins when served
    uint8_t m_bCoinPaid = 0;
    int32_t m_nWalk = 0;    // walk progress in points
    int32_t m_nStartX = 0;  // x offset of the walk start
    int32_t m_nPos = 0;     // counter position, 0 right-most
    int32_t m_nTick = 0;    // ticks in the current state
};

namespace stance {
inline constexpr int kEmpty = 0;
inline constexpr int kWaiting = 1;
inline constexpr int kServed = 3;
inline constexpr int kWalkingIn = 4;
inline constexpr int kEating = 7;
}  // namespace stance

// The coin figure floating up when a coin customer pays.
struct CoinNumDisp {
    bool active = false;
    int step = 0;
    int value = 0;
    int x = 0;
    int y = 0;
};
