/*
 * Checks the scoring formulas on hand-built boards, then whole moves through the board rules, the
 * score trophies and the double-time switch. The formula tests call kindScore and pieceScore
 * directly. The board tests feed each step's report to addBoardReport and compare the global score
 * and trophy counters with sums worked out by hand. The expected values are written as products so
 * that each factor can be traced to a cell count, a level or a group count.
 */
#include "play/rules/score_rules.h"

#include <gtest/gtest.h>

#include "play/board/rules/board_fixture.h"
#include "play/board/rules/double_time.h"
#include "state/game_ids.h"
#include "state/globals.h"
#include "state/rules_test_fixture.h"
#include "state/save_files.h"

namespace {

TEST(ScoreRules, LineOfThreeWithEightOfItsKindOnTheBoardScores241) {
    puzzleRankTable board[42];
    for (int c = 0; c < 42; ++c) {
        board[c].m_nKind = c < 8 ? 4 : 2;
        board[c].m_nLvNum = c < 8 ? 1 : 5;
        board[c].m_nState = c < 3 ? 2 : 1;
    }
    // The three clearing cells and the five resting ones count alike, so all eight score: 8 * (3 *
    // 3 + 20) = 232. The level 5 cells of kind 2 must add nothing. The three pieces then bring 3
    // each, which makes 241.
    int score = kindScore(board, 4, 3);
    EXPECT_EQ(score, 232);
    for (int cleared = 0; cleared < 3; ++cleared) score += pieceScore(board[cleared].m_nLvNum, 1, false);
    EXPECT_EQ(score, 241);
}

TEST(ScoreRules, KindScoreCountsEveryCellOfTheCodeWhateverItsState) {
    puzzleRankTable board[42];
    for (auto& cell : board) cell.m_nKind = 6;
    // The first value is the kind and the last the level. Levels 2 and 7 with count 5 give 5 * 4 +
    // 20 = 40 and 5 * 9 + 20 = 65.
    board[10] = {4, 0, 0, 0, 0, 0, 2};
    board[20] = {4, 2, 0, 0, 0, 0, 7};
    EXPECT_EQ(kindScore(board, 4, 5), (5 * 4 + 20) + (5 * 9 + 20));
    // A code with no cell on the board scores 0, without even the flat 20.
    EXPECT_EQ(kindScore(board, 3, 5), 0);
}

TEST(ScoreRules, PieceScoreFactorsByGroupNumber) {
    struct Case {
        int level, group;
        bool doubleTime;
        int score;
    };
    // The cases sit on both sides of the step from two groups to three: at two, double time
    // changes nothing; at three, level 1 goes from 3 to 9, or to 27 in double time.
    for (const Case c : {Case{1, 1, false, 3},
                         {1, 2, false, 3},
                         {1, 2, true, 3},
                         {1, 3, false, 9},
                         {1, 3, true, 27},
                         {4, 5, false, 30},
                         {4, 5, true, 90}}) {
        EXPECT_EQ(pieceScore(c.level, c.group, c.doubleTime), c.score)
            << "level " << c.level << " group " << c.group << " double " << c.doubleTime;
    }
}

class BoardScoreTest : public ::testing::Test, public BoardTest {
protected:
    // Every step's report added up as the game does, until play resumes.
    void play(const BoardReport& first) {
        addBoardReport(first, board.records());
        // The guard ends the loop if the board never returns to kPlay, so a broken phase change
        // fails the test instead of hanging it.
        for (int guard = 0; guard < 10000 && m_nGamePlayFlag != phase::kPlay; ++guard) {
            const BoardReport report =
                m_nGamePlayFlag == phase::kClearing ? board.clearingTick() : board.processRefilPuzze();
            // Each report is added before the next step runs, because the kind score must be taken
            // over the board as that step left it.
            addBoardReport(report, board.records());
        }
    }
};

TEST_F(BoardScoreTest, SwapThatMakesALineOfThreeWithEightOfItsKindScores241) {
    // Cell 9 (a 4) up into cell 2 makes 4 4 4 in row 0; eight 4s of level 1
    // stand on the board; the refill makes no further line.
    loadBoard(board, "4410101 2343232 4101010 2323234 0141010 2324234");
    board.touchBegan(9, cellCentreX(9), cellCentreY(9));
    ASSERT_EQ(board.touchMoved(cellCentreX(9), cellCentreY(9) + 9).result, MoveProposal::Result::kAccepted);
    play(board.commitExchange());
    EXPECT_EQ(m_nNowScore, 8 * (3 * 3 + 20) + 3 * 3);
    // Counters 0 and 4 go up once per removed piece, counter 14 once per registered group.
    EXPECT_EQ(m_nTrophyCondition[0], 3);
    EXPECT_EQ(m_nTrophyCondition[4], 3);
    EXPECT_EQ(m_nTrophyCondition[14], 1);
}

TEST_F(BoardScoreTest, ThreeGroupsAtOnceMultiplyEveryPieceByThree) {
    // Three lines of three at once, kinds 4, 5 and 6 of level 1, three of
    // each kind on the board: with three groups every piece scores (1 + 2) * 3.
    loadBoard(board, "4440101 2323232 5550101 2323232 6660101 2323232");
    addBoardReport(board.startPuzzleCheck(), board.records());
    for (int step = 0; step < 3; ++step) addBoardReport(board.clearingTick(), board.records());
    // Stopping at kRefill keeps newly dealt pieces out of the sum.
    ASSERT_EQ(m_nGamePlayFlag, phase::kRefill);
    const int kindScores = 3 * (3 * (3 * 3 + 20));
    // The kind scores come to 3 * 3 * 29 = 261 and the nine pieces to 9 * 9 = 81, so 342 in all.
    EXPECT_EQ(m_nNowScore, kindScores + 3 * 3 * 3 + 3 * 3 * 3 + 3 * 3 * 3);
}

class ScoreTrophiesTest : public RulesTest {};

TEST_F(ScoreTrophiesTest, EarnedAboveTheirTargets) {
    m_nNowScore = 10000;
    checkScoreTrophies();
    EXPECT_FALSE(m_bTrophyClear[6]);
    m_nNowScore = 10001;
    checkScoreTrophies();
    EXPECT_TRUE(m_bTrophyClear[6]);
    EXPECT_FALSE(m_bTrophyClear[7]);
    EXPECT_FALSE(m_bTrophyNew[6]) << "earned in play without the new mark";
    // Clearing the flag in memory first means that only the saved file can set it again.
    m_bTrophyClear[6] = false;
    ASSERT_TRUE(zumpelSaveTrophyRead());
    EXPECT_TRUE(m_bTrophyClear[6]) << "saved";
    m_nNowScore = 50001;
    checkScoreTrophies();
    EXPECT_TRUE(m_bTrophyClear[7]);
}

class DoubleTimeTest : public RulesTest {};

TEST_F(DoubleTimeTest, StartDoublesAndEndHalvesEveryPlayAndFeedLevel) {
    puzzleRankTable play[42];
    puzzleRankTable feed[42];
    play[0].m_nLvNum = 3;
    feed[41].m_nLvNum = 5;
    m_nDoubleComboSum = 102;

    startDoubleTime(play, feed);
    EXPECT_EQ(play[0].m_nLvNum, 6);
    EXPECT_EQ(feed[41].m_nLvNum, 10);
    EXPECT_EQ(ex_nDoubleTime, 10);
    EXPECT_TRUE(m_bDoubleTime);
    EXPECT_TRUE(m_bDoubleOn);
    EXPECT_EQ(m_nGameEndFlag, end_stage::kDoubleTimeBanner);

    // Halving is integer division, so an odd level dealt during double time rounds down: 7 becomes
    // 3.
    feed[41].m_nLvNum = 7;  // dealt anew while doubled
    endDoubleTime(play, feed);
    EXPECT_EQ(play[0].m_nLvNum, 3);
    EXPECT_EQ(feed[41].m_nLvNum, 3);
    EXPECT_FALSE(m_bDoubleTime);
    EXPECT_EQ(ex_nDoubleTime, 0);
    // m_bDoubleOn stays set after double time ends, while m_bDoubleTime and the combo sum are
    // reset.
    EXPECT_TRUE(m_bDoubleOn);
    EXPECT_EQ(m_nGameEndFlag, end_stage::kDoubleTimeEndBanner);
    EXPECT_EQ(m_nDoubleComboSum, 0);
}

}  // namespace
