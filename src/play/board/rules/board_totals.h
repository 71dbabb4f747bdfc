#pragma once
// What the board has counted in this game, as the mission goals read it.

#include "play/board/rules/board_geometry.h"

struct BoardTotals {
    int clearTotal = 0;
    bool colBombDone = false;
    int colBombNum = 0;
    int rowBombNum = 0;
    int comboFiveNum = 0;
    int kindTotal[kKindCounters] = {};
    // Highest number carried by a combo popup record right now (0 = none).
    int heldComboNumber = 0;
};
