#pragma once
// The moves a settled board offers: a bomb to tap, or an exchange of two
// neighbours that makes a line (the rule of processOkPuzzle, by the line
// scan). The dead-board check, the built-in player and the desktop hint
// all ask here.

#include <array>
#include <cstdint>
#include <optional>

#include "play/board/rules/board_geometry.h"
#include "play/board/rules/puzzle_rank_table.h"

// Two neighbouring play cells: neighbour is the cell to the right of cell
// or the one below it.
struct Exchange {
    int cell = 0;
    int neighbour = 0;
    bool operator==(const Exchange&) const = default;
};

// Every exchange of the board in search order: each cell with its right
// neighbour, then with the one below it, cells in index order.
constexpr int kExchangeCount = (kBoardCols - 1) * kBoardRows + kBoardCols * (kBoardRows - 1);
const std::array<Exchange, kExchangeCount>& allExchanges();

// What the board would hold on lines right after an exchange; nothing when
// the exchange makes no line. One bit per cell and one bit per code.
struct ExchangeOutcome {
    uint64_t lined = 0;
    uint32_t codes = 0;
    // The cells whose codes decided this outcome: while none of them (and
    // no line elsewhere on the board) changes, the outcome stays.
    uint64_t read = 0;

    bool makesLine() const { return lined != 0; }
    int matched() const;
};

// Evaluates exchanges on one board. Works on its own copy of the records,
// so the board is looked at once: when it already holds a line somewhere
// (never so in play), every exchange is judged over the whole board.
class ExchangeScan {
public:
    explicit ExchangeScan(const puzzleRankTable (&play)[kBoardCells]);

    ExchangeOutcome outcome(Exchange exchange);
    bool boardHasLine() const { return m_boardHasLine; }

private:
    ExchangeOutcome wholeBoardOutcome() const;
    void addLinesThrough(int cell, ExchangeOutcome& outcome) const;

    puzzleRankTable m_copy[kBoardCells];
    bool m_boardHasLine = false;
};

// The first exchange in search order that makes a line.
std::optional<Exchange> findExchange(const puzzleRankTable (&play)[kBoardCells]);

// The first cell, in index order, holding a bomb that a tap sets off.
std::optional<int> findBomb(const puzzleRankTable (&play)[kBoardCells]);

// No bomb to tap and no exchange that makes a line: nothing the player can
// do changes the board.
bool boardIsDead(const puzzleRankTable (&play)[kBoardCells]);
