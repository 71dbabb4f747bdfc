// Touch rules of the board: hit areas, drag directions, selection and the
// proposal of an exchange.

#include "play/board/rules/board_touch.h"

#include "play/board/rules/board_tables.h"
#include "play/board/rules/puzzle_board.h"
#include "state/game_ids.h"
#include "state/globals.h"

namespace {

// A row's hit area reaches this far below and above its reference height.
constexpr int kRowBelow = 36;
// Together with the reach below this makes 67, one cell pitch.
constexpr int kRowAbove = 31;

}  // namespace

// Both ranges include their lower edge and exclude the upper one, so a point on the border of two
// adjoining areas belongs to one cell. The X table holds left edges, while a Y entry lies inside
// its row's area.
int puzzleCellAt(float x, float y) {
    for (int row = 0; row < kBoardRows; ++row) {
        if (y < m_TouchPuzzleY[row] - kRowBelow || y >= m_TouchPuzzleY[row] + kRowAbove) continue;
        for (int col = 0; col < kBoardCols; ++col) {
            if (x >= m_TouchPuzzleX[col] && x < m_TouchPuzzleX[col] + kCellPitch) return cellAt(row, col);
        }
    }
    return -1;
}

// The vertical tests come first, so a drag of 50 to the right and 9 up counts as up. A distance of
// exactly 8 is still no drag.
DragDirection dragDirection(float startX, float startY, float x, float y) {
    if (y > startY + kDragThreshold) return DragDirection::kUp;
    if (y < startY - kDragThreshold) return DragDirection::kDown;
    if (x > startX + kDragThreshold) return DragDirection::kRight;
    if (x < startX - kDragThreshold) return DragDirection::kLeft;
    return DragDirection::kNone;
}

// Rows count downwards while y grows upwards, so up subtracts a row: cell 8 leads to cell 1. The
// column checks keep a drag from wrapping, as cell 6 plus 1 would be the first cell of the next
// row.
int dragNeighbour(int cell, DragDirection direction) {
    switch (direction) {
        case DragDirection::kUp:
            return cellRow(cell) == 0 ? -1 : cell - kBoardCols;
        case DragDirection::kDown:
            return cellRow(cell) == kBoardRows - 1 ? -1 : cell + kBoardCols;
        case DragDirection::kRight:
            return cellCol(cell) == kBoardCols - 1 ? -1 : cell + 1;
        case DragDirection::kLeft:
            return cellCol(cell) == 0 ? -1 : cell - 1;
        case DragDirection::kNone:
            break;
    }
    return -1;
}

int moveVectorX(DragDirection direction) {
    if (direction == DragDirection::kRight) return kMoveDistance;
    if (direction == DragDirection::kLeft) return -kMoveDistance;
    return 0;
}

int moveVectorY(DragDirection direction) {
    if (direction == DragDirection::kUp) return kMoveDistance;
    if (direction == DragDirection::kDown) return -kMoveDistance;
    return 0;
}

void PuzzleBoard::touchBegan(int cell, float x, float y) {
    // While an accepted exchange waits for its commit, a new touch would
    // change the cells it is about to exchange: it selects nothing.
    if (m_nGamePlayFlag != phase::kPlay || cell < 0 || m_exchangePending) return;
    m_state.m_nSelectCell = cell;
    // The chain and the marks are cleared before a blast can start, so nothing from an earlier one
    // is left in them.
    emptyBombChain();
    for (int& mark : m_state.m_nBombMark) mark = 0;
    const int code = m_state.m_PuzzleBoard[cell].m_nKind;
    if (isBomb(code)) {
        startBlast(cell, BlastCaller::kTap);
    } else {
        m_state.m_fTouchStartX = x;
        m_state.m_fTouchStartY = y;
        m_state.m_nSelectKind = code;
        m_state.m_bPuzzleSelect = true;
    }
    m_state.m_bTouchOn = true;
}

// Gives at most one decided proposal per touch. Moves below the threshold leave the touch on and
// are measured from the same start point; the first one past it turns the touch off, whatever the
// result.
MoveProposal PuzzleBoard::touchMoved(float x, float y) {
    MoveProposal proposal;
    if (m_nGamePlayFlag != phase::kPlay || !m_state.m_bTouchOn) return proposal;
    const DragDirection direction = dragDirection(m_state.m_fTouchStartX, m_state.m_fTouchStartY, x, y);
    if (direction == DragDirection::kNone) return proposal;

    m_state.m_bTouchOn = false;
    proposal.cell = m_state.m_nSelectCell;
    proposal.neighbour = dragNeighbour(m_state.m_nSelectCell, direction);
    proposal.dx = moveVectorX(direction);
    proposal.dy = moveVectorY(direction);
    // Must come before the exchange test, which would otherwise index the board with -1.
    if (proposal.neighbour < 0) {
        proposal.result = MoveProposal::Result::kBump;
        return proposal;
    }
    if (!processOkPuzzle(m_state.m_nSelectCell, proposal.neighbour,
                         m_state.m_PuzzleBoard[m_state.m_nSelectCell],
                         m_state.m_PuzzleBoard[proposal.neighbour])) {
        proposal.result = MoveProposal::Result::kRefused;
        return proposal;
    }
    // No piece moves yet: the target is stored and the pending flag blocks new selections until
    // the commit.
    m_state.m_nMoveTarget = proposal.neighbour;
    m_exchangePending = true;
    proposal.result = MoveProposal::Result::kAccepted;
    return proposal;
}

// Leaves a pending exchange in place, so lifting the finger does not cancel an accepted move.
void PuzzleBoard::touchEnded() { m_state.m_bTouchOn = false; }
