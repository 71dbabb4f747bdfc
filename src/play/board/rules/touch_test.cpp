/*
 * Checks how a finger's position and movement turn into a cell, a direction and finally a move on
 * the board. The first two suites feed edge values to the free functions dragDirection and
 * puzzleCellAt. TouchTest then loads a board with a known move and drives the touch calls on it,
 * reading the outcome from the returned proposal, the board's state and the phase global
 * m_nGamePlayFlag. The order of calls matters: a touch selects and arms, one long enough drag uses
 * it up, and an accepted move blocks new touches until commitExchange.
 */
#include <gtest/gtest.h>

#include "play/board/rules/board_fixture.h"

namespace {

// One drag given as an offset from its starting point; dy grows upwards, so a positive dy is a
// drag up.
struct DragCase {
    const char* name;
    float dx;
    float dy;
    DragDirection direction;
};

class DragDirectionTest : public ::testing::TestWithParam<DragCase> {};

TEST_P(DragDirectionTest, DecidesUpDownRightLeftInThatOrder) {
    const DragCase& c = GetParam();
    EXPECT_EQ(dragDirection(100, 200, 100 + c.dx, 200 + c.dy), c.direction);
}

// An offset must exceed 8 to count, so exactly 8 decides nothing. Vertical is decided before
// horizontal whatever the sizes: (30, -9) is down although it goes further sideways, while (20,
// -5) is right because 5 is too short to count as down.
INSTANTIATE_TEST_SUITE_P(Cases, DragDirectionTest,
                         ::testing::Values(DragCase{"DiagonalIsUp", 9, 9, DragDirection::kUp},
                                           DragCase{"MostlySidewaysIsRight", 20, -5, DragDirection::kRight},
                                           DragCase{"ExactlyEightRight", 8, 0, DragDirection::kNone},
                                           DragCase{"ExactlyEightUp", 0, 8, DragDirection::kNone},
                                           DragCase{"ExactlyEightBothNegative", -8, -8, DragDirection::kNone},
                                           DragCase{"Down", 0, -9, DragDirection::kDown},
                                           DragCase{"DownBeatsRight", 30, -9, DragDirection::kDown},
                                           DragCase{"Left", -9, 0, DragDirection::kLeft}),
                         [](const auto& info) { return std::string(info.param.name); });

struct HitCase {
    const char* name;
    float x;
    float y;
    int cell;
};

class HitAreaTest : public ::testing::TestWithParam<HitCase> {};

TEST_P(HitAreaTest, FindsTheCell) {
    const HitCase& c = GetParam();
    EXPECT_EQ(puzzleCellAt(c.x, c.y), c.cell);
}

// Cells are 67 points square and touch each other. Columns span x from 6 to 6 + 7 * 67 = 475 and
// rows span y from 36 to 36 + 6 * 67 = 438, with row 0 at the top. The left and bottom edges
// belong to a cell, the right and top edges do not, so x = 73 is already column 1 and y = 371 is
// still row 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, HitAreaTest,
    ::testing::Values(HitCase{"TopLeftCorner", 6, 437.9f, 0}, HitCase{"TopLeftLowEdge", 72.9f, 371, 0},
                      HitCase{"LeftOfTheBoard", 5.9f, 400, -1}, HitCase{"AboveTheBoard", 40, 438, -1},
                      HitCase{"NextColumn", 73, 400, 1}, HitCase{"NextRow", 40, 370.9f, 7},
                      HitCase{"BottomRight", 474.9f, 36, 41}, HitCase{"RightOfTheBoard", 475, 36, -1},
                      HitCase{"BelowTheBoard", 100, 35.9f, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HitAreaTest, EveryCellCentreHitsItsCell) {
    for (int c = 0; c < kBoardCells; ++c) EXPECT_EQ(puzzleCellAt(cellCentreX(c), cellCentreY(c)), c);
}

// Moving cell 9 (a 4) up into cell 2 makes 4 4 4 in row 0.
constexpr const char* kOneMove = "4410101 2343232 0101010 2323232 0101010 2323232";

class TouchTest : public ::testing::Test, public BoardTest {
protected:
    void SetUp() override { loadBoard(board, kOneMove); }

    void touchCell(int cell) { board.touchBegan(cell, cellCentreX(cell), cellCentreY(cell)); }

    // The offset is taken from the cell's centre, where touchCell puts the finger down, so dx and
    // dy are the whole distance dragged.
    MoveProposal drag(int cell, float dx, float dy) {
        return board.touchMoved(cellCentreX(cell) + dx, cellCentreY(cell) + dy);
    }
};

TEST_F(TouchTest, TouchSelectsAndOneDragMakesOneMove) {
    touchCell(9);
    EXPECT_EQ(state.m_nSelectCell, 9);
    EXPECT_EQ(state.m_nSelectKind, 4);
    EXPECT_TRUE(state.m_bPuzzleSelect);
    EXPECT_TRUE(state.m_bTouchOn);

    // A drag of 8 is too short and leaves the touch armed, so the next call with 9 can still make
    // the move.
    EXPECT_EQ(drag(9, 0, 8).result, MoveProposal::Result::kNone);
    const MoveProposal move = drag(9, 0, 9);
    EXPECT_EQ(move.result, MoveProposal::Result::kAccepted);
    EXPECT_EQ(move.cell, 9);
    // One row is 7 cells, so up from 9 is 9 - 7 = 2.
    EXPECT_EQ(move.neighbour, 2);
    EXPECT_EQ(move.dx, 0);
    EXPECT_EQ(move.dy, 80);
    EXPECT_EQ(state.m_nMoveTarget, 2);
    EXPECT_FALSE(state.m_bTouchOn);
    // The accepted move has disarmed the touch, so dragging on with the same finger cannot make a
    // second move.
    EXPECT_EQ(drag(9, 0, 30).result, MoveProposal::Result::kNone);
}

TEST_F(TouchTest, TouchDuringTheExchangeSelectsNothingUntilTheCommit) {
    touchCell(9);
    ASSERT_EQ(drag(9, 0, 9).result, MoveProposal::Result::kAccepted);
    ASSERT_TRUE(board.exchangePending());

    touchCell(20);
    // A bomb is the stronger check, since touching one would normally set it off at once and raise
    // m_nColBombNum.
    state.m_PuzzleBoard[30].m_nKind = kColumnBomb;
    touchCell(30);
    EXPECT_EQ(state.m_nSelectCell, 9);
    EXPECT_FALSE(state.m_bTouchOn);
    EXPECT_EQ(state.m_nColBombNum, 0);
    EXPECT_EQ(drag(20, 20, 0).result, MoveProposal::Result::kNone);

    // The swap reaches the records only here: the 4 lands in cell 2, completes 4 4 4 in row 0 and
    // starts the clearing phase.
    board.commitExchange();
    EXPECT_FALSE(board.exchangePending());
    EXPECT_EQ(state.m_PuzzleBoard[2].m_nKind, 4);
    EXPECT_EQ(m_nGamePlayFlag, phase::kClearing);
}

TEST_F(TouchTest, RefusedMoveChangesNothingAndKeepsTheSelection) {
    touchCell(9);
    // Swapping 9 and 10 would turn row 1 into 2 3 3 4 2 3 2, which has no line of three, and
    // columns 2 and 3 gain none either, so the move is refused.
    const MoveProposal move = drag(9, 20, -5);
    EXPECT_EQ(move.result, MoveProposal::Result::kRefused);
    EXPECT_EQ(move.neighbour, 10);
    EXPECT_EQ(move.dx, 80);
    EXPECT_EQ(move.dy, 0);
    EXPECT_EQ(state.m_PuzzleBoard[9].m_nKind, 4);
    EXPECT_EQ(state.m_PuzzleBoard[10].m_nKind, 3);
    EXPECT_TRUE(state.m_bPuzzleSelect);
    EXPECT_FALSE(board.exchangePending());
    EXPECT_EQ(m_nGamePlayFlag, phase::kPlay);
}

TEST_F(TouchTest, TopLeftPieceBumpsAtTheEdge) {
    for (const auto& [dx, dy] : {std::pair{0.0f, 9.0f}, std::pair{-9.0f, 0.0f}}) {
        // Touching again on each pass gives every drag a freshly begun touch, whatever the one
        // before left behind.
        touchCell(0);
        const MoveProposal move = drag(0, dx, dy);
        EXPECT_EQ(move.result, MoveProposal::Result::kBump);
        EXPECT_EQ(move.neighbour, -1);
        EXPECT_EQ(state.m_PuzzleBoard[0].m_nKind, 4);
        EXPECT_TRUE(state.m_bPuzzleSelect);
        EXPECT_FALSE(board.exchangePending());
    }
    EXPECT_EQ(moveVectorX(DragDirection::kLeft), -80);
    // Cell 41 is the last column of the last row, so it has no neighbour below or to the right; 35
    // starts the last row and has 28 above it.
    EXPECT_EQ(dragNeighbour(41, DragDirection::kDown), -1);
    EXPECT_EQ(dragNeighbour(41, DragDirection::kRight), -1);
    EXPECT_EQ(dragNeighbour(35, DragDirection::kUp), 28);
}

TEST_F(TouchTest, TouchOnABombSetsItOffAndDraggingDoesNothingMore) {
    state.m_PuzzleBoard[30].m_nKind = kColumnBomb;
    // Leftovers of an earlier chain are planted here to show that a tapped bomb starts with an
    // empty chain and cleared marks.
    state.m_nBombChain[0] = 12;
    state.m_nBombMark[12] = 8;
    touchCell(30);
    EXPECT_EQ(m_nGamePlayFlag, phase::kClearing);
    EXPECT_TRUE(state.m_bColBombOn);
    EXPECT_EQ(state.m_nColBombNum, 1);
    EXPECT_EQ(state.m_nBombChain[0], -1);
    EXPECT_EQ(state.m_nBombMark[12], 0);
    // The touch stays armed although no piece is selected, so the drag below must be turned down
    // for lack of a selection or because the phase has changed.
    EXPECT_TRUE(state.m_bTouchOn);
    EXPECT_FALSE(state.m_bPuzzleSelect);
    EXPECT_EQ(drag(30, 0, 20).result, MoveProposal::Result::kNone);
}

TEST_F(TouchTest, TouchesOutsideThePlayPhaseAreIgnoredButTheEndAlwaysDisarms) {
    for (int other : {phase::kOver, phase::kClearing, phase::kRefill, phase::kReadyBanner, phase::kCountdown,
                      phase::kPaused}) {
        m_nGamePlayFlag = other;
        touchCell(9);
        EXPECT_FALSE(state.m_bPuzzleSelect) << other;
        EXPECT_FALSE(state.m_bTouchOn) << other;
    }
    m_nGamePlayFlag = phase::kPlay;
    touchCell(9);
    // The phase can change while the finger is down, so lifting it has to disarm the touch in any
    // phase; otherwise it would still be armed when play resumes.
    m_nGamePlayFlag = phase::kRefill;
    board.touchEnded();
    EXPECT_FALSE(state.m_bTouchOn);
}

}  // namespace
