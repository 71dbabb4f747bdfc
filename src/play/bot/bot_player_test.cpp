#include "play/bot/bot_player.h"

#include <gtest/gtest.h>

#include "play/board/rules/board_fixture.h"
#include "play/bot/bot_move.h"
#include "state/game_ids.h"
#include "state/globals.h"

namespace {

// No exchange makes a line: every diagonal holds one code.
constexpr const char* kNoMove = "0123456 1234560 2345601 3456012 4560123 5601234";

TEST(BotMove, NothingToDoOnABoardWithoutAMove) {
    initZumpel();
    PuzzleBoard board;
    GuestRules guests;
    loadBoard(board, kNoMove);
    EXPECT_EQ(chooseBotMove(board, guests).kind, BotMove::Kind::kNone);
}

TEST(BotMove, TapsABombFirst) {
    initZumpel();
    PuzzleBoard board;
    GuestRules guests;
    loadBoard(board, "0023456 1234560 2345601 3456012 4560123 5601834");
    const BotMove move = chooseBotMove(board, guests);
    EXPECT_EQ(move.kind, BotMove::Kind::kBomb);
    EXPECT_EQ(move.cell, 39);
}

TEST(BotMove, PrefersFeedingAWaitingCustomerToTheBiggestMatch) {
    initZumpel();
    PuzzleBoard board;
    GuestRules guests;
    // Two moves: cell 2 right makes three 0s in row 0; cell 30 down makes
    // four 6s in row 5.
    loadBoard(board, "0050456 1234560 2345601 3456012 4560123 6616324");
    BotMove move = chooseBotMove(board, guests);
    ASSERT_EQ(move.kind, BotMove::Kind::kExchange);
    EXPECT_EQ(move.cell, 30) << "the most pieces when nobody waits";
    EXPECT_EQ(move.direction, DragDirection::kDown);

    guests.m_GuestTable[1].m_nChar = 3;
    guests.m_GuestTable[1].m_nStance = stance::kWaiting;
    guests.m_GuestTable[1].m_nOrderKind = 0;
    guests.m_GuestTable[1].m_nOrderNum = 5;
    move = chooseBotMove(board, guests);
    ASSERT_EQ(move.kind, BotMove::Kind::kExchange);
    EXPECT_EQ(move.cell, 2) << "the customer waiting for code 0";
    EXPECT_EQ(move.direction, DragDirection::kRight);
}

// A board searched once without a move is not searched again, yet a change
// of any cell is seen at once: the move that appears is the one found.
TEST(BotMoveSearch, SeesTheMoveThatAChangeOfTheBoardMakes) {
    initZumpel();
    PuzzleBoard board;
    GuestRules guests;
    BotMoveSearch search;
    loadBoard(board, kNoMove);
    EXPECT_EQ(search.choose(board, guests).kind, BotMove::Kind::kNone);
    EXPECT_EQ(search.choose(board, guests).kind, BotMove::Kind::kNone);

    // Cell 3 becomes a 2: cell 1 exchanged with the 2 below it makes 2 2 2.
    board.m_PuzzleBoard[3].m_nKind = 2;
    const BotMove move = search.choose(board, guests);
    const BotMove fresh = chooseBotMove(board, guests);
    ASSERT_EQ(move.kind, BotMove::Kind::kExchange);
    EXPECT_EQ(move.cell, fresh.cell);
    EXPECT_EQ(move.direction, fresh.direction);

    // A bomb that lands on a board without a move is tapped.
    loadBoard(board, kNoMove);
    EXPECT_EQ(search.choose(board, guests).kind, BotMove::Kind::kNone);
    board.m_PuzzleBoard[20].m_nState = kStateEmpty;
    EXPECT_EQ(search.choose(board, guests).kind, BotMove::Kind::kNone);
    board.m_PuzzleBoard[20].m_nKind = kColumnBomb;
    board.m_PuzzleBoard[20].m_nState = kStatePiece;
    const BotMove bomb = search.choose(board, guests);
    EXPECT_EQ(bomb.kind, BotMove::Kind::kBomb);
    EXPECT_EQ(bomb.cell, 20);
}

TEST(BotPlayer, StopsAtOnceWithoutAGame) {
    BotPlayer bot(5);
    EXPECT_FALSE(bot.beforeFrame());
    EXPECT_EQ(bot.report()["bot"]["moves"], 0);
}

}  // namespace
