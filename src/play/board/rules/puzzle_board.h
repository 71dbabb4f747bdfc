#pragma once
// The rules of the board: matching, dealing, clearing, refill, bombs and the
// touch rules. Holds the board's records and its view (which picture each
// cell shows); the board layer draws that view and animates moves. Writes
// the phase global where a rule changes the phase.

#include "play/board/rules/board_events.h"
#include "play/board/rules/board_geometry.h"
#include "play/board/rules/board_touch.h"
#include "play/board/rules/puzzle_rank_table.h"

// How one cell is drawn: the code whose picture is up (-1 none), the match
// effect frame (0 none, 1..3) and whether its level number is up.
struct CellView {
    int image = -1;
    int effect = 0;
    bool level = false;
};

// What a drag asked for; the layer plays the matching animation.
struct MoveProposal {
    enum class Result { kNone, kBump, kAccepted, kRefused };
    Result result = Result::kNone;
    int cell = 0;
    int neighbour = -1;
    int dx = 0;
    int dy = 0;
};

class PuzzleBoard {
public:
    static constexpr int kComboRecords = 42;
    static constexpr int kChainSlots = 10;

    PuzzleBoard();
    // Not owned; nullptr restores the silent default.
    void setEvents(BoardEvents* events);

    // Matching
    int processLinkPuzzle(int cell);
    void processCheckPuzzle();
    bool processOkPuzzle(int selectCell, int neighbourCell, puzzleRankTable selectRecord,
                         puzzleRankTable neighbourRecord) const;
    // The rule of processNodeCheck: records the swap, exchanges the two
    // cells and evaluates.
    void commitExchange();
    void processPuzzleMoveCheck();
    void startPuzzleCheck();

    // Game setup
    void resetPuzzleState();
    void dealPuzzleBoards();
    // The view of a freshly dealt board: every play piece up, nothing else.
    void showDealtBoard();
    void advanceAges();

    // Clearing, refill and bombs
    // One game-timer tick of phase 2: a clearing step or a blast step.
    void clearingTick();
    int processDownPuzzleNum(int col) const;
    void porcessVisibleNonePuzzle(int col, int emptyCells);
    void processRefilPuzze();
    bool bonusPuzzleCheck();

    // Touch; the layer passes the hit cell of a touch that began.
    void touchBegan(int cell, float x, float y);
    MoveProposal touchMoved(float x, float y);
    void touchEnded();
    // An accepted exchange has not been committed yet; no touch may start
    // anything until it is.
    bool exchangePending() const { return m_exchangePending; }

    // Board state (names of the game's design)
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
    int m_nBombChain[kChainSlots];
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

private:
    enum class BlastCaller { kTap, kBonus, kChain };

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
    void deliverClearedKinds();
    void finishClearedCell(int cell);
    void flyToGuest(int cell, int code);
    void refillColumn(int col);
    void moveFeedRecord(int from, int to, int fallNum);
    void completeRefill();

    void dealFeedBoard(bool doubled);
    void placeBomb(int code);
    void emptyBombChain();
    void pushBombChain(int cell);
    void startBlast(int cell, BlastCaller caller);

    BoardEvents* m_events;
    bool m_exchangePending = false;
};
