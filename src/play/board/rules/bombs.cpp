// Bombs: where a cascade leaves them, and the column and row blasts with
// their chain.

#include "play/board/rules/puzzle_board.h"
#include "sound/rules/sound_ids.h"
#include "state/game_ids.h"
#include "state/globals.h"
#include "state/random_draw.h"

// Never on a bomb; a cascade ends with fresh pieces on the board, so a
// free cell always exists.
void PuzzleBoard::placeBomb(int code) {
    int cell = drawRandom(kBoardCells);
    while (isBomb(m_state.m_PuzzleBoard[cell].m_nKind)) cell = drawRandom(kBoardCells);
    hidePlayCell(cell);
    m_state.m_PuzzleBoard[cell].m_nKind = code;
    m_state.m_playView[cell].image = code;
}

void PuzzleBoard::emptyBombChain() {
    for (int& slot : m_state.m_nBombChain) slot = -1;
}

// A bomb that finds every slot in use is not queued.
void PuzzleBoard::pushBombChain(int cell) {
    for (int& slot : m_state.m_nBombChain) {
        if (slot == -1) {
            slot = cell;
            return;
        }
    }
}

void PuzzleBoard::startBlast(int cell, BlastCaller caller) {
    const int bomb = m_state.m_PuzzleBoard[cell].m_nKind;
    const bool column = bomb == kColumnBomb;
    if (caller != BlastCaller::kBonus) (column ? m_state.m_nColBombNum : m_state.m_nRowBombNum) += 1;

    m_state.m_nBombMark[cell] = bomb;
    int line[kBoardCols];
    int length = 0;
    if (column) {
        m_state.m_nBombCol = cellCol(cell);
        for (int row = 0; row < kBoardRows; ++row) line[length++] = cellAt(row, m_state.m_nBombCol);
    } else {
        m_state.m_nBombRow = cellRow(cell);
        for (int col = 0; col < kBoardCols; ++col) line[length++] = cellAt(m_state.m_nBombRow, col);
    }
    for (int i = 0; i < length; ++i) {
        const int q = line[i];
        // A chained blast passes over the cells that are already empty.
        if (caller == BlastCaller::kChain && m_state.m_PuzzleBoard[q].m_nState == kStateEmpty) continue;
        if (!isBomb(m_state.m_PuzzleBoard[q].m_nKind)) {
            hidePlayCell(q);
            m_state.m_playView[q].image = bomb;
            m_state.m_nBombMark[q] = bomb;
        } else if (q != cell) {
            pushBombChain(q);
        }
    }
    (column ? m_state.m_bColBombOn : m_state.m_bRowBombOn) = true;
    m_state.m_nClearStep = 0;
    m_nGamePlayFlag = phase::kClearing;
}

bool PuzzleBoard::bonusPuzzleCheck() {
    emptyBombChain();
    for (int c = 0; c < kBoardCells; ++c) {
        m_state.m_nBombMark[c] = 0;
        if (isBomb(m_state.m_PuzzleBoard[c].m_nKind)) {
            startBlast(c, BlastCaller::kBonus);
            return true;
        }
    }
    return false;
}

// Eight ticks: veil, three ticks of waiting, the effect frames, the clear,
// then the next bomb of the chain or the refill.
void PuzzleBoard::blastStep() {
    switch (m_state.m_nClearStep) {
        case 1:
            m_state.m_blastImage = m_state.m_bColBombOn ? kColumnBomb : kRowBomb;
            break;
        case 5:
            for (int c = 0; c < kBoardCells; ++c) {
                if (m_state.m_nBombMark[c] == 0) continue;
                hidePlayCell(c);
                m_state.m_playView[c].effect = 1;
            }
            break;
        case 6:
            m_state.m_blastImage = 0;
            m_report.sounds.push_back(kEffectBomb);
            for (int& count : m_state.m_nClearKindNum) count = 0;
            for (int c = 0; c < kBoardCells; ++c) {
                if (m_state.m_nBombMark[c] == 0) continue;
                m_state.m_playView[c].effect = 2;
                const int code = m_state.m_PuzzleBoard[c].m_nKind;
                if (!isPiece(code)) continue;
                m_state.m_nClearKindNum[code] += 1;
                reportCounted(c);
            }
            deliverClearedKinds();
            break;
        case 7:
            for (int c = 0; c < kBoardCells; ++c) {
                if (m_state.m_nBombMark[c] != 0) m_state.m_playView[c].effect = 3;
            }
            break;
        case 8:
            finishBlast();
            break;
        default:
            break;
    }
}

void PuzzleBoard::finishBlast() {
    for (int c = 0; c < kBoardCells; ++c) {
        if (m_state.m_nBombMark[c] != 0) finishClearedCell(c);
    }
    m_state.m_bComboShow = true;
    if (m_state.m_bColBombOn) {
        m_state.m_bColBombOn = false;
        m_state.m_bColBombDone = true;
    } else {
        m_state.m_bRowBombOn = false;
    }
    m_state.m_nFallSetup = 0;
    for (int& mark : m_state.m_nBombMark) mark = 0;

    int used = 0;
    while (used < kChainSlots && m_state.m_nBombChain[used] != -1) ++used;
    if (used == 0) {
        m_nGamePlayFlag = phase::kRefill;
        return;
    }
    const int next = m_state.m_nBombChain[used - 1];
    m_state.m_nBombChain[used - 1] = -1;
    const puzzleRankTable& record = m_state.m_PuzzleBoard[next];
    if (isBomb(record.m_nKind) && record.m_nState != kStateEmpty) {
        startBlast(next, BlastCaller::kChain);
    } else {
        // The chain ends; what is left in the stack is dropped at its next emptying.
        m_nGamePlayFlag = phase::kRefill;
    }
}
