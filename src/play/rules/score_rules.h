#pragma once
// How a clear adds to the game's score m_nNowScore, and the trophies the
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

// Points of one board step: the kind score of every code it counted, over
// the play records as the step left them (a step changes no code or level),
// and the piece score of every piece it removed.
int reportPoints(const BoardReport& report, const puzzleRankTable (&board)[kBoardCells], bool doubleTime);

// Trophies 6 and 7: a score above their target in one game, tested on every
// game-timer tick after the score is drawn (earned without the new mark).
void checkScoreTrophies();
