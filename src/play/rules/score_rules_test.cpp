/*
 * Checks the score arithmetic on small worked boards, and the way double time changes levels and
 * globals. The score functions depend on their arguments alone and need no fixture; the
 * double-time rules write globals and so run under RulesTest.
 */
#include "play/rules/score_rules.h"

#include <gtest/gtest.h>

#include "play/rules/double_time.h"
#include "state/game_ids.h"
#include "state/rules_test_fixture.h"

namespace {

TEST(ScoreRules, LineOfThreeWithEightOfItsKindOnTheBoardScores241) {
    puzzleRankTable board[42];
    for (int c = 0; c < 42; ++c) {
        // Eight cells give 8 * (3 * (1 + 2) + 20) = 232; the three cleared pieces add 1 + 2 each,
        // which makes 241.
        board[c].m_nKind = c < 8 ? 4 : 2;
        board[c].m_nLvNum = c < 8 ? 1 : 5;
        board[c].m_nState = c < 3 ? 2 : 1;
    }
    int score = kindScore(board, 4, 3);
    EXPECT_EQ(score, 232);
    for (int cleared = 0; cleared < 3; ++cleared) score += pieceScore(board[cleared].m_nLvNum, 1, false);
    EXPECT_EQ(score, 241);
}

TEST(ScoreRules, KindScoreCountsEveryCellOfTheCodeWhateverItsState) {
    puzzleRankTable board[42];
    for (auto& cell : board) cell.m_nKind = 6;
    // The first value is the kind and the last the level: 5 * (2 + 2) + 20 = 40 here, and 65 for
    // the level 7 cell.
    board[10] = {4, 0, 0, 0, 0, 0, 2};
    board[20] = {4, 2, 0, 0, 0, 0, 7};
    EXPECT_EQ(kindScore(board, 4, 5), (5 * 4 + 20) + (5 * 9 + 20));
    EXPECT_EQ(kindScore(board, 3, 5), 0);
}

TEST(ScoreRules, PieceScoreFactorsByGroupNumber) {
    struct Case {
        int level, group;
        bool doubleTime;
        int score;
    };
    // Level 4 in group 5 gives (4 + 2) * 5 = 30, and 90 in double time.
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

    feed[41].m_nLvNum = 7;  // dealt anew while doubled
    endDoubleTime(play, feed);
    EXPECT_EQ(play[0].m_nLvNum, 3);
    // Halving drops the remainder, so 7 becomes 3.
    EXPECT_EQ(feed[41].m_nLvNum, 3);
    EXPECT_FALSE(m_bDoubleTime);
    EXPECT_EQ(ex_nDoubleTime, 0);
    // Set again, because the end banner is now due to be drawn.
    EXPECT_TRUE(m_bDoubleOn);
    EXPECT_EQ(m_nGameEndFlag, end_stage::kDoubleTimeEndBanner);
    EXPECT_EQ(m_nDoubleComboSum, 0);
}

}  // namespace
