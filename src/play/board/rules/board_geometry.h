#pragma once
// Shape of the board and its codes: kBoardCols by kBoardRows (state/game_ids.h),
// cell c = row * kBoardCols + col, row 0 at the top.

#include "state/game_ids.h"

constexpr int kColumnBomb = 7;
constexpr int kRowBomb = 8;
constexpr int kKindCounters = 10;  // per-code counters are sized for ten codes

constexpr int kStateEmpty = 0;
constexpr int kStatePiece = 1;
constexpr int kStateMatched = 2;

constexpr int kCellPitch = 67;
// The feed board is drawn six rows above the play board.
constexpr int kFeedOffsetY = 6 * kCellPitch;

constexpr bool isBomb(int code) { return code == kColumnBomb || code == kRowBomb; }
constexpr bool isPiece(int code) { return code >= 0 && code < kPieceKindCount; }

constexpr int cellRow(int cell) { return cell / kBoardCols; }
constexpr int cellCol(int cell) { return cell % kBoardCols; }
constexpr int cellAt(int row, int col) { return row * kBoardCols + col; }

// Centre of a play cell on the 480 x 800 layer.
constexpr int cellCentreX(int cell) { return 240 - 201 + kCellPitch * cellCol(cell); }
constexpr int cellCentreY(int cell) { return 400 + 12 - kCellPitch * cellRow(cell); }
