/*
 * Checks the stored tables without playing a game. layoutOf copies one dealt board out of
 * m_nDefaultPimoSet so that it compares as a value, and hasLineOfThree runs the line scan over
 * such a copy. The tests hold the layouts against the kinds of their mode and against each other,
 * and the touch areas against the cell pitch.
 */
#include "play/board/rules/board_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "play/board/rules/line_scan.h"

namespace {

using Layout = std::array<int, kBoardCells>;

Layout layoutOf(int mode, int layout) {
    Layout cells;
    std::copy(std::begin(m_nDefaultPimoSet[mode][layout]), std::end(m_nDefaultPimoSet[mode][layout]),
              cells.begin());
    return cells;
}

bool hasLineOfThree(const Layout& cells) {
    puzzleRankTable board[kBoardCells];
    // Only the kind is filled in from the layout; the scan then starts once from each cell and the
    // first line found ends it.
    for (int c = 0; c < kBoardCells; ++c) board[c].m_nKind = cells[c];
    for (int c = 0; c < kBoardCells; ++c) {
        if (scanLines(board, c).value() > 0) return true;
    }
    return false;
}

TEST(BoardTablesTest, EveryLayoutUsesOnlyItsModesKindsAndHoldsNoLine) {
    for (int mode = 0; mode < 5; ++mode) {
        const int* kinds = m_nPimoSetting[mode];
        // The range stops after the kinds in use, so the -1 that pads a shorter row does not count
        // as an allowed kind.
        const int* kindsEnd = kinds + m_nPimoSettingNum[mode];
        for (int layout = 0; layout < 10; ++layout) {
            const Layout cells = layoutOf(mode, layout);
            for (int c = 0; c < kBoardCells; ++c) {
                EXPECT_NE(std::find(kinds, kindsEnd, cells[c]), kindsEnd)
                    << "mode " << mode << " layout " << layout << " cell " << c;
            }
            EXPECT_FALSE(hasLineOfThree(cells)) << "mode " << mode << " layout " << layout;
        }
    }
}

TEST(BoardTablesTest, RankingModePlaysTheLayoutsOfModeThree) {
    for (int layout = 0; layout < 10; ++layout) EXPECT_EQ(layoutOf(4, layout), layoutOf(3, layout));
}

TEST(BoardTablesTest, LayoutZeroIsOnePatternInEachModesKinds) {
    const Layout first = {5, 5, 1, 1, 4, 5, 5, 1, 3, 5, 3, 4, 1, 1, 4, 4, 5, 5, 3, 3, 4,
                          3, 1, 4, 1, 5, 4, 1, 5, 3, 4, 1, 3, 5, 3, 1, 3, 5, 3, 4, 5, 4};
    EXPECT_EQ(layoutOf(0, 0), first);
    const Layout mode1 = layoutOf(1, 0);
    // Beside 5 5 1 1 4 5 5 of mode 0 this shows the renaming: 5 becomes 2, 1 becomes 0 and 4 stays
    // 4.
    EXPECT_EQ((std::array<int, 7>{mode1[0], mode1[1], mode1[2], mode1[3], mode1[4], mode1[5], mode1[6]}),
              (std::array<int, 7>{2, 2, 0, 0, 4, 2, 2}));
    // Two cells hold the same kind in mode 0 exactly when they do in each mode.
    for (int mode = 1; mode < 5; ++mode) {
        const Layout cells = layoutOf(mode, 0);
        for (int a = 0; a < kBoardCells; ++a) {
            for (int b = a + 1; b < kBoardCells; ++b) {
                EXPECT_EQ(cells[a] == cells[b], first[a] == first[b])
                    << "mode " << mode << " cells " << a << ", " << b;
            }
        }
    }
}

TEST(BoardTablesTest, HitAreasTileTheBoard) {
    EXPECT_EQ(m_TouchPuzzleX[0] + 7 * kCellPitch, 475);
    for (int col = 1; col < kBoardCols; ++col)
        EXPECT_EQ(m_TouchPuzzleX[col] - m_TouchPuzzleX[col - 1], kCellPitch);
    // Row 0 is the top row and y grows upwards, so the heights fall as the row number rises and
    // the difference is taken the other way round.
    for (int row = 1; row < kBoardRows; ++row)
        EXPECT_EQ(m_TouchPuzzleY[row - 1] - m_TouchPuzzleY[row], kCellPitch);
}

}  // namespace
