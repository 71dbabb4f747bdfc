/*
 * Checks the deal, the reset before a game and the ageing of pieces. The deal tests depend on the
 * shared lrand48 sequence: after the same srand48 seed, the same draws in the same order must give
 * the same boards. A draw added, dropped or moved in dealPuzzleBoards therefore breaks them.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "play/board/rules/board_fixture.h"
#include "play/board/rules/board_tables.h"

namespace {

class DealingTest : public ::testing::Test, public BoardTest {};

TEST_F(DealingTest, SameSeedDealsTheSameBoards) {
    for (int mode = 0; mode < 5; ++mode) {
        m_nSelectMission = mode;
        srand48(1234 + mode);
        board.dealPuzzleBoards();
        PuzzleBoard again;
        // Both boards draw from one global generator, so it must be seeded again before the second
        // deal.
        srand48(1234 + mode);
        again.dealPuzzleBoards();
        for (int c = 0; c < kBoardCells; ++c) {
            EXPECT_EQ(state.m_PuzzleBoard[c].m_nKind, again.records()[c].m_nKind);
            EXPECT_EQ(state.m_PuzzleBoard[c].m_nAge, again.records()[c].m_nAge);
            EXPECT_EQ(state.m_RefilBoard[c].m_nKind, again.feed()[c].m_nKind);
            EXPECT_EQ(state.m_RefilBoard[c].m_nAge, again.feed()[c].m_nAge);
        }
    }
}

TEST_F(DealingTest, DrawsLayoutThenPlayAgeFeedCodeFeedAgePerCell) {
    m_nSelectMission = 2;
    m_savePimoLv[0] = 3;
    m_savePimoLv[6] = 1;
    srand48(99);
    board.dealPuzzleBoards();

    // Replays the deal by hand: one draw for the layout, then three per cell. Each lrand48 below
    // must run exactly once and in this order, or all later cells disagree.
    srand48(99);
    const int layout = static_cast<int>(lrand48() % 10);
    for (int c = 0; c < kBoardCells; ++c) {
        const puzzleRankTable& play = state.m_PuzzleBoard[c];
        const int code = m_nDefaultPimoSet[2][layout][c];
        EXPECT_EQ(play.m_nKind, code);
        EXPECT_EQ(play.m_nState, kStatePiece);
        EXPECT_EQ(play.m_nAge, lrand48() % 50);
        EXPECT_EQ(play.m_nLvNum, m_savePimoLv[code] + 1);
        EXPECT_EQ(play.m_nComboNo, 0);

        const puzzleRankTable& feed = state.m_RefilBoard[c];
        // Mode 2 is expected to draw from five kinds.
        const int feedCode = m_nPimoSetting[2][lrand48() % 5];
        EXPECT_EQ(feed.m_nKind, feedCode);
        EXPECT_EQ(feed.m_nAge, lrand48() % 50);
        EXPECT_EQ(feed.m_nLvNum, m_savePimoLv[feedCode] + 1);
        EXPECT_EQ(feed.m_nState, kStatePiece);
    }
}

TEST_F(DealingTest, GameSetupEmptiesTheChainAndResetsThePopups) {
    // Leftovers of an earlier game, in fields that the reset or the deal must clear.
    state.m_nBombChain[0] = 5;
    state.m_nBombMark[3] = 7;
    state.m_nKindTotal[2] = 9;
    state.m_bColBombDone = true;
    board.resetPuzzleState();
    board.dealPuzzleBoards();
    for (int slot : state.m_nBombChain) EXPECT_EQ(slot, -1);
    EXPECT_EQ(state.m_nBombMark[3], 0);
    EXPECT_EQ(state.m_nKindTotal[2], 0);
    EXPECT_FALSE(state.m_bColBombDone);
    EXPECT_EQ(state.m_ComboDisp[1].cell, -1);
    EXPECT_EQ(state.m_ComboDisp[42].number, -1);
}

TEST_F(DealingTest, AgesAdvanceAndWrapAboveTheLimit) {
    loadBoard(board, "0101010 2323232 0101010 2323232 0101010 2323232");
    // The three cases around the limit: 9999 is not above it and still grows, 10000 is and wraps
    // to 0, and 4 simply becomes 5.
    state.m_PuzzleBoard[0].m_nAge = 9999;
    state.m_PuzzleBoard[1].m_nAge = 10000;
    state.m_PuzzleBoard[2].m_nAge = 4;
    board.advanceAges();
    EXPECT_EQ(state.m_PuzzleBoard[0].m_nAge, 10000);
    EXPECT_EQ(state.m_PuzzleBoard[1].m_nAge, 0);
    EXPECT_EQ(state.m_PuzzleBoard[2].m_nAge, 5);
}

}  // namespace
