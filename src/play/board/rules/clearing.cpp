// The clearing of matched pieces and the refill that follows it.

#include "play/board/rules/puzzle_board.h"
#include "sound/rules/sound_ids.h"
#include "state/game_ids.h"
#include "state/globals.h"

BoardReport PuzzleBoard::clearingTick() {
    m_report = {};
    m_state.m_nClearStep += 1;
    if (m_state.m_bColBombOn || m_state.m_bRowBombOn) {
        blastStep();
    } else {
        clearStep();
    }
    return takeReport();
}

// Three ticks: count and fly, the pang, then the pieces are gone.
void PuzzleBoard::clearStep() {
    switch (m_state.m_nClearStep) {
        case 1:
            for (int& count : m_state.m_nClearKindNum) count = 0;
            for (int c = 0; c < kBoardCells; ++c) {
                if (m_state.m_PuzzleBoard[c].m_nState != kStateMatched) continue;
                m_state.m_playView[c].effect = 2;
                m_state.m_nClearKindNum[m_state.m_PuzzleBoard[c].m_nKind] += 1;
                reportCounted(c);
            }
            deliverClearedKinds();
            break;
        case 2:
            m_report.sounds.push_back(kEffectPang);
            for (int c = 0; c < kBoardCells; ++c) {
                if (m_state.m_PuzzleBoard[c].m_nState == kStateMatched) m_state.m_playView[c].effect = 3;
            }
            break;
        case 3:
            for (int c = 0; c < kBoardCells; ++c) {
                if (m_state.m_PuzzleBoard[c].m_nState == kStateMatched) finishClearedCell(c);
            }
            m_state.m_nFallSetup = 0;
            m_nGamePlayFlag = phase::kRefill;
            break;
        default:
            break;
    }
}

// Only pieces fly to customers.
void PuzzleBoard::reportCounted(int cell) {
    const puzzleRankTable& record = m_state.m_PuzzleBoard[cell];
    if (isPiece(record.m_nKind)) m_report.counted.push_back({cell, record.m_nKind, record.m_nLvNum});
}

// The per-code work of the first step of a clear or a blast.
void PuzzleBoard::deliverClearedKinds() {
    for (int k = 0; k < kKindCounters; ++k) {
        const int count = m_state.m_nClearKindNum[k];
        if (count <= 0) continue;
        m_report.clearedByKind[k] = count;
        m_state.m_nKindTotal[k] += count;
        m_state.m_nClearKindNum[k] = 0;
    }
}

// The last step for one cleared cell, of a clear or a blast.
void PuzzleBoard::finishClearedCell(int cell) {
    const puzzleRankTable& record = m_state.m_PuzzleBoard[cell];
    m_report.removed.push_back({cell, record.m_nKind, record.m_nLvNum});
    m_report.comboCount = m_state.m_nComboCount;
    m_state.m_nClearTotal += 1;
    m_state.m_playView[cell].effect = 0;
    m_state.m_PuzzleBoard[cell].m_nState = kStateEmpty;
}

int PuzzleBoard::processDownPuzzleNum(int col) const {
    int empty = 0;
    for (int row = 0; row < kBoardRows; ++row) {
        if (m_state.m_PuzzleBoard[cellAt(row, col)].m_nState == kStateEmpty) ++empty;
    }
    return empty;
}

// The feed pieces that will enter are up before the fall, except for a
// column with a single empty cell, whose piece comes in with the first step.
void PuzzleBoard::porcessVisibleNonePuzzle(int col, int emptyCells) {
    if (emptyCells < 2) return;
    for (int row = kBoardRows + 1 - emptyCells; row < kBoardRows; ++row)
        m_state.m_feedShown[cellAt(row, col)] = true;
}

BoardReport PuzzleBoard::processRefilPuzze() {
    m_report = {};
    if (m_state.m_nFallSetup == 0) {
        for (int col = 0; col < kBoardCols; ++col) {
            m_state.m_nFallNum[col] = processDownPuzzleNum(col);
            porcessVisibleNonePuzzle(col, m_state.m_nFallNum[col]);
        }
    }
    m_state.m_nFallSetup += 1;

    for (int col = 0; col < kBoardCols; ++col) {
        if (m_state.m_nFallNum[col] > 0) refillColumn(col);
    }

    for (const puzzleRankTable& record : m_state.m_PuzzleBoard) {
        if (record.m_nState == kStateEmpty) return takeReport();
    }
    completeRefill();
    return takeReport();
}

// One step of one column: everything above its lowest empty cell falls by
// one cell, the bottom feed piece enters play row 0, and the feed pieces
// still to come move down behind it. Each sub-step sees what the earlier
// ones left.
void PuzzleBoard::refillColumn(int col) {
    const int fallNum = m_state.m_nFallNum[col];
    for (int row = kBoardRows - 1; row >= 1; --row) {
        const int to = cellAt(row, col);
        const int from = cellAt(row - 1, col);
        if (m_state.m_PuzzleBoard[to].m_nState != kStateEmpty) continue;
        m_state.m_PuzzleBoard[to] = m_state.m_PuzzleBoard[from];
        m_state.m_PuzzleBoard[from].m_nState = kStateEmpty;
        hidePlayCell(from);
        if (m_state.m_PuzzleBoard[to].m_nState == kStatePiece) showPlayCell(to);
    }

    const int top = cellAt(0, col);
    const int feedBottom = cellAt(kBoardRows - 1, col);
    if (m_state.m_PuzzleBoard[top].m_nState == kStateEmpty) {
        m_state.m_PuzzleBoard[top] = m_state.m_RefilBoard[feedBottom];
        m_state.m_RefilBoard[feedBottom].m_nState = kStateEmpty;
        m_state.m_feedShown[feedBottom] = false;
        if (m_state.m_PuzzleBoard[top].m_nState == kStatePiece) showPlayCell(top);
    }

    for (int row = kBoardRows - 1; row >= 1; --row) {
        const int to = cellAt(row, col);
        if (m_state.m_RefilBoard[to].m_nState == kStateEmpty && fallNum > kBoardRows - 1 - row) {
            moveFeedRecord(cellAt(row - 1, col), to, fallNum);
        }
    }

    m_state.m_nFallNum[col] -= 1;
}

// A feed piece that moves is up on its new cell only while the column's
// bottom play cell holds a piece and the piece is one still to enter
// (feed row 1 follows its own count).
void PuzzleBoard::moveFeedRecord(int from, int to, int fallNum) {
    m_state.m_RefilBoard[to] = m_state.m_RefilBoard[from];
    m_state.m_RefilBoard[from].m_nState = kStateEmpty;
    m_state.m_feedShown[from] = false;
    const int row = cellRow(to);
    const bool bottomHeld =
        m_state.m_PuzzleBoard[cellAt(kBoardRows - 1, cellCol(to))].m_nState == kStatePiece;
    const bool stillToEnter = row == 1 ? fallNum == 5 : fallNum > kBoardRows - row;
    m_state.m_feedShown[to] = bottomHeld && stillToEnter && m_state.m_RefilBoard[to].m_nState == kStatePiece;
}

void PuzzleBoard::completeRefill() {
    dealFeedBoard(m_bDoubleTime);
    processCheckPuzzle();
    showEvaluation();
    clearSelection();
    if (anyMatched()) {
        m_state.m_nClearStep = 0;
        m_nGamePlayFlag = phase::kClearing;
        return;
    }
    // The cascade ends: its big match and its long combo leave bombs.
    if (m_state.m_bBigMatch) {
        placeBomb(kColumnBomb);
        m_report.columnBombs += 1;
        m_state.m_bBigMatch = false;
    }
    if (m_state.m_nComboCount > 4) {
        placeBomb(kRowBomb);
        m_report.rowBombs += 1;
    }
    m_state.m_nComboCount = 0;
    m_state.m_bComboShow = false;
    m_nGamePlayFlag = m_nGameEndFlag == end_stage::kBonusTime ? phase::kBonusTime : phase::kPlay;
}
