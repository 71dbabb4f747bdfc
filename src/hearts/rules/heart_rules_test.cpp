/*
 * The fixture tests put hearts, coins and times into the globals that the rules share, call one
 * rule with a time built from m_clock, then check the result, the globals and often the words
 * saved on disk. Tests of the catch-up also store both files first, because catchUpHearts reads
 * them back over whatever memory holds. Purchases start from a pending flag and a code, and the
 * spend sequence is stepped through m_nHeartTime, so the order of calls within a test matters.
 */
#include "hearts/rules/heart_rules.h"

#include <gtest/gtest.h>

#include "state/game_ids.h"
#include "state/globals.h"
#include "state/rules_test_fixture.h"
#include "state/save_ranges.h"

namespace {

// Saves made by one helper call are what the next catch-up reads, so a test can change memory
// afterwards without affecting the outcome.
class HeartRules : public RulesTest {
protected:
    // Puts hearts and clock into the files, as a later run would find them.
    void storeHearts(int hearts, int preTime) {
        m_nHeartNum = hearts;
        m_savePreTime = preTime;
        zumpelHeartWrite();
        zumpelTimeWrite();
    }
};

TEST_F(HeartRules, CatchUpAddsOneHeartPerPeriodFromTheFiles) {
    // 35 minutes are 2100 seconds. The wait starts at 600 - 2100 = -1500 and grows by 600 with
    // each heart: -900, -300, 300. It turns positive after three hearts, with 300 seconds left.
    storeHearts(0, m_clock - 35 * 60);
    m_nHeartNum = 99;  // the files count, not memory
    const int left = catchUpHearts(m_clock);
    EXPECT_EQ(m_nHeartNum, 3);
    // The clock moves by whole periods (3 * 600) and not up to the present, so the 300 seconds
    // already waited towards the fourth heart are kept.
    EXPECT_EQ(m_savePreTime, m_clock - 35 * 60 + 1800);
    EXPECT_EQ(heartCountdownText(left), "5:0");
    EXPECT_EQ(fileWords("zumpelChinaJuce.dat")[0], 3);
    // The saved time has to move along with the saved count, otherwise the next catch-up would
    // grant the same three hearts again.
    EXPECT_EQ(fileWords("zumpelChinaTime.dat")[0], m_savePreTime);
}

TEST_F(HeartRules, CatchUpStopsAtFiveAndLeavesMoreAlone) {
    // 3000 seconds would cover five periods, but only one heart fits below the limit of five.
    storeHearts(4, m_clock - 50 * 60);
    catchUpHearts(m_clock);
    EXPECT_EQ(m_nHeartNum, 5);

    // At five or more the catch-up loop is never entered, so neither the count nor the clock
    // changes, however old the clock is.
    storeHearts(7, m_clock - 50 * 60);
    catchUpHearts(m_clock);
    EXPECT_EQ(m_nHeartNum, 7);
    EXPECT_EQ(m_savePreTime, m_clock - 50 * 60);
}

TEST_F(HeartRules, CatchUpEndsASpendSequence) {
    m_nHeartFlag = true;
    m_nHeartTime = 3;
    catchUpHearts(m_clock);
    EXPECT_FALSE(m_nHeartFlag);
    EXPECT_EQ(m_nHeartTime, 0);
}

TEST_F(HeartRules, ABackwardClockShowsTheLongerWaitAndAddsNothing) {
    // A stored time 1000 seconds ahead makes the elapsed time negative, so the wait is 600 + 1000
    // = 1600 seconds.
    storeHearts(2, m_clock + 1000);
    const int left = catchUpHearts(m_clock);
    EXPECT_EQ(m_nHeartNum, 2);
    EXPECT_EQ(left, 1600);
    // After 1599 of those seconds one is left. A heart needs less than one second left, so the
    // count stays at two.
    EXPECT_EQ(regenerateHeart(m_clock + 1599), 1);
    EXPECT_EQ(m_nHeartNum, 2);
}

// The clock moved back a year while a bar is up: the heart comes at most an
// hour and a period later, as after a read, not a year later.
TEST_F(HeartRules, AClockSetBackWhileTheBarIsUpWaitsAnHourAtMost) {
    storeHearts(2, m_clock);
    catchUpHearts(m_clock);
    const int yearBack = m_clock - 365 * 24 * 3600;
    // The stored time is first pulled back to kMaxHeartClockLead after the new present, and one
    // full period is then added to that lead.
    EXPECT_EQ(regenerateHeart(yearBack), kMaxHeartClockLead + kHeartPeriodSeconds);
    // The call before has already shortened the stored time, so exactly one period has passed
    // since it here and the wait reaches 0.
    EXPECT_EQ(regenerateHeart(yearBack + kMaxHeartClockLead + kHeartPeriodSeconds), 0);
    EXPECT_EQ(m_nHeartNum, 3);
}

TEST_F(HeartRules, RegenerationCountsTheNextHeartFromItsArrival) {
    m_nHeartNum = 0;
    // One second short of a period, so the first call only reports the wait.
    m_savePreTime = m_clock - 599;
    EXPECT_EQ(heartCountdownText(regenerateHeart(m_clock)), "0:1");
    EXPECT_EQ(m_nHeartNum, 0);
    EXPECT_EQ(heartCountdownText(regenerateHeart(m_clock + 1)), "0:0");
    EXPECT_EQ(m_nHeartNum, 1);
    // Unlike the catch-up, a live tick restarts the clock at the present instead of adding a
    // period to the old time.
    EXPECT_EQ(m_savePreTime, m_clock + 1);
    // A repeated call within the same second finds the restarted clock and a full wait, so it
    // cannot add a second heart.
    EXPECT_EQ(heartCountdownText(regenerateHeart(m_clock + 1)), "10:0");
    EXPECT_EQ(fileWords("zumpelChinaJuce.dat")[0], 1);
    EXPECT_EQ(fileWords("zumpelChinaTime.dat")[0], m_clock + 1);
}

// These functions depend on their argument alone, so no fixture is needed. 545 is 9 * 60 + 5, and
// the extra hearts are those above five: 105 - 5 = 100.
TEST(HeartTexts, CountdownHasNoLeadingZerosAndExtraHeartsAPlus) {
    EXPECT_EQ(heartCountdownText(545), "9:5");
    EXPECT_EQ(heartCountdownText(600), "10:0");
    EXPECT_EQ(heartCountdownText(61), "1:1");
    EXPECT_EQ(extraHeartsText(7), "+2");
    EXPECT_EQ(extraHeartsText(105), "+100");
}

TEST_F(HeartRules, PurchaseNeedsAHundredCoins) {
    m_bGoldPurchaseOk = true;
    m_nGoldPurchaseNum = kHeartPurchaseCode;
    m_nMoney = 99;
    // The check for room comes before the check for coins, so the count must leave space for five
    // more to reach the coin refusal.
    m_nHeartNum = 2;
    EXPECT_EQ(settleHeartPurchase(10), HeartPurchase::kNotEnoughCoins);
    // A refusal also uses up the request. The second call below therefore returns kNone instead of
    // refusing again on each tick.
    EXPECT_FALSE(m_bGoldPurchaseOk);
    EXPECT_EQ(m_nMoney, 99);
    EXPECT_EQ(m_nHeartNum, 2);
    EXPECT_FALSE(m_bTrophyClear[12]);
    EXPECT_EQ(settleHeartPurchase(10), HeartPurchase::kNone);
}

TEST_F(HeartRules, APurchaseThatDoesNotFitIsRefusedBeforeAnyCoinIsSpent) {
    struct Case {
        int hearts;
        HeartPurchase result;
        int heartsAfter;
        int coinsAfter;
    };
    // The limit is inclusive: a pack may fill the hearts to exactly kMaxHearts, but with one heart
    // more at the start it is refused. Only the bought case drops from 500 to 400 coins.
    const Case cases[] = {
        {kMaxHearts - kHeartPackCount, HeartPurchase::kBought, kMaxHearts, 400},
        {kMaxHearts - kHeartPackCount + 1, HeartPurchase::kHeartsFull, kMaxHearts - kHeartPackCount + 1, 500},
        {kMaxHearts, HeartPurchase::kHeartsFull, kMaxHearts, 500},
    };
    for (const Case& c : cases) {
        m_bGoldPurchaseOk = true;
        m_nGoldPurchaseNum = kHeartPurchaseCode;
        m_nMoney = 500;
        m_nHeartNum = c.hearts;
        // A refusal writes no file, so the 500 coins are saved beforehand to give the file check
        // below a known value.
        zumpelSaveFileWrite();
        EXPECT_EQ(settleHeartPurchase(10), c.result) << c.hearts;
        EXPECT_FALSE(m_bGoldPurchaseOk);
        EXPECT_EQ(m_nHeartNum, c.heartsAfter) << c.hearts;
        EXPECT_EQ(m_nMoney, c.coinsAfter) << c.hearts;
        EXPECT_EQ(fileWords("zumpelChinaSave.dat")[1], c.coinsAfter) << c.hearts;
    }
}

TEST_F(HeartRules, FirstPurchaseEarnsTrophy12AndRaisesThePopup) {
    m_bGoldPurchaseOk = true;
    m_nGoldPurchaseNum = kHeartPurchaseCode;
    // Exactly the price is enough, since only fewer coins than the price are refused.
    m_nMoney = 100;
    m_nHeartNum = 2;
    EXPECT_EQ(settleHeartPurchase(10), HeartPurchase::kBought);
    EXPECT_EQ(m_nMoney, 0);
    EXPECT_EQ(m_nHeartNum, 7);
    EXPECT_TRUE(m_bTrophyClear[12]);
    EXPECT_TRUE(m_bTrophyPopupVisible);
    EXPECT_EQ(m_nTrophyImgNum, 12);
    EXPECT_EQ(fileWords("zumpelChinaJuce.dat")[0], 7);
    EXPECT_EQ(fileWords("zumpelChinaSave.dat")[1], 0);
    EXPECT_EQ(fileWords("zumpelChinaTrophy.dat")[12], 1);
    EXPECT_EQ(fileWords("zumpelChinaTrophyNew.dat")[20 + 12], m_clock);

    // The second purchase earns nothing more.
    m_bTrophyPopupVisible = false;
    // Settling clears only the flag, so m_nGoldPurchaseNum still holds the heart code and just the
    // flag has to be set again.
    m_bGoldPurchaseOk = true;
    m_nMoney = 150;
    EXPECT_EQ(settleHeartPurchase(10), HeartPurchase::kBought);
    EXPECT_EQ(m_nMoney, 50);
    EXPECT_FALSE(m_bTrophyPopupVisible);
}

TEST_F(HeartRules, PurchaseOnTheMissionTutorialEarnsNoTrophy) {
    m_bGoldPurchaseOk = true;
    m_nGoldPurchaseNum = kHeartPurchaseCode;
    m_nMoney = 100;
    EXPECT_EQ(settleHeartPurchase(22), HeartPurchase::kBought);
    EXPECT_FALSE(m_bTrophyClear[12]);
    EXPECT_FALSE(m_bTrophyPopupVisible);
}

TEST_F(HeartRules, OtherPurchasesAreLeftToTheCoinShop) {
    m_bGoldPurchaseOk = true;
    // With another code the function returns before it clears the flag, so the request stays
    // pending for its own handler.
    m_nGoldPurchaseNum = 3;
    m_nMoney = 500;
    EXPECT_EQ(settleHeartPurchase(5), HeartPurchase::kNone);
    EXPECT_TRUE(m_bGoldPurchaseOk);
    EXPECT_EQ(m_nMoney, 500);
}

TEST_F(HeartRules, SpendFadesTheLastIconThenSpendsAndRequestsTheGame) {
    m_nHeartNum = 5;
    // The old clock is deliberate: if the spend did not restart it, the first regeneration after
    // it would return the heart at once.
    m_savePreTime = m_clock - 5000;
    m_nHeartFlag = true;
    m_nHeartTime = 0;
    const int fades[] = {200, 128, 64, 32};
    // Ticks 0 to 3 each use one opacity. The icon index counts from zero, so the fifth heart is
    // icon 4.
    for (int opacity : fades) {
        const HeartSpendStep step = heartSpendTick(m_clock);
        EXPECT_EQ(step.icon, 4);
        EXPECT_EQ(step.opacity, opacity);
        EXPECT_FALSE(step.spent);
    }
    HeartSpendStep step = heartSpendTick(m_clock);
    EXPECT_EQ(step.icon, 4);
    EXPECT_TRUE(step.hideIcon);
    // Hiding the icon and spending the heart are separate ticks, so nothing is deducted or
    // requested yet.
    EXPECT_EQ(m_nHeartNum, 5);
    EXPECT_EQ(m_nGameVisibleFlag, kSwitchIdle);

    // The time is one second later than before, which shows that the clock restarts at the
    // spending tick and not at the start of the fade.
    step = heartSpendTick(m_clock + 1);
    EXPECT_TRUE(step.spent);
    EXPECT_EQ(m_nHeartNum, 4);
    EXPECT_EQ(m_savePreTime, m_clock + 1);
    EXPECT_EQ(m_nNowFlag, 7);
    EXPECT_EQ(m_nGameVisibleFlag, kSwitchPending);
    EXPECT_FALSE(m_nHeartFlag);
    EXPECT_EQ(fileWords("zumpelChinaJuce.dat")[0], 4);
    EXPECT_EQ(fileWords("zumpelChinaTime.dat")[0], m_clock + 1);
    // The next heart comes 600 s after the start, not earlier.
    EXPECT_EQ(regenerateHeart(m_clock + 600), 1);
    EXPECT_EQ(m_nHeartNum, 4);
}

TEST_F(HeartRules, SpendBelowFiveKeepsTheClockAndAboveFiveTouchesNoIcon) {
    m_nHeartNum = 3;
    m_savePreTime = m_clock - 100;
    // Step 5 is the spending tick, entered directly to skip the fade.
    m_nHeartTime = 5;
    heartSpendTick(m_clock);
    EXPECT_EQ(m_nHeartNum, 2);
    // Below five the clock was already running, so the 100 seconds waited towards the next heart
    // survive the spend.
    EXPECT_EQ(m_savePreTime, m_clock - 100);

    // Above five hearts the last one has no icon of its own, so the sequence runs its ticks
    // without changing any picture.
    m_nHeartNum = 7;
    for (int t = 0; t < 5; ++t) {
        m_nHeartTime = t;
        EXPECT_EQ(heartSpendTick(m_clock).icon, -1) << "step " << t;
    }
    m_nHeartTime = 5;
    heartSpendTick(m_clock);
    EXPECT_EQ(m_nHeartNum, 6);
    // The clock restarts whenever the count before the spend is five or more, so also here, where
    // six hearts remain and none is due.
    EXPECT_EQ(m_savePreTime, m_clock);
}

}  // namespace
