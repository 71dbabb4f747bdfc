#pragma once
// Hand-built boards for the board's tests, and the access they arrange
// them through.

#include <string>
#include <utility>
#include <vector>

#include "play/board/rules/puzzle_board.h"
#include "play/board/rules/puzzle_rank_table.h"
#include "state/game_ids.h"
#include "state/globals.h"

// Six rows of seven codes, top row first; spaces are ignored. Every cell
// holds a piece of level 1; the feed board is dealt from `feed` the same way.
// The board's records and counters, writable, for a test to arrange them.
struct BoardAccess {
    static BoardState& state(PuzzleBoard& board) { return board.m_state; }
    // The board held by a layer that names this a friend.
    template <class Layer>
    static PuzzleBoard& board(Layer& layer) {
        return layer.m_board;
    }
    template <class Layer>
    static BoardState& state(Layer& layer) {
        return layer.m_board.m_state;
    }
};

inline void loadBoard(PuzzleBoard& board, const std::string& rows, const std::string& feed = "") {
    auto fill = [](puzzleRankTable(&cells)[kBoardCells], const std::string& text) {
        int c = 0;
        for (char ch : text) {
            if (ch == ' ') continue;
            cells[c] = puzzleRankTable{};
            cells[c].m_nKind = ch - '0';
            cells[c].m_nState = kStatePiece;
            cells[c].m_nLvNum = 1;
            ++c;
        }
    };
    BoardState& state = BoardAccess::state(board);
    fill(state.m_PuzzleBoard, rows);
    fill(state.m_RefilBoard, feed.empty() ? "0123456 1234560 2345601 3456012 4560123 5601234" : feed);
    board.showDealtBoard();
}

inline int countCode(const PuzzleBoard& board, int code) {
    int n = 0;
    for (const puzzleRankTable& record : board.records()) n += record.m_nKind == code ? 1 : 0;
    return n;
}

inline std::vector<int> cellsOf(const std::vector<ClearedPiece>& pieces) {
    std::vector<int> cells;
    for (const ClearedPiece& piece : pieces) cells.push_back(piece.cell);
    return cells;
}

// (code, count) of every code a first clearing step counted.
inline std::vector<std::pair<int, int>> kindsOf(const BoardReport& report) {
    std::vector<std::pair<int, int>> kinds;
    for (int code = 0; code < kKindCounters; ++code) {
        if (report.clearedByKind[code] > 0) kinds.emplace_back(code, report.clearedByKind[code]);
    }
    return kinds;
}

// A fresh game state and an empty board in the play phase.
struct BoardTest {
    PuzzleBoard board;
    BoardState& state = BoardAccess::state(board);

    BoardTest() {
        initZumpel();
        m_nGamePlayFlag = phase::kPlay;
        board.resetPuzzleState();
    }

    // Runs the game's timers until the cascade under way has ended; the
    // reports of its steps, in order.
    std::vector<BoardReport> settle() {
        std::vector<BoardReport> reports;
        for (int guard = 0;
             guard < 10000 && (m_nGamePlayFlag == phase::kClearing || m_nGamePlayFlag == phase::kRefill);
             ++guard) {
            reports.push_back(m_nGamePlayFlag == phase::kClearing ? board.clearingTick()
                                                                  : board.processRefilPuzze());
        }
        return reports;
    }
};
