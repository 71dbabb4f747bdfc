#pragma once
// Double time: ten seconds in which piece levels are doubled and combo
// scores triple. Started by the double gauge or by the second item.

#include "play/board/rules/board_geometry.h"
#include "play/board/rules/puzzle_rank_table.h"

inline constexpr int kDoubleTimeSeconds = 10;
// The gauge starts double time once it is above this.
inline constexpr int kDoubleGaugeFull = 99;
inline constexpr int kDoubleGaugeStep = 3;

// Levels of every play and feed cell doubled; the start banner becomes due.
void startDoubleTime(puzzleRankTable (&play)[kBoardCells], puzzleRankTable (&feed)[kBoardCells]);

// Levels halved (rounding toward zero), the gauge emptied; the end banner
// becomes due.
void endDoubleTime(puzzleRankTable (&play)[kBoardCells], puzzleRankTable (&feed)[kBoardCells]);

// Time ran out during double time: off at once, levels and gauge untouched.
void switchOffDoubleTime();
