// Game setup of the board: the reset of its per-game state and the deal of
// both boards from the stored layouts.

#include "play/board/rules/board_tables.h"
#include "play/board/rules/puzzle_board.h"
#include "state/globals.h"
#include "state/random_draw.h"

namespace {

// Dealt ages run from 0 to 49.
constexpr int kAgeDraw = 50;
// Compared with >, so an age still reaches 10000 before it returns to 0.
constexpr int kAgeLimit = 9999;

// The code indexes the saved levels, and the record's level is one above the saved one: saved 2
// gives 3.
puzzleRankTable dealtRecord(int code, int age) {
    puzzleRankTable record;
    record.m_nKind = code;
    record.m_nState = kStatePiece;
    record.m_nAge = age;
    record.m_nLvNum = m_savePimoLv[code] + 1;
    return record;
}

// A feed record: code drawn from the mode's kinds, then its age.
puzzleRankTable dealtFeedRecord(int mode) {
    // Drawn in its own statement, because C++ leaves the order of argument evaluation open and a
    // swapped draw would change the deal of a given seed.
    const int code = m_nPimoSetting[mode][drawRandom(m_nPimoSettingNum[mode])];
    return dealtRecord(code, drawRandom(kAgeDraw));
}

}  // namespace

// Leaves the records and cell views alone; dealPuzzleBoards and showDealtBoard replace those.
void PuzzleBoard::resetPuzzleState() {
    m_state.m_nColBombNum = m_state.m_nRowBombNum = 0;
    for (int& total : m_state.m_nKindTotal) total = 0;
    for (int& count : m_state.m_nClearKindNum) count = 0;
    m_state.m_nClearTotal = 0;
    m_state.m_nComboCount = 0;
    m_state.m_bComboShow = false;
    m_state.m_bColBombOn = m_state.m_bRowBombOn = false;
    m_state.m_bBigMatch = false;
    m_state.m_bColBombDone = false;
    m_state.m_nComboFiveNum = 0;
    m_state.m_nClearStep = 0;
    m_state.m_nFallSetup = 0;
    for (int& fall : m_state.m_nFallNum) fall = 0;
    clearSelection();
    for (int& mark : m_state.m_nBombMark) mark = 0;
    emptyBombChain();
    // Records count from 1, so entry 0 is not touched.
    for (int k = 1; k <= kComboRecords; ++k) m_state.m_ComboDisp[k] = {-1, -1, false, 0};
    m_exchangePending = false;
    m_state.m_blastImage = 0;
}

void PuzzleBoard::dealPuzzleBoards() {
    const int mode = m_nSelectMission;
    // One draw picks the layout for the whole play board; only ages and feed pieces are drawn per
    // cell.
    const int layout = drawRandom(kStartLayouts);
    for (int c = 0; c < kBoardCells; ++c) {
        // Draw order per cell: play age, feed code, feed age.
        m_state.m_PuzzleBoard[c] = dealtRecord(m_nDefaultPimoSet[mode][layout][c], drawRandom(kAgeDraw));
        m_state.m_RefilBoard[c] = dealtFeedRecord(mode);
    }
    for (int& mark : m_state.m_nBombMark) mark = 0;
    emptyBombChain();
}

// Replaces all feed records, including pieces that never entered.
void PuzzleBoard::dealFeedBoard(bool doubled) {
    for (puzzleRankTable& record : m_state.m_RefilBoard) {
        record = dealtFeedRecord(m_nSelectMission);
        if (doubled) record.m_nLvNum *= 2;
    }
}

// Run it after the deal, since the views must match the new records. Feed pieces stay hidden until
// a refill shows them.
void PuzzleBoard::showDealtBoard() {
    for (int c = 0; c < kBoardCells; ++c) {
        m_state.m_playView[c] = CellView{};
        showPlayCell(c);
        m_state.m_feedShown[c] = false;
    }
    m_state.m_blastImage = 0;
}

// Feed pieces do not age; a piece begins to once it is on the play board.
void PuzzleBoard::advanceAges() {
    for (puzzleRankTable& record : m_state.m_PuzzleBoard) {
        record.m_nAge = record.m_nAge > kAgeLimit ? 0 : record.m_nAge + 1;
    }
}
