/*
 * Checks the three ticks of a clear, the step-by-step refill and what the end of a cascade leaves
 * behind. Some tests start with startPuzzleCheck on a board with matches; others punch holes with
 * emptyCells and call processRefilPuzze directly. A refill step that fills the last hole also
 * deals a new feed board and evaluates the play board within the same call, so feed records must
 * be read before that step. Cells are numbered row * 7 + column on both boards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "play/board/rules/board_fixture.h"

namespace {

// No two neighbours are equal, so a test that loads this board sees only the holes or pieces it
// adds.
constexpr const char* kQuiet = "0101010 2323232 0101010 2323232 0101010 2323232";

class ClearingTest : public ::testing::Test, public BoardTest {
protected:
    std::set<int> shownFeedCells() const {
        std::set<int> shown;
        for (int f = 0; f < kBoardCells; ++f) {
            if (state.m_feedShown[f]) shown.insert(f);
        }
        return shown;
    }

    // Leaves cells as the third clearing tick does: state empty, kind untouched, view blank. The
    // fall setup must be 0, because only then does the next refill step count the holes of each
    // column.
    void emptyCells(std::initializer_list<int> cells) {
        for (int c : cells) {
            state.m_PuzzleBoard[c].m_nState = kStateEmpty;
            state.m_playView[c] = CellView{};
        }
        m_nGamePlayFlag = phase::kRefill;
        state.m_nFallSetup = 0;
    }
};

TEST_F(ClearingTest, ClearTakesThreeTicks) {
    // 4 4 4 in row 0 (a customer wants 4) and 5 5 5 down column 6 (nobody does).
    loadBoard(board, "4440101 2323232 0101015 2323235 0101015 2323232");
    board.startPuzzleCheck();
    ASSERT_EQ(m_nGamePlayFlag, phase::kClearing);

    const BoardReport counted = board.clearingTick();
    EXPECT_EQ(cellsOf(counted.counted), (std::vector<int>{0, 1, 2, 20, 27, 34}));
    EXPECT_EQ(kindsOf(counted), (std::vector<std::pair<int, int>>{{4, 3}, {5, 3}}));
    EXPECT_TRUE(counted.sounds.empty());
    EXPECT_EQ(state.m_nKindTotal[4], 3);
    EXPECT_EQ(state.m_nKindTotal[5], 3);
    // deliverClearedKinds moves each count into the report and the running total, then zeroes it,
    // so a second delivery would add nothing.
    EXPECT_EQ(state.m_nClearKindNum[4], 0);
    EXPECT_EQ(state.m_playView[0].effect, 2);

    const BoardReport pang = board.clearingTick();
    EXPECT_EQ(pang.sounds, (std::vector<int>{2}));
    EXPECT_EQ(state.m_playView[20].effect, 3);
    EXPECT_TRUE(pang.removed.empty());

    const BoardReport removed = board.clearingTick();
    EXPECT_EQ(cellsOf(removed.removed), (std::vector<int>{0, 1, 2, 20, 27, 34}));
    // The row of 4 and the column of 5 are two groups, and finishClearedCell copies that combo
    // count into the report.
    EXPECT_EQ(removed.comboCount, 2);
    EXPECT_EQ(state.m_nClearTotal, 6);
    for (int c : {0, 1, 2, 20, 27, 34}) {
        EXPECT_EQ(state.m_PuzzleBoard[c].m_nState, kStateEmpty);
        EXPECT_EQ(state.m_playView[c].effect, 0);
        EXPECT_EQ(state.m_playView[c].image, -1);
    }
    EXPECT_EQ(state.m_PuzzleBoard[3].m_nState, kStatePiece);
    EXPECT_EQ(m_nGamePlayFlag, phase::kRefill);
    EXPECT_EQ(state.m_nFallSetup, 0);
}

TEST_F(ClearingTest, FeedPiecesThatWillEnterAreUpBeforeTheFall) {
    loadBoard(board, kQuiet);
    board.porcessVisibleNonePuzzle(1, 1);
    EXPECT_TRUE(shownFeedCells().empty());
    board.porcessVisibleNonePuzzle(2, 3);
    // Three holes show one feed piece fewer, the lowest ones: rows 6 + 1 - 3 = 4 and 5, so cells
    // 30 and 37. The missing one enters with the first step.
    EXPECT_EQ(shownFeedCells(), (std::set<int>{30, 37}));
    board.porcessVisibleNonePuzzle(4, 6);
    // The call only adds cells, so 30 and 37 of column 2 stay up beside rows 1 to 5 of column 4.
    EXPECT_EQ(shownFeedCells(), (std::set<int>{30, 37, 11, 18, 25, 32, 39}));
}

TEST_F(ClearingTest, ColumnWithOneEmptyCellFillsInOneStepWithoutFeedSprites) {
    // Only the bottom feed row matters for a single hole; column 1 takes the 6 from feed cell 36,
    // and column 3's 6 never enters.
    loadBoard(board, kQuiet, "0000000 0000000 0000000 0000000 0000000 0606000");
    emptyCells({15});
    board.processRefilPuzze();
    EXPECT_TRUE(shownFeedCells().empty());
    // Column 1 was 1 3 1 3 1 3 from the top: the two above the hole fall by one.
    EXPECT_EQ(state.m_PuzzleBoard[1].m_nKind, 6);
    EXPECT_EQ(state.m_PuzzleBoard[8].m_nKind, 1);
    EXPECT_EQ(state.m_PuzzleBoard[15].m_nKind, 3);
    EXPECT_EQ(state.m_playView[1].image, 6);
    EXPECT_EQ(state.m_playView[15].image, 3);
    // The single step fills the board, so the same call goes on to evaluate it and leaves the
    // refill phase.
    EXPECT_NE(m_nGamePlayFlag, phase::kRefill);
}

TEST_F(ClearingTest, ColumnWithSixEmptyCellsFillsInSixSteps) {
    const char* feed = "4444444 5555555 6666666 4444444 5555555 6666666";
    loadBoard(board, kQuiet, feed);
    // All of column 3. Each step brings one piece into row 0 and lowers those already inside, so
    // the first to enter reaches row 5 on step six.
    emptyCells({3, 10, 17, 24, 31, 38});
    for (int step = 1; step <= 6; ++step) {
        ASSERT_EQ(m_nGamePlayFlag, phase::kRefill) << step;
        board.processRefilPuzze();
        EXPECT_EQ(board.processDownPuzzleNum(3), 6 - step);
        // The bottom play cell is empty until the last step, so no moving
        // feed piece of this column is up.
        EXPECT_TRUE(shownFeedCells().empty()) << step;
        // Columns without holes do not move.
        EXPECT_EQ(state.m_PuzzleBoard[2].m_nKind, 0);
        EXPECT_EQ(state.m_PuzzleBoard[39].m_nKind, 2);
    }
    EXPECT_EQ(m_nGamePlayFlag, phase::kPlay);
    // The feed column enters in its order: feed row r ends in play row r.
    for (int row = 0; row < kBoardRows; ++row)
        EXPECT_EQ(state.m_PuzzleBoard[cellAt(row, 3)].m_nKind, feed[row * 8] - '0');
    // A complete refill deals a new feed board.
    for (const puzzleRankTable& record : state.m_RefilBoard) EXPECT_EQ(record.m_nState, kStatePiece);
}

TEST_F(ClearingTest, FeedPiecesStillToEnterStayUpAsTheyMoveDown) {
    loadBoard(board, kQuiet, "4444444 5555555 6666666 4444444 5555555 6666666");
    // Three holes above a full bottom cell in column 2.
    emptyCells({9, 16, 23});
    board.processRefilPuzze();
    // The count is 3 on this step. Moved pieces stay up on feed row 5, as 3 > 1, and on row 4, as
    // 3 > 2, but not on row 3, as 3 > 3 fails.
    EXPECT_EQ(shownFeedCells(), (std::set<int>{30, 37}));
    board.processRefilPuzze();
    // With a count of 2 only row 5 passes, as 2 > 1; on the last step 1 > 1 fails there too.
    EXPECT_EQ(shownFeedCells(), (std::set<int>{37}));
    board.processRefilPuzze();
    EXPECT_TRUE(shownFeedCells().empty());
    // Top of column 2 was 0 2 0 2 0 2; the 0 of row 0 fell to row 3.
    EXPECT_EQ(state.m_PuzzleBoard[2].m_nKind, 4);
    EXPECT_EQ(state.m_PuzzleBoard[9].m_nKind, 5);
    EXPECT_EQ(state.m_PuzzleBoard[16].m_nKind, 6);
    EXPECT_EQ(state.m_PuzzleBoard[23].m_nKind, 0);
    EXPECT_EQ(state.m_PuzzleBoard[30].m_nKind, 0);
}

TEST_F(ClearingTest, CompleteRefillDoublesNewFeedLevelsInDoubleTime) {
    loadBoard(board, kQuiet);
    // Every kind the current mode can draw needs saved level 2 here. A record is dealt at 2 + 1 =
    // 3 and doubled to 6.
    m_savePimoLv[5] = m_savePimoLv[1] = m_savePimoLv[4] = m_savePimoLv[3] = 2;
    m_bDoubleTime = true;
    m_nGamePlayFlag = phase::kRefill;
    // The board has no holes, so this one call completes the refill at once.
    board.processRefilPuzze();
    for (const puzzleRankTable& record : state.m_RefilBoard) EXPECT_EQ(record.m_nLvNum, 6);
}

// Five groups in one evaluation, one of them an L with the value 6, on a
// board that already holds a bomb of each kind.
constexpr const char* kFiveGroups = "0001222 0343434 0434343 5553434 3434666 1117834";

TEST_F(ClearingTest, CascadeWithBigMatchAndFiveGroupsLeavesOneBombOfEachKind) {
    // Feed boards are dealt at random, so each seed gives another cascade; the expected bombs must
    // not depend on it.
    for (int seed = 1; seed <= 20; ++seed) {
        srand48(seed);
        board.resetPuzzleState();
        loadBoard(board, kFiveGroups);
        board.startPuzzleCheck();
        ASSERT_EQ(state.m_nComboCount, 5);
        ASSERT_TRUE(state.m_bBigMatch);
        const std::vector<BoardReport> reports = settle();
        ASSERT_EQ(m_nGamePlayFlag, phase::kPlay) << seed;
        // Only the last step, the end of the cascade, places bombs.
        for (std::size_t i = 0; i + 1 < reports.size(); ++i)
            EXPECT_EQ(reports[i].columnBombs + reports[i].rowBombs, 0) << seed << " step " << i;
        EXPECT_EQ(reports.back().columnBombs, 1) << seed;
        EXPECT_EQ(reports.back().rowBombs, 1) << seed;
        // One bomb was loaded and one placed. placeBomb draws again when it hits a bomb, so
        // neither the old ones nor the new column bomb can be overwritten.
        EXPECT_EQ(countCode(board, kColumnBomb), 2) << seed;
        EXPECT_EQ(countCode(board, kRowBomb), 2) << seed;
        EXPECT_EQ(state.m_PuzzleBoard[38].m_nKind, kColumnBomb);
        EXPECT_EQ(state.m_PuzzleBoard[39].m_nKind, kRowBomb);
        EXPECT_FALSE(state.m_bBigMatch);
        EXPECT_EQ(state.m_nComboCount, 0);
        EXPECT_FALSE(state.m_bComboShow);
        for (int c = 0; c < kBoardCells; ++c) {
            EXPECT_EQ(state.m_PuzzleBoard[c].m_nState, kStatePiece);
            // placeBomb writes record and view separately, so both must agree for the new bombs
            // too.
            EXPECT_EQ(state.m_playView[c].image, state.m_PuzzleBoard[c].m_nKind) << seed << " " << c;
        }
    }
}

TEST_F(ClearingTest, CascadeInBonusTimeReturnsToBonusTime) {
    loadBoard(board, "4440101 2323232 0101010 2323232 0101010 2323232", kQuiet);
    // completeRefill reads this flag when no match is left, and returns to bonus time instead of
    // play.
    m_nGameEndFlag = end_stage::kBonusTime;
    srand48(5);
    board.startPuzzleCheck();
    settle();
    EXPECT_EQ(m_nGamePlayFlag, phase::kBonusTime);
}

}  // namespace
