// Many random moves and taps on random boards; the board's invariants are
// checked after every step of every cascade.

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "play/board/rules/board_fixture.h"
#include "play/board/rules/line_scan.h"

namespace {

// Drives the board through its touch interface and reads the state directly to check it. The
// helpers use ASSERT macros, which return only from the helper itself, so callers wrap them in
// ASSERT_NO_FATAL_FAILURE to stop as well.
class BoardPropertyTest : public ::testing::Test, public BoardTest {
protected:
    // Holds in the middle of a cascade too, so play cells may be empty or matched here. The feed
    // is held to more: ordinary pieces only, no bombs, and no cell in the matched state.
    void checkRecords() {
        for (int c = 0; c < kBoardCells; ++c) {
            const puzzleRankTable& play = state.m_PuzzleBoard[c];
            ASSERT_GE(play.m_nKind, 0);
            ASSERT_LE(play.m_nKind, 8);
            ASSERT_GE(play.m_nState, 0);
            ASSERT_LE(play.m_nState, 2);
            const puzzleRankTable& feed = state.m_RefilBoard[c];
            ASSERT_TRUE(isPiece(feed.m_nKind));
            ASSERT_GE(feed.m_nState, 0);
            ASSERT_LE(feed.m_nState, 1);
            const int mark = state.m_nBombMark[c];
            ASSERT_TRUE(mark == 0 || mark == kColumnBomb || mark == kRowBomb);
        }
        // The used slots of the chain must be packed at the front. With 17, 30, -1 the check
        // passes; with 17, -1, 30 the second slot sets the gap and the third fails.
        bool gap = false;
        for (int slot : state.m_nBombChain) {
            ASSERT_GE(slot, -1);
            ASSERT_LT(slot, kBoardCells);
            if (slot == -1) gap = true;
            ASSERT_FALSE(gap && slot != -1) << "chain stack has a gap";
        }
    }

    // Between cascades the board is full, without lines, and shows exactly
    // its pieces.
    void checkSettled() {
        ASSERT_TRUE(m_nGamePlayFlag == phase::kPlay || m_nGamePlayFlag == phase::kBonusTime)
            << m_nGamePlayFlag;
        ASSERT_EQ(state.m_nComboCount, 0);
        ASSERT_EQ(state.m_blastImage, 0);
        for (int c = 0; c < kBoardCells; ++c) {
            const puzzleRankTable& play = state.m_PuzzleBoard[c];
            ASSERT_EQ(play.m_nState, kStatePiece) << "cell " << c;
            ASSERT_EQ(scanLines(state.m_PuzzleBoard, c).value(), 0) << "cell " << c;
            ASSERT_EQ(state.m_playView[c].image, play.m_nKind) << "cell " << c;
            ASSERT_EQ(state.m_playView[c].effect, 0) << "cell " << c;
            ASSERT_FALSE(state.m_feedShown[c]) << "feed " << c;
        }
    }

    // Takes one clearing or refill step at a time, whichever the phase asks for, and checks the
    // records after each. The step limit turns an endless cascade into a failure instead of a
    // hang.
    void settleChecked() {
        int steps = 0;
        while (m_nGamePlayFlag == phase::kClearing || m_nGamePlayFlag == phase::kRefill) {
            ASSERT_LT(++steps, 20000) << "cascade does not end";
            if (m_nGamePlayFlag == phase::kClearing) {
                board.clearingTick();
            } else {
                board.processRefilPuzze();
            }
            ASSERT_NO_FATAL_FAILURE(checkRecords());
        }
        ASSERT_NO_FATAL_FAILURE(checkSettled());
    }

    struct Move {
        int cell;
        float dx;
        float dy;
    };

    // Tries the four drags from each cell that is not a bomb, since touching a bomb starts a blast
    // instead of a selection. The offset of 9 is just above the drag threshold of 8, so each drag
    // decides a direction.
    std::vector<Move> legalMoves() const {
        std::vector<Move> moves;
        for (int c = 0; c < kBoardCells; ++c) {
            if (isBomb(state.m_PuzzleBoard[c].m_nKind)) continue;
            for (const Move& m : {Move{c, 0, 9}, Move{c, 0, -9}, Move{c, 9, 0}, Move{c, -9, 0}}) {
                const int n = dragNeighbour(c, dragDirection(0, 0, m.dx, m.dy));
                if (n >= 0 && board.processOkPuzzle(c, n, state.m_PuzzleBoard[c], state.m_PuzzleBoard[n])) {
                    moves.push_back(m);
                }
            }
        }
        return moves;
    }

    // Plays a whole touch from the cell's centre. An accepted proposal has to be committed here,
    // because touchBegan ignores new touches while an exchange is pending.
    void touch(const Move& m) {
        const float x = cellCentreX(m.cell);
        const float y = cellCentreY(m.cell);
        board.touchBegan(m.cell, x, y);
        const MoveProposal proposal = board.touchMoved(x + m.dx, y + m.dy);
        board.touchEnded();
        if (proposal.result == MoveProposal::Result::kAccepted) board.commitExchange();
    }
};

// Plays 30 games of up to 150 steps, settling the board after each touch, then empties it of bombs
// in bonus time. The rng runs on across games while srand48 is seeded per game, so a single game
// cannot be replayed alone from its number.
TEST_F(BoardPropertyTest, RandomPlayKeepsTheBoardSound) {
    std::mt19937 rng(7);
    int cascades = 0;
    int blasts = 0;
    for (int game = 0; game < 30; ++game) {
        srand48(game);
        m_nSelectMission = game % 5;
        for (int& level : m_savePimoLv) level = static_cast<int>(rng() % 4);
        m_nGamePlayFlag = phase::kPlay;
        m_nGameEndFlag = end_stage::kNone;
        board.resetPuzzleState();
        board.dealPuzzleBoards();
        board.showDealtBoard();
        board.startPuzzleCheck();
        ASSERT_NO_FATAL_FAILURE(settleChecked());

        for (int step = 0; step < 150; ++step) {
            const std::vector<Move> moves = legalMoves();
            const int roll = static_cast<int>(rng() % 10);
            if (roll < 2 || moves.empty()) {
                // A tap anywhere, maybe dragged any way: selects, bumps,
                // is refused, moves, or sets off a bomb.
                const int cell = static_cast<int>(rng() % kBoardCells);
                const float d = (rng() % 2) ? 9.0f : -9.0f;
                const Move m = (rng() % 2) ? Move{cell, d, 0} : Move{cell, 0, d};
                // Read before the touch, while the bomb is still in its cell.
                blasts += isBomb(state.m_PuzzleBoard[cell].m_nKind) ? 1 : 0;
                touch(m);
            } else {
                touch(moves[rng() % moves.size()]);
            }
            ASSERT_NO_FATAL_FAILURE(checkRecords());
            // Counted before settling, because settleChecked runs until the clearing phase is
            // over.
            cascades += m_nGamePlayFlag == phase::kClearing ? 1 : 0;
            ASSERT_NO_FATAL_FAILURE(settleChecked());
            // Bombs are not in the list, so a board whose only option is a bomb tap also stops
            // here; the bonus loop below deals with that bomb.
            if (legalMoves().empty()) break;
        }

        // Bonus time sets off every bomb that is left.
        m_nGameEndFlag = end_stage::kBonusTime;
        m_nGamePlayFlag = phase::kBonusTime;
        for (int guard = 0; board.bonusPuzzleCheck(); ++guard) {
            ASSERT_LT(guard, 1000);
            ASSERT_NO_FATAL_FAILURE(settleChecked());
            // checkSettled would accept the play phase as well, so the return to bonus time is
            // asserted separately.
            ASSERT_EQ(m_nGamePlayFlag, phase::kBonusTime);
        }
        EXPECT_EQ(countCode(board, kColumnBomb) + countCode(board, kRowBomb), 0);
    }
    // The run did exercise cascades and blasts.
    EXPECT_GT(cascades, 1000);
    // Guards against a run that passes because hardly anything happened.
    EXPECT_GT(blasts, 10);
}

}  // namespace
