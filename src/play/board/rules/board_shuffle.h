#pragma once
// A dead board rearranged: when no exchange makes a line and no bomb can be
// tapped, nothing the player does changes the board, so its pieces are
// dealt again among themselves.

#include "play/board/rules/board_geometry.h"
#include "play/board/rules/puzzle_rank_table.h"

// Moves the piece records (codes 0..6, each with its level and the rest of
// its record) to other cells so that no line of three stands and at least
// one exchange makes one; a bomb keeps its cell. Draws through drawRandom.
// Answers false, with the board unchanged, when no such arrangement is
// found (a board with so many pieces of one kind that every arrangement
// holds a line).
bool shufflePlayPieces(puzzleRankTable (&play)[kBoardCells]);

// What the check of a settled board found.
enum class DeadBoardCheck { kHasMove, kShuffled, kNoArrangement };

// A board with a bomb to tap or an exchange that makes a line stays as it
// is; a dead one is shuffled.
DeadBoardCheck shuffleIfDead(puzzleRankTable (&play)[kBoardCells]);
