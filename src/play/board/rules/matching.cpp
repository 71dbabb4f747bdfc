// Line values, group registration and the evaluations of the board.

#include <algorithm>
#include <iterator>
#include <utility>

#include "play/board/rules/double_time.h"
#include "play/board/rules/line_scan.h"
#include "play/board/rules/puzzle_board.h"
#include "state/game_ids.h"
#include "state/globals.h"

int PuzzleBoard::processLinkPuzzle(int cell) {
    const LineScan scan = scanLines(m_state.m_PuzzleBoard, cell);
    const int value = scan.value();
    if (value >= 3) registerGroup(cell, scan.cells, scan.count);
    return value;
}

// A group is registered by the first of its cells that is evaluated; its
// other cells find it claimed and undo, but the gauge and the five-count
// they added stay.
void PuzzleBoard::registerGroup(int cell, const int* cells, int count) {
    m_state.m_nComboCount += 1;
    if (!m_bDoubleTime && m_state.m_nComboCount > 2) {
        m_nDoubleComboSum += kDoubleGaugeStep;
        if (m_nDoubleComboSum > kDoubleGaugeFull) startDoubleTime();
    }

    int before[LineScan::kMaxCells];
    bool claimed = false;
    for (int i = 0; i < count; ++i) {
        puzzleRankTable& record = m_state.m_PuzzleBoard[cells[i]];
        before[i] = record.m_nComboNo;
        if (record.m_nComboNo != 0) {
            claimed = true;
        } else {
            record.m_nComboNo = m_state.m_nComboCount;
        }
        if (m_state.m_nComboCount > 4) m_state.m_nComboFiveNum += 1;
    }

    if (claimed) {
        for (int i = 0; i < count; ++i) m_state.m_PuzzleBoard[cells[i]].m_nComboNo = before[i];
        m_state.m_nComboCount -= 1;
        return;
    }

    // Groups past the last record are counted but get no popup.
    if (m_state.m_nComboCount <= kComboRecords)
        m_state.m_ComboDisp[m_state.m_nComboCount] = {cell, m_state.m_nComboCount, true, 0};
    m_report.groups += 1;
}

void PuzzleBoard::processCheckPuzzle() {
    for (int c = 0; c < kBoardCells; ++c) {
        const int value = processLinkPuzzle(c);
        m_state.m_PuzzleBoard[c].m_nLinkNum = value;
        if (value > 2) m_state.m_PuzzleBoard[c].m_nState = kStateMatched;
        if (value > 5) m_state.m_bBigMatch = true;
    }
    // A move that makes a single group shows no popup.
    if (m_state.m_nComboCount <= 1) clearComboPopups();
}

bool PuzzleBoard::processOkPuzzle(int selectCell, int neighbourCell, puzzleRankTable selectRecord,
                                  puzzleRankTable neighbourRecord) const {
    puzzleRankTable copy[kBoardCells];
    for (int c = 0; c < kBoardCells; ++c) copy[c] = m_state.m_PuzzleBoard[c];
    copy[selectCell] = neighbourRecord;
    copy[neighbourCell] = selectRecord;
    for (int p = 0; p < kBoardCells; ++p) {
        if (scanLines(copy, p).value() > 2) return true;
    }
    return false;
}

BoardReport PuzzleBoard::commitExchange() {
    m_report = {};
    m_exchangePending = false;
    // The clock may run out (or a pause come) while the exchange moves: a
    // game that has left play takes no more moves, or the clear would pull
    // the phase back to 2 over the end of the game.
    if (m_nGamePlayFlag != phase::kPlay) {
        clearSelection();
        return takeReport();
    }
    const int first = m_state.m_nSelectCell;
    const int second = m_state.m_nMoveTarget;
    m_state.m_nSwapCell[0] = first;
    m_state.m_nSwapCell[1] = second;
    m_state.m_nSwapKind[0] = m_state.m_PuzzleBoard[first].m_nKind;
    m_state.m_nSwapKind[1] = m_state.m_PuzzleBoard[second].m_nKind;
    // Only the kind and the coin flag move; the level stays with the cell.
    std::swap(m_state.m_PuzzleBoard[first].m_nKind, m_state.m_PuzzleBoard[second].m_nKind);
    std::swap(m_state.m_PuzzleBoard[first].m_bCoin, m_state.m_PuzzleBoard[second].m_bCoin);
    m_state.m_nSelectCell = second;
    processPuzzleMoveCheck();
    return takeReport();
}

void PuzzleBoard::processPuzzleMoveCheck() {
    hideAllPlayCells();
    if (!m_state.m_bPuzzleSelect) {
        // Nothing to evaluate: the board keeps showing its pieces.
        for (int c = 0; c < kBoardCells; ++c) {
            if (m_state.m_PuzzleBoard[c].m_nState == kStatePiece) showPlayCell(c);
        }
        return;
    }
    if (evaluateForClearing()) return;
    // No line after all: take the exchange back.
    hideAllPlayCells();
    m_state.m_PuzzleBoard[m_state.m_nSwapCell[0]].m_nKind = m_state.m_nSwapKind[0];
    m_state.m_PuzzleBoard[m_state.m_nSwapCell[1]].m_nKind = m_state.m_nSwapKind[1];
    for (int c = 0; c < kBoardCells; ++c) showPlayCell(c);
}

BoardReport PuzzleBoard::startPuzzleCheck() {
    m_report = {};
    evaluateForClearing();
    return takeReport();
}

BoardReport PuzzleBoard::takeReport() { return std::exchange(m_report, BoardReport{}); }

void PuzzleBoard::startDoubleTime() { ::startDoubleTime(m_state.m_PuzzleBoard, m_state.m_RefilBoard); }
void PuzzleBoard::endDoubleTime() { ::endDoubleTime(m_state.m_PuzzleBoard, m_state.m_RefilBoard); }

void PuzzleBoard::showLevelNumbers() {
    for (CellView& view : m_state.m_playView) view.level = true;
}

// A popup lives six ticks; then its record is cleared.
void PuzzleBoard::ageComboPopups() {
    for (int k = 1; k <= kComboRecords; ++k) {
        ComboPopup& popup = m_state.m_ComboDisp[k];
        if (!popup.visible) continue;
        popup.timer += 1;
        if (popup.timer > kComboPopupLastTick) popup = ComboPopup{};
    }
}

BoardTotals PuzzleBoard::totals() const {
    BoardTotals totals;
    totals.clearTotal = m_state.m_nClearTotal;
    totals.colBombDone = m_state.m_bColBombDone;
    totals.colBombNum = m_state.m_nColBombNum;
    totals.rowBombNum = m_state.m_nRowBombNum;
    totals.comboFiveNum = m_state.m_nComboFiveNum;
    std::copy(std::begin(m_state.m_nKindTotal), std::end(m_state.m_nKindTotal), totals.kindTotal);
    for (int k = 1; k <= kComboRecords; ++k)
        totals.heldComboNumber = std::max(totals.heldComboNumber, m_state.m_ComboDisp[k].number);
    return totals;
}

bool PuzzleBoard::evaluateForClearing() {
    processCheckPuzzle();
    showEvaluation();
    clearSelection();
    if (!anyMatched()) return false;
    m_state.m_nClearStep = 0;
    m_state.m_bComboShow = true;
    m_nGamePlayFlag = phase::kClearing;
    return true;
}

bool PuzzleBoard::anyMatched() const {
    for (const puzzleRankTable& record : m_state.m_PuzzleBoard) {
        if (record.m_nState == kStateMatched) return true;
    }
    return false;
}

void PuzzleBoard::clearSelection() {
    m_state.m_nSelectCell = 0;
    m_state.m_nSelectKind = 0;
    m_state.m_bPuzzleSelect = false;
}

void PuzzleBoard::clearComboPopups() {
    for (int k = 1; k <= kComboRecords; ++k) m_state.m_ComboDisp[k] = ComboPopup{};
}

void PuzzleBoard::showPlayCell(int cell) {
    m_state.m_playView[cell].image = m_state.m_PuzzleBoard[cell].m_nKind;
    m_state.m_playView[cell].level = true;
}

void PuzzleBoard::hidePlayCell(int cell) {
    m_state.m_playView[cell].image = -1;
    m_state.m_playView[cell].level = false;
}

void PuzzleBoard::hideAllPlayCells() {
    for (int c = 0; c < kBoardCells; ++c) hidePlayCell(c);
}

// Matched cells start their effect, the others show their piece.
void PuzzleBoard::showEvaluation() {
    for (int c = 0; c < kBoardCells; ++c) {
        const int state = m_state.m_PuzzleBoard[c].m_nState;
        if (state == kStateMatched) {
            hidePlayCell(c);
            m_state.m_playView[c].effect = 1;
        } else if (state == kStatePiece) {
            showPlayCell(c);
        }
    }
}
