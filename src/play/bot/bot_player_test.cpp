#include "play/bot/bot_player.h"

#include <gtest/gtest.h>

#include <random>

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
    EXPECT_EQ(chooseBotMove(board.records(), guests).kind, BotMove::Kind::kNone);
}

TEST(BotMove, TapsABombFirst) {
    initZumpel();
    PuzzleBoard board;
    GuestRules guests;
    loadBoard(board, "0023456 1234560 2345601 3456012 4560123 5601834");
    const BotMove move = chooseBotMove(board.records(), guests);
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
    BotMove move = chooseBotMove(board.records(), guests);
    ASSERT_EQ(move.kind, BotMove::Kind::kExchange);
    EXPECT_EQ(move.cell, 30) << "the most pieces when nobody waits";
    EXPECT_EQ(move.direction, DragDirection::kDown);

    guests.m_GuestTable[1].m_nChar = 3;
    guests.m_GuestTable[1].m_nStance = stance::kWaiting;
    guests.m_GuestTable[1].m_nOrderKind = 0;
    guests.m_GuestTable[1].m_nOrderNum = 5;
    move = chooseBotMove(board.records(), guests);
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
    EXPECT_EQ(search.choose(board.records(), guests).kind, BotMove::Kind::kNone);
    EXPECT_EQ(search.choose(board.records(), guests).kind, BotMove::Kind::kNone);

    // Cell 3 becomes a 2: cell 1 exchanged with the 2 below it makes 2 2 2.
    BoardAccess::state(board).m_PuzzleBoard[3].m_nKind = 2;
    const BotMove move = search.choose(board.records(), guests);
    const BotMove fresh = chooseBotMove(board.records(), guests);
    ASSERT_EQ(move.kind, BotMove::Kind::kExchange);
    EXPECT_EQ(move.cell, fresh.cell);
    EXPECT_EQ(move.direction, fresh.direction);

    // A bomb that lands on a board without a move is tapped.
    loadBoard(board, kNoMove);
    EXPECT_EQ(search.choose(board.records(), guests).kind, BotMove::Kind::kNone);
    BoardAccess::state(board).m_PuzzleBoard[20].m_nState = kStateEmpty;
    EXPECT_EQ(search.choose(board.records(), guests).kind, BotMove::Kind::kNone);
    BoardAccess::state(board).m_PuzzleBoard[20].m_nKind = kColumnBomb;
    BoardAccess::state(board).m_PuzzleBoard[20].m_nState = kStatePiece;
    const BotMove bomb = search.choose(board.records(), guests);
    EXPECT_EQ(bomb.kind, BotMove::Kind::kBomb);
    EXPECT_EQ(bomb.cell, 20);
}

// A search kept over a run of boards, each a few cells away from the one
// before (now and then with a line or a bomb), chooses what a fresh search
// of each board chooses.
TEST(BotMoveSearch, KeptSearchChoosesAsAFreshOne) {
    initZumpel();
    PuzzleBoard board;
    GuestRules guests;
    BotMoveSearch search;
    std::mt19937 random(424242);
    loadBoard(board, kNoMove);
    int exchanges = 0;
    for (int step = 0; step < 5000; ++step) {
        const int changes = 1 + static_cast<int>(random() % 4);
        for (int i = 0; i < changes; ++i) {
            puzzleRankTable& record = BoardAccess::state(board).m_PuzzleBoard[random() % kBoardCells];
            record.m_nKind = random() % 200 == 0 ? kRowBomb : static_cast<int>(random() % 5);
        }
        guests.m_GuestTable[0].m_nStance = stance::kWaiting;
        guests.m_GuestTable[0].m_nOrderKind = static_cast<int>(random() % 5);
        guests.m_GuestTable[0].m_nOrderNum = static_cast<int>(random() % 2);
        const BotMove kept = search.choose(board.records(), guests);
        const BotMove fresh = chooseBotMove(board.records(), guests);
        ASSERT_EQ(kept.kind, fresh.kind) << "step " << step;
        ASSERT_EQ(kept.cell, fresh.cell) << "step " << step;
        ASSERT_EQ(kept.direction, fresh.direction) << "step " << step;
        exchanges += kept.kind == BotMove::Kind::kExchange ? 1 : 0;
    }
    EXPECT_GT(exchanges, 1000);
}

TEST(BotPlayer, StopsAtOnceWithoutAGame) {
    BotPlayer bot(5);
    EXPECT_FALSE(bot.beforeFrame());
    EXPECT_EQ(bot.report()["bot"]["moves"], 0);
}

}  // namespace
