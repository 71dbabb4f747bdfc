#pragma once
// The built-in player's choice of move, from what a player sees: the
// pieces on the board and what the customers at the counter order.

#include <array>
#include <cstdint>

#include "customers/rules/guest_rules.h"
#include "play/board/rules/board_touch.h"
#include "play/board/rules/move_search.h"

struct BotMove {
    enum class Kind { kNone, kBomb, kExchange };
    Kind kind = Kind::kNone;
    int cell = 0;
    DragDirection direction = DragDirection::kNone;
};

// The built-in player's search, asked every frame of play. A bomb standing
// on the board is tapped first. Otherwise the exchange that makes a line
// and feeds a waiting customer, else the one that matches most pieces;
// ties go to the first in search order. What an exchange would match is
// kept while the cells it read stay the same, so a board searched once is
// searched again only around the cells that changed.
class BotMoveSearch {
public:
    BotMove choose(const puzzleRankTable (&play)[kBoardCells], const GuestRules& guests);

private:
    void update(const puzzleRankTable (&play)[kBoardCells]);

    bool m_searched = false;
    std::array<int, kBoardCells> m_kinds{};
    std::array<ExchangeOutcome, kExchangeCount> m_outcomes{};
};

// One search of a board, as a fresh player would make it.
BotMove chooseBotMove(const puzzleRankTable (&play)[kBoardCells], const GuestRules& guests);
