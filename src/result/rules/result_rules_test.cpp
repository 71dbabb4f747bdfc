/*
 * Checks the booking of a finished game, the way through the panels and the placing of the
 * numbers. The fixture connects the rules to a recorder; the tests set the globals, call a rule
 * and compare globals, recorded events and, for saves, what is read back. The layout test needs no
 * fixture, as those functions depend only on their arguments.
 */
#include "result/rules/result_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "result/rules/result_layout.h"
#include "state/game_ids.h"
#include "state/globals.h"
#include "state/rules_test_fixture.h"
#include "state/save_files.h"

namespace {

// Keeps the panels in the order they opened and leaves out closings, since the rules close several
// panels before opening one.
class RecordingResultEvents : public ResultEvents {
public:
    void showPanel(ResultPanel panel, bool shown) override {
        if (shown) opened.push_back(panel);
    }
    void requestNoHeart() override { ++noHeartRequests; }
    void soundEffPlay(int effect) override { effects.push_back(effect); }

    std::vector<ResultPanel> opened;
    std::vector<int> effects;
    int noHeartRequests = 0;
};

class ResultRulesTest : public RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        // Without this the rules would report to the silent default and the recorder would stay
        // empty.
        rules.setEvents(&events);
    }

    RecordingResultEvents events;
    ResultRules rules;
};

TEST_F(ResultRulesTest, BonusIsLevelPlusOnePercentTruncated) {
    struct Case {
        int level, score, bonus, result;
    };
    // Level index 4 means 5 percent: 999 * 5 / 100 is 49.95 and is cut to 49. Index 99 means 100
    // percent and doubles the score.
    for (const Case c : {Case{0, 12345, 123, 12468}, {4, 999, 49, 1048}, {99, 100000, 100000, 200000}}) {
        m_nLevel = c.level;
        m_nNowScore = c.score;
        rules.setResultScore();
        EXPECT_EQ(m_nResultBonusScore, c.bonus);
        EXPECT_EQ(m_nResultNowScore, c.result);
    }
}

// The result shows what the booking added, the mission's coins included.
TEST_F(ResultRulesTest, CoinsByModeAndOutcome) {
    struct Case {
        int mode;
        bool cleared;
        int coinsAdded;
    };
    // 12345 with its bonus of 123 is 12468: a cleared mission adds 12468 / 2000 + 5 = 11, a failed
    // one 12468 / 5000 = 2. Mode 4 is the ranking mode, where the outcome makes no difference and
    // only the 7 gained coins count.
    for (const Case c : {Case{0, true, 11 + 7}, {2, false, 2 + 7}, {4, false, 7}, {4, true, 7}}) {
        m_nMoney = 100;
        m_nGainMoney = 7;
        m_nLevel = 0;
        m_nNowScore = 12345;
        m_nSelectMission = c.mode;
        m_bMissionClear = c.cleared;
        rules.setResultScore();
        EXPECT_EQ(m_nMoney - 100, c.coinsAdded) << "mode " << c.mode << " cleared " << c.cleared;
        EXPECT_EQ(rules.m_nBookedCoins, c.coinsAdded) << "mode " << c.mode << " cleared " << c.cleared;
    }
}

TEST_F(ResultRulesTest, BookingSavesTheNewBestScoreAndOpensTheBestPanel) {
    m_nSelectMission = kRankingMode;
    m_nBestScore = 5000;
    m_nNowScore = 6000;
    rules.resultSetDefault();
    EXPECT_EQ(m_nBestScore, 6060);
    EXPECT_EQ(rules.m_nPrevBestScore, 5000);
    EXPECT_EQ(events.opened, (std::vector<ResultPanel>{ResultPanel::kBest}));
    EXPECT_EQ(events.effects, (std::vector<int>{11}));
    // Wiped so that 6060 can only come from the file.
    m_nBestScore = 0;
    ASSERT_TRUE(zumpelSaveFileRead());
    EXPECT_EQ(m_nBestScore, 6060) << "the progress file holds the new best";
}

TEST_F(ResultRulesTest, EqualToTheBestIsNotANewBest) {
    m_nBestScore = 1010;
    // 1000 plus a bonus of 10 equals the stored best of 1010, and only a higher result counts as
    // new.
    m_nNowScore = 1000;
    rules.resultSetDefault();
    EXPECT_EQ(m_nBestScore, 1010);
    EXPECT_EQ(events.opened, (std::vector<ResultPanel>{ResultPanel::kMain}));
}

TEST_F(ResultRulesTest, LevelUpPanelFirstThenBestThenLeave) {
    m_bLevelUp = true;
    m_nNowScore = 500;
    rules.resultSetDefault();
    EXPECT_EQ(events.opened, (std::vector<ResultPanel>{ResultPanel::kLevelUp}));
    EXPECT_EQ(events.effects, (std::vector<int>{14}));
    // The first press closes the level-up panel and opens the best panel, as 505 beats the
    // previous best; only the second asks for the screen switch.
    rules.scb_ResultBtn();
    EXPECT_EQ(events.opened.back(), ResultPanel::kBest);
    EXPECT_FALSE(m_bLevelUp);
    EXPECT_EQ(m_nGameVisibleFlag, kSwitchIdle);
    rules.scb_ResultBtn();
    EXPECT_EQ(m_nGameVisibleFlag, kSwitchPending);
}

TEST_F(ResultRulesTest, ClearedMissionCountsForTrophyTenAndCannotRestart) {
    m_nSelectMission = 1;
    m_bMissionClear = true;
    rules.resultSetDefault();
    EXPECT_EQ(m_nTrophyCondition[10], 1);
    EXPECT_FALSE(rules.offersRestart());

    // offersRestart reads the globals at each call, so these checks need no new booking.
    m_bMissionClear = false;
    EXPECT_TRUE(rules.offersRestart());
    m_nSelectMission = kRankingMode;
    m_bMissionClear = true;
    EXPECT_TRUE(rules.offersRestart());
    rules.resultSetDefault();
    EXPECT_EQ(m_nTrophyCondition[10], 1) << "a ranking game clears no mission";
}

TEST_F(ResultRulesTest, RestartSpendsAHeartUntilNoneIsLeft) {
    m_nHeartNum = 1;
    m_nGamePlayFlag = phase::kOver;
    rules.scb_RestartBtn();
    EXPECT_EQ(m_nGamePlayFlag, phase::kRestart);
    EXPECT_EQ(m_nHeartNum, 0);
    // A different value in memory shows that the read brings back the 0 that was saved.
    m_nHeartNum = 5;
    ASSERT_TRUE(zumpelHeartRead());
    EXPECT_EQ(m_nHeartNum, 0) << "the heart file is written";

    m_nGamePlayFlag = phase::kOver;
    rules.scb_RestartBtn();
    EXPECT_EQ(events.noHeartRequests, 1);
    EXPECT_EQ(m_nGamePlayFlag, phase::kOver);
    EXPECT_EQ(m_nHeartNum, 0);

    // Without an answer the timer does nothing; with one it asks for the switch and clears the
    // flag.
    rules.resultTimer();
    EXPECT_EQ(m_nGameVisibleFlag, kSwitchIdle);
    m_bResultNoHeart = true;
    rules.resultTimer();
    EXPECT_EQ(m_nGameVisibleFlag, kSwitchPending);
    EXPECT_FALSE(m_bResultNoHeart);
}

std::vector<float> xsOf(const ResultNumber& number) {
    std::vector<float> out;
    for (const DigitPlacement& d : number.digits) out.push_back(d.x);
    return out;
}

// Rebuilds the number from its digits, highest first: 1, 2, 3 becomes 123.
int valueOf(const ResultNumber& number) {
    int value = 0;
    for (const DigitPlacement& d : number.digits) value = value * 10 + d.digit;
    return value;
}

TEST(ResultLayout, NumbersCapAndPlace) {
    EXPECT_EQ(valueOf(resultScoreNumber(1234567)), 999999);
    EXPECT_EQ(xsOf(resultScoreNumber(12468)), (std::vector<float>{133, 177, 243, 287, 331}));
    EXPECT_EQ(resultScoreNumber(12468).marks[0].x, 210);
    EXPECT_TRUE(resultScoreNumber(999).marks.empty());
    // Four digits take the offsets 15, 48, 68 and 88 from x 240; the wider first gap leaves room
    // for the comma.
    EXPECT_EQ(xsOf(bestScoreNumber(1234)), (std::vector<float>{255, 288, 308, 328}));
    EXPECT_EQ(valueOf(coinNumber(123456)), 99999);

    const ResultNumber coins = coinNumber(31);
    EXPECT_EQ(xsOf(coins), (std::vector<float>{276, 294}));
    EXPECT_EQ(coins.marks[0].x, 206);
    EXPECT_EQ(coins.marks[1].x, 241);

    const ResultNumber bonus = bonusNumber(123);
    EXPECT_EQ(xsOf(bonus), (std::vector<float>{270, 290, 310}));
    EXPECT_EQ(bonus.marks[0].x, 170);
    EXPECT_EQ(bonus.marks[1].x, 249);

    EXPECT_EQ(valueOf(levelBonusNumber(0)), 1);
    // Index 9 shows 10, so the sign stands two steps of 26 further right.
    EXPECT_EQ(levelBonusNumber(9).marks[0].x, 240 + 89 + 52);
    EXPECT_EQ(valueOf(levelBonusNumber(5000)), 999);
    EXPECT_EQ(xsOf(newLevelNumber(8)), (std::vector<float>{192}));
    EXPECT_EQ(xsOf(newLevelNumber(41)), (std::vector<float>{160, 212}));
    EXPECT_EQ(valueOf(newLevelNumber(99)), 99);
}

}  // namespace
