/*
 * Picks a move by looking for a standing bomb, then trying each legal exchange on a copy of the
 * board and keeping the best outcome. The board and the customers are only read. BotMoveSearch
 * compares a key before that search, so repeated calls on an unchanged board without a move stay
 * cheap.
 */
#include "play/bot/bot_move.h"

#include <utility>

#include "play/board/rules/line_scan.h"

namespace {

struct Outcome {
    int matched = 0;
    bool feeds = false;
};

bool wantedByWaitingCustomer(const GuestRules& guests, int code) {
    for (int p = 0; p < guests.m_nGuestPlaceNum; ++p) {
        const guestRankTable& guest = guests.m_GuestTable[p];
        if (guest.m_nStance == stance::kWaiting && guest.m_nOrderKind == code && guest.m_nOrderNum > 0)
            return true;
    }
    return false;
}

// What the board would match right after exchanging the two cells.
Outcome outcomeOf(const PuzzleBoard& board, const GuestRules& guests, int cell, int neighbour) {
    puzzleRankTable copy[kBoardCells];
    for (int c = 0; c < kBoardCells; ++c) copy[c] = board.m_PuzzleBoard[c];
    // Only the kinds change places; the state and the other fields stay with their cell.
    std::swap(copy[cell].m_nKind, copy[neighbour].m_nKind);
    Outcome outcome;
    for (int c = 0; c < kBoardCells; ++c) {
        if (scanLines(copy, c).value() < 3) continue;
        // Cells are counted, not lines, so a row and a column of three that share a corner add 5,
        // not 6.
        outcome.matched += 1;
        if (wantedByWaitingCustomer(guests, copy[c].m_nKind)) outcome.feeds = true;
    }
    return outcome;
}

bool better(const Outcome& a, const Outcome& b) {
    if (a.feeds != b.feeds) return a.feeds;
    return a.matched > b.matched;
}

}  // namespace

BotMove chooseBotMove(const PuzzleBoard& board, const GuestRules& guests) {
    for (int c = 0; c < kBoardCells; ++c) {
        const puzzleRankTable& record = board.m_PuzzleBoard[c];
        if (isBomb(record.m_nKind) && record.m_nState == kStatePiece)
            return {BotMove::Kind::kBomb, c, DragDirection::kNone};
    }
    BotMove best;
    Outcome bestOutcome;
    for (int c = 0; c < kBoardCells; ++c) {
        // Right and down reach each neighbouring pair once: cells 8 and 9 are tried as 8 right,
        // not again as 9 left.
        for (DragDirection direction : {DragDirection::kRight, DragDirection::kDown}) {
            const int n = dragNeighbour(c, direction);
            if (n < 0) continue;
            if (!board.processOkPuzzle(c, n, board.m_PuzzleBoard[c], board.m_PuzzleBoard[n])) continue;
            const Outcome outcome = outcomeOf(board, guests, c, n);
            // The first legal exchange is taken whatever its outcome, so it is not lost by
            // comparing equal to the default outcome.
            if (best.kind == BotMove::Kind::kNone || better(outcome, bestOutcome)) {
                best = {BotMove::Kind::kExchange, c, direction};
                bestOutcome = outcome;
            }
        }
    }
    return best;
}

BotMoveSearch::BoardKey BotMoveSearch::keyOf(const PuzzleBoard& board) {
    BoardKey key;
    for (int c = 0; c < kBoardCells; ++c)
        key[c] = {board.m_PuzzleBoard[c].m_nKind, board.m_PuzzleBoard[c].m_nState};
    return key;
}

BotMove BotMoveSearch::choose(const PuzzleBoard& board, const GuestRules& guests) {
    const BoardKey key = keyOf(board);
    // An empty memory equals no key, so the first call searches. Customers are left out of the key
    // because they only rank exchanges and cannot make one legal.
    if (m_boardWithoutMove == key) return {};
    const BotMove move = chooseBotMove(board, guests);
    if (move.kind == BotMove::Kind::kNone) {
        m_boardWithoutMove = key;
    } else {
        m_boardWithoutMove.reset();
    }
    return move;
}
