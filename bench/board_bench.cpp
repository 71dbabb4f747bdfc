// Board rules: evaluations, exchange checks and whole cascades per second.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "play/board/rules/board_fixture.h"
#include "play/board/rules/puzzle_board.h"
#include "state/game_ids.h"
#include "state/globals.h"

namespace {

// Overwrites cells in reading order, skipping spaces: in "0001222 0343434" the eighth digit, 0,
// lands in cell 7. The string may hold at most kBoardCells digits, and cells past a shorter one
// keep their old pieces.
void loadRows(PuzzleBoard& board, const char* rows) {
    // A reference, not a copy, so the writes below change the board itself.
    puzzleRankTable(&play)[kBoardCells] = BoardAccess::state(board).m_PuzzleBoard;
    int c = 0;
    for (const char* p = rows; *p; ++p) {
        if (*p == ' ') continue;
        play[c] = puzzleRankTable{};
        play[c].m_nKind = *p - '0';
        play[c].m_nState = kStatePiece;
        play[c].m_nLvNum = 1;
        ++c;
    }
    board.showDealtBoard();
}

PuzzleBoard dealtBoard() {
    initZumpel();
    // The fixed seed restarts the drand48 sequence, so whatever the deal draws from it is the same
    // on every run.
    srand48(42);
    PuzzleBoard board;
    board.resetPuzzleState();
    board.dealPuzzleBoards();
    board.showDealtBoard();
    return board;
}

// Five groups, one an L: a long cascade that ends with two bombs.
constexpr const char* kFiveGroups = "0001222 0343434 0434343 5553434 3434666 1117834";

void BM_EvaluateQuietBoard(benchmark::State& state) {
    PuzzleBoard board = dealtBoard();
    for (auto _ : state) {
        board.processCheckPuzzle();
        benchmark::DoNotOptimize(board.records());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EvaluateQuietBoard);

void BM_EvaluateBoardWithFiveGroups(benchmark::State& state) {
    PuzzleBoard start = dealtBoard();
    loadRows(start, kFiveGroups);
    for (auto _ : state) {
        // Each pass evaluates a fresh copy of the loaded board; the copy is made inside the timed
        // loop and counts towards the result.
        PuzzleBoard board = start;
        board.processCheckPuzzle();
        benchmark::DoNotOptimize(board.state().m_nComboCount);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EvaluateBoardWithFiveGroups);

// Every exchange a player could propose on a dealt board.
void BM_CheckEveryExchange(benchmark::State& state) {
    PuzzleBoard board = dealtBoard();
    for (auto _ : state) {
        int accepted = 0;
        for (int c = 0; c < kBoardCells; ++c) {
            // Pairing each cell only with its right and lower neighbours tries no pair twice; the
            // guard keeps the last column from pairing with the next row's first cell.
            if (cellCol(c) + 1 < kBoardCols)
                accepted += board.processOkPuzzle(c, c + 1, board.records()[c], board.records()[c + 1]);
            if (cellRow(c) + 1 < kBoardRows)
                accepted += board.processOkPuzzle(c, c + 7, board.records()[c], board.records()[c + 7]);
        }
        benchmark::DoNotOptimize(accepted);
    }
    state.SetItemsProcessed(state.iterations() * 71);
}
BENCHMARK(BM_CheckEveryExchange);

// From the evaluation that finds the groups to the end of the cascade,
// with every clearing and refill step.
void BM_WholeCascade(benchmark::State& state) {
    PuzzleBoard start = dealtBoard();
    loadRows(start, kFiveGroups);
    // Seeded once, outside the loop, so later passes continue the random sequence instead of
    // replaying it.
    srand48(7);
    for (auto _ : state) {
        PuzzleBoard board = start;
        // The phase is a global that outlives the board, so each pass sets it back before
        // starting.
        m_nGamePlayFlag = phase::kPlay;
        board.startPuzzleCheck();
        // The phase picks the next step, and the loop ends once it is neither clearing nor refill.
        while (m_nGamePlayFlag == phase::kClearing || m_nGamePlayFlag == phase::kRefill) {
            if (m_nGamePlayFlag == phase::kClearing) {
                board.clearingTick();
            } else {
                board.processRefilPuzze();
            }
        }
        benchmark::DoNotOptimize(board.records());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WholeCascade);

}  // namespace

BENCHMARK_MAIN();
