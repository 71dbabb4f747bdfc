#pragma once
// The rules of the board: matching, dealing, clearing, refill, bombs and the
// touch rules. Holds the board's records and its view (which picture each
// cell shows); the board layer draws that view and animates moves. Writes
// the phase global where a rule changes the phase. A step that clears,
// blasts or evaluates returns a report of what it did, which the game adds
// to the score, the trophies and the customers.

#include "play/board/rules/board_geometry.h"
#include "play/board/rules/board_report.h"
#include "play/board/rules/board_shuffle.h"
#include "play/board/rules/board_totals.h"
#include "play/board/rules/board_touch.h"
#include "play/board/rules/puzzle_rank_table.h"

// How one cell is drawn: the code whose picture is up (-1 none), the match
// effect frame (0 none, 1..3) and whether its level number is up.
struct CellView {
    int image = -1;
    int effect = 0;
    bool level = false;
};

// Combo popup records 1..42, one per group a move can show.
inline constexpr int kComboRecords = 42;
inline constexpr int kChainSlots = 10;

// What a drag asked for; the layer plays the matching animation.
struct MoveProposal {
    enum class Result { kNone, kBump, kAccepted, kRefused };
    Result result = Result::kNone;
    int cell = 0;
    int neighbour = -1;
    int dx = 0;
    int dy = 0;
};

// The board's records and counters, under the names of the game's design.
struct BoardState {
    puzzleRankTable m_PuzzleBoard[kBoardCells];
    puzzleRankTable m_RefilBoard[kBoardCells];
    int m_nComboCount = 0;
    ComboPopup m_ComboDisp[kComboRecords + 1];  // index 0 unused
    int m_nSelectCell = 0;
    int m_nSelectKind = 0;
    bool m_bPuzzleSelect = false;
    bool m_bTouchOn = false;
    float m_fTouchStartX = 0;
    float m_fTouchStartY = 0;
    int m_nMoveTarget = 0;
    int m_nSwapCell[2] = {0, 0};
    int m_nSwapKind[2] = {0, 0};
    int m_nClearStep = 0;
    bool m_bComboShow = false;
    bool m_bBigMatch = false;
    int m_nComboFiveNum = 0;
    int m_nFallSetup = 0;
    int m_nFallNum[kBoardCols] = {};
    int m_nClearKindNum[kKindCounters] = {};
    int m_nKindTotal[kKindCounters] = {};
    int m_nClearTotal = 0;
    int m_nBombMark[kBoardCells] = {};
    int m_nBombChain[kChainSlots] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    int m_nBombCol = 0;
    int m_nBombRow = 0;
    bool m_bColBombOn = false;
    bool m_bRowBombOn = false;
    int m_nColBombNum = 0;
    int m_nRowBombNum = 0;
    bool m_bColBombDone = false;

    // The view
    CellView m_playView[kBoardCells];
    bool m_feedShown[kBoardCells] = {};
    // Blast picture up: 0 none, or the bomb code of the blast; the veil
    // is up with it.
    int m_blastImage = 0;
};

class PuzzleBoard {
public:
    // Matching
    int processLinkPuzzle(int cell);
    void processCheckPuzzle();
    bool processOkPuzzle(int selectCell, int neighbourCell, puzzleRankTable selectRecord,
                         puzzleRankTable neighbourRecord) const;
    // The rule of processNodeCheck: records the swap, exchanges the two
    // cells and evaluates.
    BoardReport commitExchange();
    BoardReport startPuzzleCheck();

    // Game setup
    void resetPuzzleState();
    void dealPuzzleBoards();
    // The view of a freshly dealt board: every play piece up, nothing else.
    void showDealtBoard();
    void advanceAges();
    // A settled board without a move has its pieces shuffled, and shows
    // them (board_shuffle.cpp).
    DeadBoardCheck shuffleIfDead();

    // Clearing, refill and bombs
    // One game-timer tick of phase 2: a clearing step or a blast step.
    BoardReport clearingTick();
    int processDownPuzzleNum(int col) const;
    // Shows the feed pieces of a column that are about to fall in.
    void porcessVisibleNonePuzzle(int col, int emptyCells);
    // One refill step; the last one evaluates the new board.
    BoardReport processRefilPuzze();
    bool bonusPuzzleCheck();

    // Double time doubles (or halves) every play and feed level value.
    void startDoubleTime();
    void endDoubleTime();

    // Every play cell's level number up, whatever the cell holds; the board
    // hides one again whenever it next hides that cell's piece.
    void showLevelNumbers();
    // Combo popups: one tick of every visible record's six.
    void ageComboPopups();

    // Touch; the layer passes the hit cell of a touch that began. A move
    // that decides a direction (any result but kNone) sounds the touch.
    void touchBegan(int cell, float x, float y);
    MoveProposal touchMoved(float x, float y);
    void touchEnded();
    // An accepted exchange has not been committed yet; no touch may start
    // anything until it is.
    bool exchangePending() const { return m_exchangePending; }

    const puzzleRankTable (&records() const)[kBoardCells] { return m_state.m_PuzzleBoard; }
    const puzzleRankTable (&feed() const)[kBoardCells] { return m_state.m_RefilBoard; }
    const CellView& playView(int cell) const { return m_state.m_playView[cell]; }
    bool feedShown(int cell) const { return m_state.m_feedShown[cell]; }
    int blastImage() const { return m_state.m_blastImage; }
    const ComboPopup (&comboPopups() const)[kComboRecords + 1] { return m_state.m_ComboDisp; }
    bool comboShow() const { return m_state.m_bComboShow; }
    // The game's counts so far, as the mission goals read them.
    BoardTotals totals() const;
    // Everything, read-only, for the dump.
    const BoardState& state() const { return m_state; }

private:
    enum class BlastCaller { kTap, kBonus, kChain };
    // Tests arrange boards through it (board_fixture.h).
    friend struct BoardAccess;

    void processPuzzleMoveCheck();
    void registerGroup(int cell, const int* cells, int count);
    bool anyMatched() const;
    // Evaluates the whole board; on a line, starts the clear (phase 2).
    bool evaluateForClearing();
    void clearSelection();
    void clearComboPopups();
    void showPlayCell(int cell);
    void hidePlayCell(int cell);
    void hideAllPlayCells();
    void showEvaluation();

    void clearStep();
    void blastStep();
    void finishBlast();
    void reportCounted(int cell);
    void deliverClearedKinds();
    void finishClearedCell(int cell);
    void refillColumn(int col);
    void moveFeedRecord(int from, int to, int fallNum);
    void completeRefill();

    void dealFeedBoard(bool doubled);
    void placeBomb(int code);
    void emptyBombChain();
    void pushBombChain(int cell);
    void startBlast(int cell, BlastCaller caller);
    // The report of the step that began with a clean one.
    BoardReport takeReport();

    BoardState m_state;
    BoardReport m_report;
    bool m_exchangePending = false;
};
