#pragma once
// The game's share of one board step: its points go to the score, its groups
// and removed pieces to the trophy counters.

#include "play/board/rules/board_geometry.h"
#include "play/board/rules/board_report.h"
#include "play/board/rules/puzzle_rank_table.h"

// `board` is the play board as the step left it.
void addBoardReport(const BoardReport& report, const puzzleRankTable (&board)[kBoardCells]);
