#pragma once
// The four scans of a line value, shared by the evaluation and the check of
// a proposed exchange.

#include "play/board/rules/board_geometry.h"
#include "play/board/rules/puzzle_rank_table.h"

struct LineScan {
    static constexpr int kMaxCells = kBoardCols + kBoardRows - 1;

    int h = 0;  // horizontal run, 0 when below three
    int v = 0;  // vertical run, 0 when below three
    // The cell itself, then every same-code cell the scans passed, in scan
    // order (right, left, down, up), also those of a run below three.
    int cells[kMaxCells] = {};
    int count = 0;

    int value() const { return h + v; }
};

LineScan scanLines(const puzzleRankTable (&board)[kBoardCells], int cell);
