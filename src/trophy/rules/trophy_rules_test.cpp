/*
 * Drives the trophy rules through the global state and checks flags, counters, time stamps and the
 * words of the saved files. The fixture supplies the clock and file reader. Both trophy files are
 * read as forty words: twenty flags, then twenty values, so the value of trophy i is word 20 + i.
 */
#include "trophy/rules/trophy_rules.h"

#include <gtest/gtest.h>

#include "state/globals.h"
#include "state/rules_test_fixture.h"
#include "trophy/rules/trophy_tables.h"

namespace {

using TrophyRules = RulesTest;

// What the board does for one cleared piece.
void clearOnePiece() {
    processTrophyPlayConditionPlus(0);
    processTrophyPlayConditionPlus(1);
    processTrophyPlayConditionPlus(4);
    processTrophyPlayCheck();
    zumpelSaveTrophyWrite();
}

TEST_F(TrophyRules, The500thClearedPieceEarnsTrophy0AndWritesBothFiles) {
    for (int i = 0; i < 499; ++i) clearOnePiece();
    EXPECT_FALSE(m_bTrophyClear[0]);
    // Moving the clock just before the last piece proves that the stamp is taken at the earning,
    // not at the start of the test.
    m_clock += 77;
    clearOnePiece();
    EXPECT_TRUE(m_bTrophyClear[0]);
    EXPECT_TRUE(m_bTrophyNew[0]);
    EXPECT_EQ(m_nNowTrophyNewTime, m_clock);

    const auto trophy = fileWords("zumpelChinaTrophy.dat");
    ASSERT_EQ(trophy.size(), 40u);
    EXPECT_EQ(trophy[0], 1);
    EXPECT_EQ(trophy[20 + 0], 500);
    const auto fresh = fileWords("zumpelChinaTrophyNew.dat");
    ASSERT_EQ(fresh.size(), 40u);
    EXPECT_EQ(fresh[0], 1);
    EXPECT_EQ(fresh[20 + 0], m_clock);
    // A neighbour's mark must stay 0, which shows that one earning marks one trophy.
    EXPECT_EQ(fresh[1], 0);

    // Counter 0 stops; 1 and 4 go on.
    clearOnePiece();
    EXPECT_EQ(m_nTrophyCondition[0], 500);
    EXPECT_EQ(m_nTrophyCondition[1], 501);
    EXPECT_EQ(m_nTrophyCondition[4], 501);
}

// Each customer adds two counts, so trophy 2 stands at 98 before the last customer and reaches its
// target of 100 on that customer's second bite. Trophy 3 gets the same 100 counts and must still
// be open.
TEST_F(TrophyRules, FiftyServedCustomersEarnTrophy2) {
    for (int customer = 0; customer < 50; ++customer) {
        EXPECT_FALSE(m_bTrophyClear[2]) << customer;
        for (int bite = 0; bite < 2; ++bite) {
            processTrophyPlayConditionPlus(2);
            processTrophyPlayConditionPlus(3);
            processTrophyPlayConditionPlus(5);
            processTrophyPlayCheck();
        }
    }
    EXPECT_TRUE(m_bTrophyClear[2]);
    EXPECT_FALSE(m_bTrophyClear[3]);
}

TEST_F(TrophyRules, PlayCheckEarnsEveryDueTrophyInItsOrder) {
    // Each earning stamps a new second, which shows the order.
    int tick = 0;
    // Every clock read advances one second, so the k-th earning is stamped kStartClock + k
    // provided each earning reads the clock exactly once.
    setWallClockSource([&] { return kStartClock + tick++; });
    // Counters are filled in the reverse of the expected order, so the stamps can't match merely
    // by following the order of filling.
    for (int i : {14, 7, 6, 9, 8, 5, 4, 3, 2, 1, 0}) m_nTrophyCondition[i] = m_nTrophyConditionResult[i];
    m_nTrophyCondition[10] = 100;  // not a play trophy
    processTrophyPlayCheck();
    const int order[] = {0, 1, 2, 3, 4, 5, 8, 9, 6, 7, 14};
    for (int k = 0; k < 11; ++k) {
        EXPECT_TRUE(m_bTrophyClear[order[k]]) << order[k];
        EXPECT_EQ(m_saveTrophyNewTime[order[k]], kStartClock + k) << order[k];
    }
    EXPECT_FALSE(m_bTrophyClear[10]);
}

TEST_F(TrophyRules, ResultCheckEarnsMissionAndLevelTrophiesWithoutTheTrophyFile) {
    // Level 27 is enough for trophies 15 and 16 but not for 17.
    m_nLevel = 27;
    m_nTrophyCondition[10] = 16;
    processTrophyResultCheck();
    EXPECT_TRUE(m_bTrophyClear[10]);
    EXPECT_TRUE(m_bTrophyClear[15]);
    EXPECT_TRUE(m_bTrophyClear[16]);
    EXPECT_FALSE(m_bTrophyClear[17]);
    EXPECT_TRUE(m_bTrophyNew[16]);
    // The file of new marks is already written at this point, while the trophy file still holds 0
    // for the same trophy.
    EXPECT_EQ(fileWords("zumpelChinaTrophyNew.dat")[20 + 16], m_clock);
    EXPECT_EQ(fileWords("zumpelChinaTrophy.dat")[16], 0);  // the result screen writes it
}

TEST_F(TrophyRules, ResultCheckLeavesEarnedTrophiesAlone) {
    m_nLevel = 13;
    // One short of trophy 10's target of 16.
    m_nTrophyCondition[10] = 15;
    processTrophyResultCheck();
    for (int i : {10, 15, 16, 17, 18, 19}) EXPECT_FALSE(m_bTrophyClear[i]) << i;

    // Setting the flag by hand leaves the stamp at 0, so a second earning would show up as the
    // current clock value.
    m_bTrophyClear[15] = true;
    m_nLevel = 14;
    m_clock += 5;
    processTrophyResultCheck();
    EXPECT_EQ(m_saveTrophyNewTime[15], 0);  // not earned again
}

TEST_F(TrophyRules, CustomerCoinsCountTowardTrophies8And9) {
    trophyAddCustomerCoins(0);
    trophyAddCustomerCoins(-3);
    EXPECT_EQ(m_nTrophyCondition[8], 0);
    // 49 payments of 10 make 490, short of the 500 that trophy 8 needs; the next payment reaches
    // it exactly. The one after that adds to counter 9 alone, giving 500 and 510.
    for (int k = 0; k < 49; ++k) trophyAddCustomerCoins(10);
    EXPECT_FALSE(m_bTrophyClear[8]);
    trophyAddCustomerCoins(10);
    EXPECT_TRUE(m_bTrophyClear[8]);
    EXPECT_FALSE(m_bTrophyClear[9]);
    trophyAddCustomerCoins(10);
    EXPECT_EQ(m_nTrophyCondition[8], 500);
    EXPECT_EQ(m_nTrophyCondition[9], 510);
    const auto trophy = fileWords("zumpelChinaTrophy.dat");
    EXPECT_EQ(trophy[8], 1);
    EXPECT_EQ(trophy[20 + 9], 510);
}

TEST_F(TrophyRules, CountersAndEarningIgnoreIndicesOutsideTheTable) {
    // 20 is the first index past the table, and -1 the last one before it.
    processTrophyPlayConditionPlus(20);
    processTrophyPlayConditionPlus(-1);
    earnTrophy(25);
    raiseTrophyPopup(-2);
    EXPECT_FALSE(m_bTrophyPopupVisible);
    // Trophy 13 has not been earned here: the popup request checks the index, not the earned flag.
    raiseTrophyPopup(13);
    EXPECT_TRUE(m_bTrophyPopupVisible);
    EXPECT_EQ(m_nTrophyImgNum, 13);
}

}  // namespace
