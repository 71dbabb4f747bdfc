#pragma once
// Records of the board: one per play or feed cell, and one per combo popup.

#include <cstdint>

// Seven signed 32-bit fields in this order; records are copied whole when
// pieces fall, so the layout is part of the rule.
struct puzzleRankTable {
    int32_t m_nKind = 0;     // cell code 0..8
    int32_t m_nState = 0;    // 0 empty, 1 holds a piece, 2 matched
    int32_t m_nAge = 0;      // tick counter, read by no rule
    int32_t m_nLinkNum = 0;  // line value of the last full-board evaluation
    int32_t m_nComboNo = 0;  // group that claimed the cell, 0 = none
    int32_t m_bCoin = 0;     // reserved, always 0; moves with the kind
    int32_t m_nLvNum = 0;    // level value of the piece
};

// The popup of one registered match group; it is drawn on the ticks with
// timer 0 .. kComboPopupLastTick.
inline constexpr int kComboPopupLastTick = 5;
struct ComboPopup {
    int cell = 0;
    int number = 0;
    bool visible = false;
    int timer = 0;
};
