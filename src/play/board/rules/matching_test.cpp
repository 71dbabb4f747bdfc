/*
 * Checks line values, group registration, the test of a proposed exchange and the committed
 * exchange on small boards written as text. A board is six rows of seven digits, each digit the
 * kind of its cell, with 7 and 8 as bombs. Cells are numbered row by row from 0, so cell 9 is row
 * 1, column 2. A test loads a board, presets counters or the selection directly in the state,
 * calls the board and then reads back records, cell views and globals.
 */
#include <gtest/gtest.h>

#include "play/board/rules/board_fixture.h"

namespace {

// No line anywhere: rows alternate two patterns of four kinds.
constexpr const char* kQuiet = "0101010 2323232 0101010 2323232 0101010 2323232";

class MatchingTest : public ::testing::Test, public BoardTest {};

// One board and the value expected for one of its cells: the horizontal run plus the vertical run,
// where a run below three counts as 0.
struct LineCase {
    const char* name;
    const char* rows;
    int cell;
    int value;
};

class LineValueTest : public ::testing::TestWithParam<LineCase>, public BoardTest {};

TEST_P(LineValueTest, GivesTheLineValue) {
    const LineCase& c = GetParam();
    loadBoard(board, c.rows);
    EXPECT_EQ(board.processLinkPuzzle(c.cell), c.value);
}

// The corner of an L and the centre of a T lie on both runs and are counted in each, so five cells
// give 3 + 3 = 6. The arm at cell 14 sees just its column and gives 3. The column at cell 41
// checks that a walk stops at the last row and still counts the cells above.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineValueTest,
    ::testing::Values(
        LineCase{"RowOfThree", "4440101 2323232 0101010 2323232 0101010 2323232", 1, 3},
        LineCase{"BombNeverCompletesALine", "4474101 2323232 0101010 2323232 0101010 2323232", 1, 0},
        LineCase{"BombsInARowFormNone", "7770101 8323232 8101010 8323232 0101010 2323232", 0, 0},
        LineCase{"RowBombsInAColumnFormNone", "7770101 8323232 8101010 8323232 0101010 2323232", 7, 0},
        LineCase{"TwoOfAKindIsNoLine", "4401010 2323232 0101010 2323232 0101010 2323232", 0, 0},
        LineCase{"CornerOfAnLIsSix", "4440101 4323232 4101010 2323232 0101010 2323232", 0, 6},
        LineCase{"ArmOfAnLIsItsLine", "4440101 4323232 4101010 2323232 0101010 2323232", 14, 3},
        LineCase{"CentreOfATIsSix", "4440101 2423232 0401010 2323232 0101010 2323232", 1, 6},
        LineCase{"LineOfSix", "5444444 2323232 0101010 2323232 0101010 2323232", 3, 6},
        LineCase{"ColumnOfFourAtTheBottomEdge", "0101010 2323232 0101015 2323235 0101015 2323235", 41, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MatchingTest, LOfThreePlusThreeSetsTheCornerAndTheBigMatch) {
    loadBoard(board, "4440101 4323232 4101010 2323232 0101010 2323232");
    board.processCheckPuzzle();
    EXPECT_EQ(state.m_PuzzleBoard[0].m_nLinkNum, 6);
    EXPECT_EQ(state.m_PuzzleBoard[1].m_nLinkNum, 3);
    EXPECT_EQ(state.m_PuzzleBoard[7].m_nLinkNum, 3);
    // The flag needs a value above 5, which the corner reaches with 3 + 3 although no run here is
    // longer than three.
    EXPECT_TRUE(state.m_bBigMatch);
    for (int c : {0, 1, 2, 7, 14}) EXPECT_EQ(state.m_PuzzleBoard[c].m_nState, kStateMatched) << c;
    EXPECT_EQ(state.m_PuzzleBoard[3].m_nState, kStatePiece);
    // Cell 0 stamps all five cells as group 1. Each later cell of the L raises the count to 2,
    // finds a stamp and takes it back to 1.
    EXPECT_EQ(state.m_nComboCount, 1);
}

TEST_F(MatchingTest, LineOfSixGivesEveryCellSix) {
    loadBoard(board, "5444444 2323232 0101010 2323232 0101010 2323232");
    board.processCheckPuzzle();
    // Every cell walks right and left to both ends of the run, so its place does not matter: cell
    // 3 counts itself, three to the right and two to the left.
    for (int c = 1; c <= 6; ++c) EXPECT_EQ(state.m_PuzzleBoard[c].m_nLinkNum, 6) << c;
    EXPECT_EQ(state.m_PuzzleBoard[0].m_nLinkNum, 0);
    EXPECT_TRUE(state.m_bBigMatch);
}

TEST_F(MatchingTest, LineOfFiveIsNoBigMatch) {
    loadBoard(board, "5544444 2323232 0101010 2323232 0101010 2323232");
    board.processCheckPuzzle();
    // Five is the longest straight run that stays below the big match, as the flag is set from 6
    // on.
    EXPECT_EQ(state.m_PuzzleBoard[2].m_nLinkNum, 5);
    EXPECT_FALSE(state.m_bBigMatch);
}

TEST_F(MatchingTest, EachGroupIsRegisteredOnceByItsFirstCell) {
    // Two lines: row 0 at cells 0..2 and column 6 at cells 20, 27, 34.
    loadBoard(board, "4440101 2323232 0101015 2323235 0101015 2323232");
    const BoardReport report = board.startPuzzleCheck();
    // Cells 1 and 2 each undo their attempt at group 2, so the number is free again when cell 20,
    // the first of the column in index order, registers.
    EXPECT_EQ(state.m_nComboCount, 2);
    for (int c : {0, 1, 2}) EXPECT_EQ(state.m_PuzzleBoard[c].m_nComboNo, 1);
    for (int c : {20, 27, 34}) EXPECT_EQ(state.m_PuzzleBoard[c].m_nComboNo, 2);
    ASSERT_TRUE(state.m_ComboDisp[1].visible);
    EXPECT_EQ(state.m_ComboDisp[1].cell, 0);
    EXPECT_EQ(state.m_ComboDisp[1].number, 1);
    ASSERT_TRUE(state.m_ComboDisp[2].visible);
    EXPECT_EQ(state.m_ComboDisp[2].cell, 20);
    EXPECT_EQ(state.m_ComboDisp[2].number, 2);
    EXPECT_FALSE(state.m_ComboDisp[3].visible);
    // The report counts registrations that stood, not the undone attempts of the other four line
    // cells.
    EXPECT_EQ(report.groups, 2);
}

TEST_F(MatchingTest, ComboPopupLivesSixTicks) {
    state.m_ComboDisp[3] = {17, 3, true, 0};
    // One tick away from its end: the next call makes the timer 6 and resets the whole record,
    // cell and number included.
    state.m_ComboDisp[4] = {24, 4, true, 5};
    board.ageComboPopups();
    EXPECT_EQ(state.m_ComboDisp[3].timer, 1);
    EXPECT_FALSE(state.m_ComboDisp[4].visible) << "after its sixth tick";
    EXPECT_EQ(state.m_ComboDisp[4].number, 0);
    EXPECT_EQ(state.m_ComboDisp[4].cell, 0);
    // Four more ticks after the first bring record 3 to 5, the last value at which it is still
    // shown.
    for (int tick = 1; tick < 5; ++tick) board.ageComboPopups();
    EXPECT_TRUE(state.m_ComboDisp[3].visible);
    EXPECT_EQ(state.m_ComboDisp[3].timer, 5);
    board.ageComboPopups();
    EXPECT_FALSE(state.m_ComboDisp[3].visible);
    EXPECT_FALSE(state.m_ComboDisp[5].visible) << "a hidden record stays as it is";
}

TEST_F(MatchingTest, SingleGroupLeavesNoPopupRecord) {
    loadBoard(board, "4440101 2323232 0101010 2323232 0101010 2323232");
    board.processCheckPuzzle();
    EXPECT_EQ(state.m_nComboCount, 1);
    // Cell 0 does write record 1 when it registers, but the evaluation ends with a count of 1 and
    // then wipes all records. The count itself stays.
    for (int k = 1; k <= kComboRecords; ++k) EXPECT_FALSE(state.m_ComboDisp[k].visible) << k;
}

TEST_F(MatchingTest, ShortRunNeighboursAreStampedButNotMatched) {
    // Cell 7 below the line's first cell is reached by the down scan.
    loadBoard(board, "4440101 4323232 0101010 2323232 0101010 2323232");
    board.processCheckPuzzle();
    // The scan from cell 0 lists 0, 1, 2 and 7. The vertical run of two counts as 0 in the value,
    // yet registration stamps every listed cell.
    EXPECT_EQ(state.m_PuzzleBoard[7].m_nComboNo, 1);
    // The state follows the cell's own value, and from cell 7 neither run reaches three.
    EXPECT_EQ(state.m_PuzzleBoard[7].m_nState, kStatePiece);
}

TEST_F(MatchingTest, AnOldStampOnALineCellKeepsItsGroupFromRegistering) {
    // Cell 2 kept its number from an earlier group that did not clear it.
    loadBoard(board, "4440101 2323232 0101010 2323232 0101010 2323232");
    state.m_PuzzleBoard[2].m_nComboNo = 5;
    const BoardReport report = board.startPuzzleCheck();
    // Every scan along this line includes cell 2, so all three attempts find a stamp, put the old
    // numbers back and lower the count again.
    EXPECT_EQ(state.m_nComboCount, 0);
    // Matching depends on the line value alone, so the cells will be cleared even though no group
    // stands for them.
    for (int c : {0, 1, 2}) EXPECT_EQ(state.m_PuzzleBoard[c].m_nState, kStateMatched);
    EXPECT_EQ(state.m_PuzzleBoard[0].m_nComboNo, 0);
    EXPECT_EQ(state.m_PuzzleBoard[1].m_nComboNo, 0);
    EXPECT_EQ(state.m_PuzzleBoard[2].m_nComboNo, 5);
    EXPECT_EQ(report.groups, 0);
}

TEST_F(MatchingTest, DoubleGaugeCountsFromTheThirdRegistrationAlsoWhenUndone) {
    // Three lines of three: the third group's registration and every undone
    // registration while two or more groups stand add 3.
    loadBoard(board, "4440101 2323232 5550101 2323232 6660101 2323232");
    board.processCheckPuzzle();
    EXPECT_EQ(state.m_nComboCount, 3);
    // Cells 15 and 16 try for group 3, cell 28 becomes group 3, and cells 29 and 30 try for group
    // 4: five additions of 3.
    EXPECT_EQ(m_nDoubleComboSum, 5 * 3);
    // The five-count needs a group number above 4, and the highest one tried here is 4.
    EXPECT_EQ(state.m_nComboFiveNum, 0);
    EXPECT_FALSE(m_bDoubleTime);
}

TEST_F(MatchingTest, DoubleGaugeStartsDoubleTimeAboveNinetyNineAndStopsDuringIt) {
    loadBoard(board, "4440101 2323232 0101010 2323232 0101010 2323232");
    m_nDoubleComboSum = 97;
    // With two groups already counted, cell 0 registers as number 3, the first that feeds the
    // gauge, and 97 + 3 = 100 passes the limit of 99.
    state.m_nComboCount = 2;
    board.processCheckPuzzle();
    // Once double time runs, the other registrations add nothing; the
    // levels are doubled at once, before the clear scores them.
    EXPECT_EQ(m_nDoubleComboSum, 100);
    EXPECT_TRUE(m_bDoubleTime);
    EXPECT_EQ(ex_nDoubleTime, 10);
    EXPECT_EQ(state.m_PuzzleBoard[0].m_nLvNum, 2);
    // The feed cells are doubled along with the play cells, so pieces still waiting there carry
    // the same scale.
    EXPECT_EQ(state.m_RefilBoard[41].m_nLvNum, 2);

    loadBoard(board, "4440101 2323232 0101010 2323232 0101010 2323232");
    m_nDoubleComboSum = 0;
    m_bDoubleTime = true;
    board.processCheckPuzzle();
    EXPECT_EQ(m_nDoubleComboSum, 0);
}

TEST_F(MatchingTest, FiveCountCountsEveryCellOfEveryRegistrationAboveFourGroups) {
    loadBoard(board, "4440101 2323232 0101010 2323232 0101010 2323232");
    state.m_nComboCount = 4;
    board.processCheckPuzzle();
    EXPECT_EQ(state.m_nComboCount, 5);
    // Cells 0, 1 and 2 each register as number 5 and add the three cells of the line. The last two
    // attempts are undone, but what they added stays.
    EXPECT_EQ(state.m_nComboFiveNum, 3 * 3);
}

TEST_F(MatchingTest, GroupAboveFortyTwoIsCountedWithoutARecord) {
    loadBoard(board, "4440101 2323232 0101010 2323232 0101010 2323232");
    state.m_nComboCount = 42;
    state.m_ComboDisp[42] = {9, 42, true, 3};
    const BoardReport report = board.startPuzzleCheck();
    EXPECT_EQ(state.m_nComboCount, 43);
    // Had group 43 been written over the last record, its cell and timer would both be 0 now.
    EXPECT_EQ(state.m_ComboDisp[42].cell, 9);
    EXPECT_EQ(state.m_ComboDisp[42].timer, 3);
    EXPECT_EQ(report.groups, 1);
}

// An exchange of two cells and whether the board would hold a line after it. The order of the two
// cells must not change the answer.
struct ExchangeCase {
    const char* name;
    const char* rows;
    int select;
    int neighbour;
    bool accepted;
};

class ExchangeCheckTest : public ::testing::TestWithParam<ExchangeCase>, public BoardTest {};

TEST_P(ExchangeCheckTest, AnswersWhetherALineWouldForm) {
    const ExchangeCase& c = GetParam();
    loadBoard(board, c.rows);
    const puzzleRankTable before = state.m_PuzzleBoard[c.select];
    EXPECT_EQ(board.processOkPuzzle(c.select, c.neighbour, state.m_PuzzleBoard[c.select],
                                    state.m_PuzzleBoard[c.neighbour]),
              c.accepted);
    // The check works on a copy and scans without registering, so neither the board nor the combo
    // count may move, whatever the answer.
    EXPECT_EQ(state.m_PuzzleBoard[c.select].m_nKind, before.m_nKind);
    EXPECT_EQ(state.m_nComboCount, 0);
}

// A bomb may be one side of an accepted exchange, as long as the piece that trades places with it
// completes a line. Three bombs side by side, as in the last case after the exchange, are still no
// line.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExchangeCheckTest,
    ::testing::Values(
        ExchangeCase{"NoLineAnywhere", kQuiet, 0, 1, false},
        // Moving the 4 of cell 9 up into cell 2 completes 4 4 4 in row 0.
        ExchangeCase{"LineWithTheSelectedPiece", "4410101 2343232 0101010 2323232 0101010 2323232", 9, 2,
                     true},
        ExchangeCase{"LineWithTheNeighbourPiece", "4410101 2343232 0101010 2323232 0101010 2323232", 2, 9,
                     true},
        ExchangeCase{"PieceOntoABombCell", "4470101 2343232 0101010 2323232 0101010 2323232", 9, 2, true},
        ExchangeCase{"BombsMakeNoLine", "7707101 2323232 0101010 2323232 0101010 2323232", 3, 2, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MatchingTest, OneExchangeMakingTwoLinesRegistersGroupsOneAndTwo) {
    // Cell 10 (a 4) moves up into cell 3 (a 5): 4 4 4 in row 0 cells 1..3,
    // and the 5 comes down to complete 5 5 5 in row 1 cells 10..12.
    loadBoard(board, "0445101 2314552 0101010 2323232 0101010 2323232");
    state.m_nSelectCell = 10;
    state.m_nSelectKind = 4;
    // Without this flag the kinds would be swapped but the board not evaluated, so no line would
    // be found.
    state.m_bPuzzleSelect = true;
    state.m_nMoveTarget = 3;
    board.commitExchange();

    EXPECT_EQ(state.m_nSwapCell[0], 10);
    EXPECT_EQ(state.m_nSwapCell[1], 3);
    // The kinds are noted before the swap: index 0 is what the selected cell held and index 1 what
    // the target held, which is what taking the exchange back relies on.
    EXPECT_EQ(state.m_nSwapKind[0], 4);
    EXPECT_EQ(state.m_nSwapKind[1], 5);
    EXPECT_EQ(state.m_nComboCount, 2);
    EXPECT_TRUE(state.m_ComboDisp[1].visible);
    EXPECT_EQ(state.m_ComboDisp[1].cell, 1);
    EXPECT_TRUE(state.m_ComboDisp[2].visible);
    EXPECT_EQ(state.m_ComboDisp[2].cell, 10);
    EXPECT_EQ(m_nGamePlayFlag, phase::kClearing);
    EXPECT_EQ(state.m_nClearStep, 0);
    EXPECT_TRUE(state.m_bComboShow);
    EXPECT_FALSE(state.m_bPuzzleSelect);
    EXPECT_EQ(state.m_nSelectCell, 0);
    for (int c : {1, 2, 3, 10, 11, 12}) {
        EXPECT_EQ(state.m_PuzzleBoard[c].m_nState, kStateMatched) << c;
        EXPECT_EQ(state.m_playView[c].image, -1) << c;
        EXPECT_EQ(state.m_playView[c].effect, 1) << c;
    }
    // All cells are hidden before the evaluation, so an unmatched cell has to be shown again by
    // it.
    EXPECT_EQ(state.m_playView[0].image, 0);
}

TEST_F(MatchingTest, ExchangeMovesOnlyKindAndCoinAndKeepsTheLevelsOnTheirCells) {
    loadBoard(board, "4410101 2343232 0101010 2323232 0101010 2323232");
    // The two levels differ so that a level travelling with its piece would show up on the wrong
    // cell.
    state.m_PuzzleBoard[9].m_nLvNum = 7;
    state.m_PuzzleBoard[2].m_nLvNum = 3;
    state.m_PuzzleBoard[9].m_nAge = 11;
    state.m_nSelectCell = 9;
    state.m_bPuzzleSelect = true;
    state.m_nMoveTarget = 2;
    board.commitExchange();
    EXPECT_EQ(state.m_PuzzleBoard[2].m_nKind, 4);
    EXPECT_EQ(state.m_PuzzleBoard[2].m_nLvNum, 3);
    EXPECT_EQ(state.m_PuzzleBoard[9].m_nKind, 1);
    EXPECT_EQ(state.m_PuzzleBoard[9].m_nLvNum, 7);
    EXPECT_EQ(state.m_PuzzleBoard[9].m_nAge, 11);
}

TEST_F(MatchingTest, ExchangeLandingAfterTheGameLeftPlayChangesNothing) {
    // This exchange would complete 4 4 4 in row 0, so the phase check is the one thing that keeps
    // it from happening.
    loadBoard(board, "4410101 2343232 0101010 2323232 0101010 2323232");
    state.m_nSelectCell = 9;
    state.m_bPuzzleSelect = true;
    state.m_nMoveTarget = 2;
    m_nGamePlayFlag = phase::kEndBanner;  // time ran out during the move
    board.commitExchange();
    EXPECT_EQ(m_nGamePlayFlag, phase::kEndBanner);
    EXPECT_EQ(state.m_PuzzleBoard[2].m_nKind, 1);
    EXPECT_EQ(state.m_PuzzleBoard[9].m_nKind, 4);
    EXPECT_EQ(state.m_nComboCount, 0);
    // The selection is dropped even though the move is refused, so no stale choice is left behind.
    EXPECT_FALSE(state.m_bPuzzleSelect);
}

TEST_F(MatchingTest, ExchangeWithoutALineIsTakenBack) {
    loadBoard(board, kQuiet);
    state.m_nSelectCell = 0;
    state.m_bPuzzleSelect = true;
    state.m_nMoveTarget = 1;
    board.commitExchange();
    // The swap gives 1 0 0 1 0 1 0 in row 0, which holds no line, so both kinds are written back
    // from the swap record.
    EXPECT_EQ(state.m_PuzzleBoard[0].m_nKind, 0);
    EXPECT_EQ(state.m_PuzzleBoard[1].m_nKind, 1);
    EXPECT_EQ(m_nGamePlayFlag, phase::kPlay);
    EXPECT_FALSE(state.m_bPuzzleSelect);
    // The failed evaluation is followed by hiding the whole board, so each cell must get back its
    // image and its level number.
    for (int c = 0; c < kBoardCells; ++c) {
        EXPECT_EQ(state.m_playView[c].image, state.m_PuzzleBoard[c].m_nKind) << c;
        EXPECT_TRUE(state.m_playView[c].level) << c;
    }
}

TEST_F(MatchingTest, StartCheckWithoutLinesOnlyClearsTheSelection) {
    loadBoard(board, kQuiet);
    state.m_nSelectCell = 5;
    state.m_bPuzzleSelect = true;
    board.startPuzzleCheck();
    EXPECT_EQ(m_nGamePlayFlag, phase::kPlay);
    // The evaluation clears the selection before it looks for matched cells, so this happens with
    // or without a line.
    EXPECT_FALSE(state.m_bPuzzleSelect);
    EXPECT_FALSE(state.m_bComboShow);
}

TEST_F(MatchingTest, StartCheckWithALineBeginsTheClear) {
    loadBoard(board, "4440101 2323232 0101010 2323232 0101010 2323232");
    board.startPuzzleCheck();
    // This path needs no selection and no swap: one matched cell is enough to leave play for the
    // clear.
    EXPECT_EQ(m_nGamePlayFlag, phase::kClearing);
    EXPECT_TRUE(state.m_bComboShow);
    EXPECT_EQ(state.m_playView[0].effect, 1);
}

}  // namespace
