#pragma once
// How a clear adds to the game's score m_nNowScore.

#include "play/board/rules/puzzle_rank_table.h"

// Kind score of one code in the first step of a clear: for every play cell
// of that code, whatever its state, count * (level + 2) + 20.
int kindScore(const puzzleRankTable (&board)[42], int code, int count);

// Piece score of one cleared piece, with g groups registered in the move so
// far: groups from the third on multiply by g, three times more in double time.
int pieceScore(int level, int comboCount, bool doubleTime);
