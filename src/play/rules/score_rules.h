#pragma once
// What a board step adds to the game: its points to the score m_nNowScore,
// its groups and removed pieces to the trophy counters; and the trophies the
// score earns in play.

#include "play/board/rules/board_geometry.h"
#include "play/board/rules/board_report.h"
#include "play/board/rules/puzzle_rank_table.h"

// Kind score of one code in the first step of a clear: for every play cell
// of that code, whatever its state, count * (level + 2) + 20.
int kindScore(const puzzleRankTable (&board)[kBoardCells], int code, int count);

// Piece score of one cleared piece, with g groups registered in the move so
// far: groups from the third on multiply by g, three times more in double time.
int pieceScore(int level, int comboCount, bool doubleTime);

// One board step added to the game. `board` is the play board as the step
// left it (a step changes no code or level): the kind score of every code
// the step counted is taken over it, and the piece score of every piece it
// removed. Its groups and removed pieces count for their trophies.
void addBoardReport(const BoardReport& report, const puzzleRankTable (&board)[kBoardCells]);

// Trophies 6 and 7: a score above their target in one game, tested on every
// game-timer tick after the score is drawn (earned without the new mark).
void checkScoreTrophies();
