#pragma once
// The built-in player's choice of move, from what a player sees: the
// pieces on the board and what the customers at the counter order.

#include <array>
#include <optional>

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

// chooseBotMove for a player asked every frame: a board without a move is
// remembered by the kind and state of every cell (all that decides whether
// a move exists), and is not searched again until one of them changes.
class BotMoveSearch {
public:
    BotMove choose(const PuzzleBoard& board, const GuestRules& guests);

private:
    struct CellKey {
        int kind = 0;
        int state = 0;
        bool operator==(const CellKey&) const = default;
    };
    using BoardKey = std::array<CellKey, kBoardCells>;

    static BoardKey keyOf(const PuzzleBoard& board);

    std::optional<BoardKey> m_boardWithoutMove;
};
