#pragma once
// The numbers drawn on the board: combo popups over registered groups and
// the level numbers on pieces.

#include <vector>

#include "play/board/rules/puzzle_rank_table.h"
#include "state/digits.h"

inline constexpr int kComboDigitWidth = 34;
inline constexpr int kComboDisplayCap = 99;

// One frame of a visible combo popup at cell centre (x, y); the label's
// centre depends on its width.
struct ComboPopupFrame {
    std::vector<DigitPlacement> digits;
    float labelX = 0;
    float y = 0;
    float scale = 1;
};
ComboPopupFrame comboPopupFrame(const ComboPopup& popup, float x, float y, float labelWidth);

inline constexpr int kLevelDigitWidth = 7;
inline constexpr int kLevelDisplayCap = 99;

// The level number of a piece at centre (x, y): hidden for a level of 1 or
// less, else a badge, a plus sign and one or two digits.
struct LevelBadge {
    bool shown = false;
    float badgeX = 0, badgeY = 0;
    float plusX = 0, plusY = 0;
    std::vector<DigitPlacement> digits;
};
LevelBadge levelBadge(int level, float x, float y);
