#include "play/board/rules/move_search.h"

#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <vector>

#include "play/board/rules/board_fixture.h"
#include "play/board/rules/board_tables.h"
#include "play/board/rules/line_scan.h"

namespace {

// Every diagonal holds one code: no exchange makes a line.
constexpr const char* kDead = "0123456 1234560 2345601 3456012 4560123 5601234";

std::vector<Exchange> exchangesTheGameAccepts(const PuzzleBoard& board) {
    std::vector<Exchange> accepted;
    for (const Exchange& e : allExchanges()) {
        if (board.processOkPuzzle(e.cell, e.neighbour, board.records()[e.cell], board.records()[e.neighbour]))
            accepted.push_back(e);
    }
    return accepted;
}

TEST(MoveSearch, ListsEveryNeighbourPairOnceInSearchOrder) {
    const auto& list = allExchanges();
    EXPECT_EQ(list.size(), 71u);
    EXPECT_EQ(list[0], (Exchange{0, 1}));
    EXPECT_EQ(list[1], (Exchange{0, 7}));
    EXPECT_EQ(list[12], (Exchange{6, 13}));
    EXPECT_EQ(list.back(), (Exchange{40, 41}));
}

struct BoardCase {
    const char* name;
    const char* rows;
    std::optional<Exchange> exchange;  // the only one, when there is one
    std::optional<int> bomb;
};

class MoveSearchBoards : public ::testing::TestWithParam<BoardCase>, public BoardTest {};

TEST_P(MoveSearchBoards, FindsWhatTheGameAccepts) {
    const BoardCase& c = GetParam();
    loadBoard(board, c.rows);
    const std::vector<Exchange> accepted = exchangesTheGameAccepts(board);
    ASSERT_EQ(accepted.size(), c.exchange ? 1u : 0u);
    EXPECT_EQ(findExchange(board.records()), c.exchange);
    EXPECT_EQ(findBomb(board.records()), c.bomb);
    EXPECT_EQ(boardIsDead(board.records()), !c.exchange && !c.bomb);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MoveSearchBoards,
    ::testing::Values(BoardCase{"Dead", kDead, std::nullopt, std::nullopt},
                      BoardCase{"DeadButABomb", "0123456 1234560 2345601 3456012 4560123 5601834",
                                std::nullopt, 39},
                      // Cell 1 exchanged with the 2 below it makes 2 2 2 in row 0.
                      BoardCase{"OneMoveLeft", "0122456 1234560 2345601 3456012 4560123 5601234",
                                Exchange{1, 8}, std::nullopt},
                      // The bottom-right corner: its 4 exchanged with the 2 left of it
                      // makes 2 2 2 in column 6.
                      BoardCase{"OnlyMoveAtTheCorner", "0123456 1234560 2345601 3456012 4560152 5601324",
                                Exchange{40, 41}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MoveSearch, ABombThatIsNotStandingIsNotTapped) {
    initZumpel();
    PuzzleBoard board;
    loadBoard(board, "0123456 1234560 2345601 3456012 4560123 5601834");
    BoardAccess::state(board).m_PuzzleBoard[39].m_nState = kStateMatched;
    EXPECT_EQ(findBomb(board.records()), std::nullopt);
    EXPECT_TRUE(boardIsDead(board.records()));
}

// A game starts from a stored layout: none of them is dead, so a board
// can only die when a cascade ends.
TEST(MoveSearch, EveryStoredLayoutOffersAnExchange) {
    for (int mode = 0; mode < kModeCount; ++mode) {
        for (int layout = 0; layout < kStartLayouts; ++layout) {
            puzzleRankTable play[kBoardCells];
            for (int c = 0; c < kBoardCells; ++c) {
                play[c].m_nKind = m_nDefaultPimoSet[mode][layout][c];
                play[c].m_nState = kStatePiece;
            }
            EXPECT_TRUE(findExchange(play)) << "mode " << mode << " layout " << layout;
        }
    }
}

// What the game's own check says, and the cells on lines after the
// exchange by a scan of the whole board.
ExchangeOutcome wholeBoardOutcome(const PuzzleBoard& board, Exchange e) {
    puzzleRankTable copy[kBoardCells];
    for (int c = 0; c < kBoardCells; ++c) copy[c] = board.records()[c];
    std::swap(copy[e.cell], copy[e.neighbour]);
    ExchangeOutcome outcome;
    for (int c = 0; c < kBoardCells; ++c) {
        if (scanLines(copy, c).value() < 3) continue;
        outcome.lined |= uint64_t{1} << c;
        outcome.codes |= 1u << copy[c].m_nKind;
    }
    return outcome;
}

void randomBoard(PuzzleBoard& board, std::mt19937& random, int kinds) {
    for (puzzleRankTable& record : BoardAccess::state(board).m_PuzzleBoard) {
        record = puzzleRankTable{};
        record.m_nKind = static_cast<int>(random() % kinds);
        // Now and then a bomb.
        if (random() % 20 == 0) record.m_nKind = random() % 2 == 0 ? kColumnBomb : kRowBomb;
        record.m_nState = kStatePiece;
    }
}

// Random boards of few kinds (many lines) and of many (few lines): every
// exchange is judged as the game judges it, with the same cells on lines.
TEST(MoveSearch, AgreesWithTheGamesCheckOnRandomBoards) {
    initZumpel();
    PuzzleBoard board;
    std::mt19937 random(20270101);
    int accepted = 0;
    int onBoardsWithLines = 0;
    for (int round = 0; round < 600; ++round) {
        randomBoard(board, random, 3 + round % 5);
        ExchangeScan scan(board.records());
        for (const Exchange& e : allExchanges()) {
            const ExchangeOutcome outcome = scan.outcome(e);
            const ExchangeOutcome expected = wholeBoardOutcome(board, e);
            const bool ok = board.processOkPuzzle(e.cell, e.neighbour, board.records()[e.cell],
                                                  board.records()[e.neighbour]);
            ASSERT_EQ(outcome.makesLine(), ok)
                << "round " << round << " exchange " << e.cell << "-" << e.neighbour;
            ASSERT_EQ(outcome.lined, expected.lined) << "round " << round;
            ASSERT_EQ(outcome.codes, expected.codes) << "round " << round;
            accepted += ok ? 1 : 0;
            onBoardsWithLines += ok && scan.boardHasLine() ? 1 : 0;
        }
    }
    EXPECT_GT(accepted, 1000);
    EXPECT_GT(onBoardsWithLines, 100);
    EXPECT_GT(accepted - onBoardsWithLines, 1000);
}

// On a board without lines, an outcome depends on the cells it read alone:
// a change anywhere else that makes no line leaves it as it was.
TEST(MoveSearch, AnOutcomeHoldsWhileTheCellsItReadStay) {
    initZumpel();
    PuzzleBoard board;
    std::mt19937 random(7);
    int checked = 0;
    for (int round = 0; round < 300; ++round) {
        randomBoard(board, random, 5 + round % 3);
        if (ExchangeScan(board.records()).boardHasLine()) continue;
        for (const Exchange& e : allExchanges()) {
            const ExchangeOutcome before = ExchangeScan(board.records()).outcome(e);
            const int cell = static_cast<int>(random() % kBoardCells);
            if ((before.read >> cell & 1) != 0) continue;
            puzzleRankTable& record = BoardAccess::state(board).m_PuzzleBoard[cell];
            const int old = record.m_nKind;
            record.m_nKind = static_cast<int>(random() % 9);
            ExchangeScan after(board.records());
            if (!after.boardHasLine()) {
                const ExchangeOutcome changed = after.outcome(e);
                ASSERT_EQ(changed.lined, before.lined) << "round " << round << " cell " << cell;
                ASSERT_EQ(changed.codes, before.codes) << "round " << round << " cell " << cell;
                ++checked;
            }
            record.m_nKind = old;
        }
    }
    EXPECT_GT(checked, 3000);
}

}  // namespace
