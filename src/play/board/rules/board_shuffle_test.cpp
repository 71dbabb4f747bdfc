#include "play/board/rules/board_shuffle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <tuple>
#include <vector>

#include "play/board/rules/board_fixture.h"
#include "play/board/rules/line_scan.h"
#include "play/board/rules/move_search.h"

namespace {

using Piece = std::tuple<int, int, int>;  // code, level, age

std::vector<Piece> piecesOf(const puzzleRankTable (&play)[kBoardCells]) {
    std::vector<Piece> pieces;
    for (const puzzleRankTable& r : play) pieces.emplace_back(r.m_nKind, r.m_nLvNum, r.m_nAge);
    std::sort(pieces.begin(), pieces.end());
    return pieces;
}

bool anyLine(const puzzleRankTable (&play)[kBoardCells]) {
    for (int c = 0; c < kBoardCells; ++c) {
        if (scanLines(play, c).value() > 0) return true;
    }
    return false;
}

// Boards of the mode's four or five kinds with levels and ages of their
// own, some with a bomb: a shuffle keeps every record, leaves no line and
// has a move; bombs keep their cells.
TEST(BoardShuffle, KeepsThePiecesLeavesNoLineAndHasAMove) {
    initZumpel();
    srand48(99);
    std::mt19937 random(5);
    int moved = 0;
    for (int round = 0; round < 400; ++round) {
        puzzleRankTable play[kBoardCells];
        const int kinds = 4 + round % 2;
        for (int c = 0; c < kBoardCells; ++c) {
            play[c].m_nKind = static_cast<int>(random() % kinds) + 2;
            play[c].m_nState = kStatePiece;
            play[c].m_nLvNum = 1 + static_cast<int>(random() % 3);
            play[c].m_nAge = c;
        }
        if (round % 5 == 0) play[random() % kBoardCells].m_nKind = kColumnBomb;
        puzzleRankTable before[kBoardCells];
        std::copy(std::begin(play), std::end(play), std::begin(before));

        ASSERT_TRUE(shufflePlayPieces(play)) << "round " << round;
        EXPECT_EQ(piecesOf(play), piecesOf(before)) << "round " << round;
        EXPECT_FALSE(anyLine(play)) << "round " << round;
        EXPECT_TRUE(findExchange(play)) << "round " << round;
        for (int c = 0; c < kBoardCells; ++c) {
            if (isBomb(before[c].m_nKind)) {
                EXPECT_EQ(play[c].m_nKind, before[c].m_nKind);
            }
            moved += play[c].m_nAge != c ? 1 : 0;
        }
    }
    EXPECT_GT(moved, 400 * 30);
}

// The dead board of the move search's table, shuffled, plays again.
TEST(BoardShuffle, ADeadBoardGetsAMove) {
    BoardTest test;
    srand48(1);
    loadBoard(test.board, "0123456 1234560 2345601 3456012 4560123 5601234");
    ASSERT_TRUE(boardIsDead(test.state.m_PuzzleBoard));
    ASSERT_TRUE(shufflePlayPieces(test.state.m_PuzzleBoard));
    EXPECT_FALSE(boardIsDead(test.state.m_PuzzleBoard));
    EXPECT_FALSE(anyLine(test.state.m_PuzzleBoard));
}

// Thirty pieces of one kind cannot stand without a line (a column holds at
// most four of a kind without one, seven columns 28): the board is left as
// it was.
TEST(BoardShuffle, ABoardWithoutAnArrangementStaysAsItWas) {
    initZumpel();
    srand48(3);
    puzzleRankTable play[kBoardCells];
    for (int c = 0; c < kBoardCells; ++c) {
        play[c].m_nKind = c < 30 ? 4 : c % 3;
        play[c].m_nState = kStatePiece;
        play[c].m_nAge = c;
    }
    puzzleRankTable before[kBoardCells];
    std::copy(std::begin(play), std::end(play), std::begin(before));
    EXPECT_FALSE(shufflePlayPieces(play));
    for (int c = 0; c < kBoardCells; ++c) {
        EXPECT_EQ(play[c].m_nKind, before[c].m_nKind);
        EXPECT_EQ(play[c].m_nAge, c);
    }
}

}  // namespace
