/*
 * Finds the moves left on a board by trying each neighbour exchange on a private copy and scanning
 * for lines. ExchangeScan first notes whether the board already holds a line, and this decides if
 * an outcome needs a scan of all cells or just of the two exchanged ones. Each outcome undoes its
 * swap, so one scan object serves the whole search. Cells and codes are gathered as bit masks, and
 * the dead-board check combines the bomb search with the exchange search.
 */
#include "play/board/rules/move_search.h"

#include <bit>
#include <utility>

#include "play/board/rules/line_scan.h"

namespace {

// The shift must be done in 64 bits, as cell numbers run up to 41.
constexpr uint64_t bit(int cell) { return uint64_t{1} << cell; }

std::array<Exchange, kExchangeCount> listExchanges() {
    std::array<Exchange, kExchangeCount> list{};
    int i = 0;
    for (int c = 0; c < kBoardCells; ++c) {
        // Pairs are listed from their left or upper cell only, so none appears twice: 6 * 6 across
        // and 7 * 5 down make 71.
        if (cellCol(c) + 1 < kBoardCols) list[i++] = {c, c + 1};
        if (cellRow(c) + 1 < kBoardRows) list[i++] = {c, c + kBoardCols};
    }
    return list;
}

bool onBoard(int row, int col) { return row >= 0 && row < kBoardRows && col >= 0 && col < kBoardCols; }

// The first cell past the run that a scan walked from the cell in one
// direction: the cell whose code ended the walk.
void addWalkEnd(int cell, int dRow, int dCol, uint64_t walked, uint64_t& read) {
    int row = cellRow(cell) + dRow;
    int col = cellCol(cell) + dCol;
    while (onBoard(row, col) && (walked & bit(cellAt(row, col))) != 0) {
        row += dRow;
        col += dCol;
    }
    // A walk that ended at the board's edge was stopped by no cell, so nothing is added.
    if (onBoard(row, col)) read |= bit(cellAt(row, col));
}

}  // namespace

const std::array<Exchange, kExchangeCount>& allExchanges() {
    static const std::array<Exchange, kExchangeCount> list = listExchanges();
    return list;
}

// A cell on two runs is one bit, so an L of three and three counts 5 here although its corner's
// line value is 6.
int ExchangeOutcome::matched() const { return std::popcount(lined); }

ExchangeScan::ExchangeScan(const puzzleRankTable (&play)[kBoardCells]) {
    for (int c = 0; c < kBoardCells; ++c) m_copy[c] = play[c];
    for (int c = 0; c < kBoardCells && !m_boardHasLine; ++c)
        m_boardHasLine = scanLines(m_copy, c).value() > 2;
}

ExchangeOutcome ExchangeScan::outcome(Exchange exchange) {
    std::swap(m_copy[exchange.cell], m_copy[exchange.neighbour]);
    ExchangeOutcome outcome;
    if (m_boardHasLine) {
        outcome = wholeBoardOutcome();
    } else {
        // Without a line before it, every line after the exchange runs
        // through one of the two cells.
        addLinesThrough(exchange.cell, outcome);
        addLinesThrough(exchange.neighbour, outcome);
    }
    // The copy must be as before for the next call; otherwise exchanges would pile up.
    std::swap(m_copy[exchange.cell], m_copy[exchange.neighbour]);
    return outcome;
}

ExchangeOutcome ExchangeScan::wholeBoardOutcome() const {
    ExchangeOutcome outcome;
    // Sets the low 42 bits, one per cell, because here the whole board decided the outcome.
    outcome.read = ~uint64_t{0} >> (64 - kBoardCells);
    for (int c = 0; c < kBoardCells; ++c) {
        if (scanLines(m_copy, c).value() < 3) continue;
        outcome.lined |= bit(c);
        outcome.codes |= 1u << m_copy[c].m_nKind;
    }
    return outcome;
}

// The scan lists the cell, then the cells passed right, left, down and up:
// a horizontal line is the front of the list, a vertical one its end.
void ExchangeScan::addLinesThrough(int cell, ExchangeOutcome& outcome) const {
    const LineScan scan = scanLines(m_copy, cell);
    uint64_t walked = 0;
    for (int i = 1; i < scan.count; ++i) walked |= bit(scan.cells[i]);
    outcome.read |= walked | bit(cell);
    // The scan of a bomb walks nowhere, so no neighbour had a say in its result.
    if (isPiece(m_copy[cell].m_nKind)) {
        addWalkEnd(cell, 0, +1, walked, outcome.read);
        addWalkEnd(cell, 0, -1, walked, outcome.read);
        addWalkEnd(cell, +1, 0, walked, outcome.read);
        addWalkEnd(cell, -1, 0, walked, outcome.read);
    }
    if (scan.value() < 3) return;
    outcome.lined |= bit(cell);
    outcome.codes |= 1u << m_copy[cell].m_nKind;
    for (int i = 1; i < scan.h; ++i) outcome.lined |= bit(scan.cells[i]);
    // With h = 3, v = 3 and five cells listed, the row takes entries 1 and 2 and the column
    // entries 3 and 4. A run below three has length 0 and adds nothing, even if its cells are
    // listed.
    for (int i = scan.count - scan.v + 1; i < scan.count; ++i) outcome.lined |= bit(scan.cells[i]);
}

std::optional<Exchange> findExchange(const puzzleRankTable (&play)[kBoardCells]) {
    ExchangeScan scan(play);
    for (const Exchange& exchange : allExchanges()) {
        if (scan.outcome(exchange).makesLine()) return exchange;
    }
    return std::nullopt;
}

std::optional<int> findBomb(const puzzleRankTable (&play)[kBoardCells]) {
    for (int c = 0; c < kBoardCells; ++c) {
        // A bomb in any other state, such as one already matched, is passed over.
        if (isBomb(play[c].m_nKind) && play[c].m_nState == kStatePiece) return c;
    }
    return std::nullopt;
}

bool boardIsDead(const puzzleRankTable (&play)[kBoardCells]) {
    // The exchange search runs only when no bomb is found.
    return !findBomb(play) && !findExchange(play);
}
