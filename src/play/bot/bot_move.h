#pragma once
// The built-in player's choice of move, from what a player sees: the
// pieces on the board and what the customers at the counter order.

#include "customers/rules/guest_rules.h"
#include "play/board/rules/puzzle_board.h"

struct BotMove {
    enum class Kind { kNone, kBomb, kExchange };
    Kind kind = Kind::kNone;
    int cell = 0;
    DragDirection direction = DragDirection::kNone;
};

// A bomb standing on the board is tapped first. Otherwise the legal
// exchange that feeds a waiting customer, else the one that matches most
// pieces; ties go to the first in cell order.
BotMove chooseBotMove(const PuzzleBoard& board, const GuestRules& guests);
