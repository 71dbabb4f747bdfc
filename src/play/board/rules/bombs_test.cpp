/*
 * Checks the bomb blasts tick by tick on a board of 6 rows and 7 columns, where a cell is row * 7
 * + column. Tests load a board without matches, turn chosen cells into bombs and start a blast by
 * a tap or by the bonus check. They then drive clearingTick and read marks, views, counters and
 * the chain at the ticks where blastStep changes them. A blast takes eight ticks, and the eighth
 * already starts the next bomb of the chain, so the state after ticks(8) may belong to a second
 * blast.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "play/board/rules/board_fixture.h"

namespace {

class BombsTest : public ::testing::Test, public BoardTest {
protected:
    // Changes only kind and view, so the cell keeps the state it was loaded with; finishBlast ends
    // the chain at a queued bomb whose cell is empty.
    void setCode(int cell, int code) {
        state.m_PuzzleBoard[cell].m_nKind = code;
        // As a placed bomb shows: its picture without a level number.
        state.m_playView[cell].image = code;
        state.m_playView[cell].level = false;
    }

    void tap(int cell) { board.touchBegan(cell, 0, 0); }

    // The report of the last of n ticks.
    BoardReport ticks(int n) {
        // clearingTick begins a fresh report each time, so what earlier ticks reported is lost; a
        // test that needs it must stop at that tick.
        BoardReport report;
        for (int i = 0; i < n; ++i) report = board.clearingTick();
        return report;
    }

    int usedChainSlots() const {
        int used = 0;
        while (used < kChainSlots && state.m_nBombChain[used] != -1) ++used;
        // finishBlast finds the top of the stack by the first -1, so no entry may stand behind a
        // free slot.
        for (int slot = used; slot < kChainSlots; ++slot) EXPECT_EQ(state.m_nBombChain[slot], -1);
        return used;
    }
};

// Neighbours always differ: rows alternate 0 and 1 or 2 and 3, columns 0 and 2 or 1 and 3. Nothing
// matches before a blast.
constexpr const char* kQuiet = "0101010 2323232 0101010 2323232 0101010 2323232";

TEST_F(BombsTest, ColumnBlastClearsItsColumnButARowBombThenSetsItOffThenRefillsOnce) {
    srand48(3);
    loadBoard(board, kQuiet, kQuiet);
    setCode(3, kColumnBomb);
    setCode(24, kRowBomb);
    tap(3);

    EXPECT_EQ(m_nGamePlayFlag, phase::kClearing);
    EXPECT_EQ(state.m_nColBombNum, 1);
    EXPECT_TRUE(state.m_bColBombOn);
    EXPECT_EQ(state.m_nBombCol, 3);
    // Cell 24 is missing here because a bomb in the line is queued instead of marked.
    for (int c : {3, 10, 17, 31, 38}) {
        EXPECT_EQ(state.m_nBombMark[c], kColumnBomb) << c;
        EXPECT_EQ(state.m_playView[c].image, kColumnBomb) << c;
    }
    EXPECT_EQ(state.m_nBombMark[24], 0);
    EXPECT_EQ(state.m_nBombChain[0], 24);
    EXPECT_EQ(usedChainSlots(), 1);

    ticks(1);
    EXPECT_EQ(state.m_blastImage, kColumnBomb);
    ticks(4);
    EXPECT_EQ(state.m_playView[10].image, -1);
    EXPECT_EQ(state.m_playView[10].effect, 1);
    const BoardReport counted = ticks(1);
    EXPECT_EQ(state.m_blastImage, 0);
    EXPECT_EQ(counted.sounds, (std::vector<int>{4}));
    // The pieces of the column count and may fly; the bomb itself does not.
    EXPECT_EQ(cellsOf(counted.counted), (std::vector<int>{10, 17, 31, 38}));
    // Without its two bombs column 3 holds 3, 1, 1, 3 from the top, hence two of each kind.
    EXPECT_EQ(kindsOf(counted), (std::vector<std::pair<int, int>>{{1, 2}, {3, 2}}));
    EXPECT_TRUE(counted.removed.empty());
    ticks(1);
    EXPECT_EQ(state.m_playView[10].effect, 3);
    const BoardReport removed = ticks(1);
    EXPECT_EQ(cellsOf(removed.removed), (std::vector<int>{3, 10, 17, 31, 38}));

    for (int c : {3, 10, 17, 31, 38}) EXPECT_EQ(state.m_PuzzleBoard[c].m_nState, kStateEmpty) << c;
    EXPECT_EQ(state.m_PuzzleBoard[24].m_nState, kStatePiece);
    EXPECT_EQ(state.m_nClearTotal, 5);
    EXPECT_TRUE(state.m_bColBombDone);
    EXPECT_FALSE(state.m_bColBombOn);
    // The row bomb goes off straight away, without a refill between.
    EXPECT_EQ(m_nGamePlayFlag, phase::kClearing);
    // finishBlast turns the column flag off before startBlast sets the row flag; later ticks
    // choose the blast's kind by these flags.
    EXPECT_TRUE(state.m_bRowBombOn);
    EXPECT_EQ(state.m_nRowBombNum, 1);
    EXPECT_EQ(state.m_nBombRow, 3);
    for (int c = 21; c <= 27; ++c) EXPECT_EQ(state.m_nBombMark[c], kRowBomb) << c;
    EXPECT_EQ(usedChainSlots(), 0);

    ticks(8);
    for (int c = 21; c <= 27; ++c) EXPECT_EQ(state.m_PuzzleBoard[c].m_nState, kStateEmpty) << c;
    // Five cells of the column and seven of row 3 make 12; cell 24 counts only in the second
    // blast.
    EXPECT_EQ(state.m_nClearTotal, 12);
    EXPECT_EQ(m_nGamePlayFlag, phase::kRefill);

    // One refill: the emptied column takes six steps.
    for (int step = 1; step <= 5; ++step) board.processRefilPuzze();
    EXPECT_EQ(m_nGamePlayFlag, phase::kRefill);
    EXPECT_EQ(board.processDownPuzzleNum(3), 1);
    board.processRefilPuzze();
    EXPECT_NE(m_nGamePlayFlag, phase::kRefill);
    EXPECT_EQ(state.m_nFallSetup, 6);
}

TEST_F(BombsTest, ChainedBlastPassesOverCellsAlreadyEmpty) {
    loadBoard(board, kQuiet);
    setCode(14, kRowBomb);
    setCode(18, kRowBomb);
    tap(14);
    EXPECT_EQ(state.m_nBombChain[0], 18);
    ticks(8);
    ASSERT_TRUE(state.m_bRowBombOn);
    // Cleared cells keep their kind, so only the empty state tells the second blast to skip them.
    // Without the skip, 15 to 17, 19 and 20 would be marked and counted again, giving 6 + 6 = 12
    // instead of 7.
    for (int c = 14; c <= 20; ++c) EXPECT_EQ(state.m_nBombMark[c], c == 18 ? kRowBomb : 0) << c;
    ticks(8);
    EXPECT_EQ(state.m_nClearTotal, 7);
    EXPECT_EQ(state.m_nRowBombNum, 2);
    EXPECT_EQ(m_nGamePlayFlag, phase::kRefill);
}

TEST_F(BombsTest, ColumnOfBombsClearsTheTappedOneFirstAndQueuesTheOthers) {
    loadBoard(board, kQuiet);
    const int codes[] = {kColumnBomb, kRowBomb, kColumnBomb, kRowBomb, kColumnBomb, kColumnBomb};
    for (int row = 0; row < kBoardRows; ++row) setCode(cellAt(row, 0), codes[row]);
    tap(0);
    for (int c = 0; c < kBoardCells; ++c) EXPECT_EQ(state.m_nBombMark[c], c == 0 ? kColumnBomb : 0) << c;
    EXPECT_EQ(usedChainSlots(), 5);
    ticks(8);
    EXPECT_EQ(state.m_nClearTotal, 1);

    int blasts = 1;
    for (int tick = 0; tick < 1000 && m_nGamePlayFlag == phase::kClearing; ++tick) {
        // A step of 0 is seen only between startBlast and the next tick, so this counts each
        // chained blast once. The first was counted before the loop.
        if (state.m_nClearStep == 0) ++blasts;
        board.clearingTick();
        ASSERT_LE(usedChainSlots(), kChainSlots);
    }
    // Bombs can be queued more than once, as each column blast pushes those still standing. The
    // chain ends when the entry taken names a cell already cleared.
    EXPECT_EQ(m_nGamePlayFlag, phase::kRefill);
    for (int row = 0; row < kBoardRows; ++row)
        EXPECT_EQ(state.m_PuzzleBoard[cellAt(row, 0)].m_nState, kStateEmpty);
    // Every bomb went off once: the column bombs 0, 35, 28, 14 and the row bombs 21 and 7.
    EXPECT_EQ(blasts, 6);
    EXPECT_EQ(state.m_nColBombNum, 4);
    EXPECT_EQ(state.m_nRowBombNum, 2);
    // The row bombs at 7 and 21 emptied rows 1 and 3, so column 3 lacks two pieces.
    EXPECT_EQ(board.processDownPuzzleNum(3), 2);
}

TEST_F(BombsTest, BonusCheckSetsOffTheFirstBombWithoutCountingIt) {
    loadBoard(board, kQuiet);
    m_nGamePlayFlag = phase::kBonusTime;
    EXPECT_FALSE(board.bonusPuzzleCheck());
    EXPECT_EQ(m_nGamePlayFlag, phase::kBonusTime);

    setCode(30, kColumnBomb);
    setCode(10, kRowBomb);
    // A stale mark on a cell before the first bomb: the scan resets it on its way to 10, whose row
    // is 10 / 7 = 1.
    state.m_nBombMark[5] = 7;
    EXPECT_TRUE(board.bonusPuzzleCheck());
    EXPECT_EQ(m_nGamePlayFlag, phase::kClearing);
    EXPECT_TRUE(state.m_bRowBombOn);
    EXPECT_EQ(state.m_nBombRow, 1);
    EXPECT_EQ(state.m_nBombMark[5], 0);
    EXPECT_EQ(state.m_nRowBombNum, 0);
    EXPECT_EQ(state.m_nColBombNum, 0);
}

TEST_F(BombsTest, RowBlastMarksTheWholeRowWithTheRowBombPicture) {
    loadBoard(board, kQuiet);
    setCode(36, kRowBomb);
    tap(36);
    for (int c = 35; c <= 41; ++c) {
        EXPECT_EQ(state.m_nBombMark[c], kRowBomb);
        EXPECT_EQ(state.m_playView[c].image, kRowBomb);
        EXPECT_FALSE(state.m_playView[c].level) << c;
    }
    ticks(1);
    EXPECT_EQ(state.m_blastImage, kRowBomb);
    ticks(7);
    // Only the column branch of finishBlast sets this flag.
    EXPECT_FALSE(state.m_bColBombDone);
    EXPECT_TRUE(state.m_bComboShow);
    EXPECT_EQ(m_nGamePlayFlag, phase::kRefill);
}

}  // namespace
