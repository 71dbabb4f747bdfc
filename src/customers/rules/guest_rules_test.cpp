/*
 * Drives the customer rules one timer tick at a time and checks what they leave behind. Results
 * are read from three places: the public customer records, the game's global counters and flags,
 * and the drawing calls caught by a recording GuestEvents. A customer goes from walking in to
 * waiting, eating, served and empty, and the helpers tick until a wanted state is reached. Speeds
 * and durations are asserted as exact tick counts, so a change of timing in the rules shows up
 * here. The last two tests call the layout functions directly, without the fixture.
 */
#include "customers/rules/guest_rules.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "customers/rules/guest_layout.h"
#include "play/board/rules/board_tables.h"
#include "state/game_ids.h"
#include "state/globals.h"
#include "state/rules_test_fixture.h"
#include "state/tables.h"

namespace {

// Overrides just the callbacks the tests read. Floats and stamp frames are stored without their
// place, so a test that compares them needs a single customer producing them.
class RecordingGuestEvents : public GuestEvents {
public:
    // Keeps the latest pose per place; -1 means that no picture is shown.
    void showGuestPose(int place, int, int pose) override { posesShown[place] = pose; }
    void drawCoinNum(int, const CoinFloatFrame& frame) override { floats.push_back(frame); }
    // Calls with play false are not counted, since they start no animation.
    void drawCoinEffect(int, bool play) override { coinEffectsPlayed += play ? 1 : 0; }
    void drawOrderOk(int, int frame) override { stampFrames.push_back(frame); }

    // One -1 per record: a shorter list would fill the rest with 0, which is kPoseStanding.
    int posesShown[kGuestRecords] = {-1, -1, -1, -1, -1, -1};
    std::vector<CoinFloatFrame> floats;
    std::vector<int> stampFrames;
    int coinEffectsPlayed = 0;
};

class GuestRulesTest : public RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        // A fixed seed makes numbers drawn with the drand48 family repeat from run to run.
        srand48(7);
        m_nGamePlayFlag = phase::kPlay;
        // Connected before setGuestInit, so that a call made during the reset would be recorded
        // too.
        rules.setEvents(&events);
        rules.setGuestInit();
    }

    void tick(int times = 1) {
        for (int i = 0; i < times; ++i) rules.guestTimer();
    }
    const guestRankTable& guest(int place) const { return rules.m_GuestTable[place]; }
    // Does not tick at all if the state is already there. The limit of 100 ticks turns a state
    // that never comes into a failure instead of an endless loop. ASSERT_EQ returns from this
    // helper alone, so the calling test goes on.
    void tickUntil(int place, int wanted) {
        for (int i = 0; i < 100 && guest(place).m_nStance != wanted; ++i) tick();
        ASSERT_EQ(guest(place).m_nStance, wanted);
    }
    // Feeds a waiting customer its whole order and lets it leave.
    void serve(int place) {
        // The order can be taken only while waiting. The helper stops on the tick that empties the
        // place, so its next customer has not arrived yet. The other places keep moving meanwhile.
        tickUntil(place, stance::kWaiting);
        rules.processGuestOk(guest(place).m_nOrderKind, guest(place).m_nOrderNum);
        tickUntil(place, stance::kEmpty);
    }

    // Declared before the rules, which hold a pointer to it, so it is built first and destroyed
    // last.
    RecordingGuestEvents events;
    GuestRules rules;
};

TEST_F(GuestRulesTest, FirstThreeArrivalsTakePlacesInOrderAtPositionsTwoOneZero) {
    for (int p = 0; p < 3; ++p) EXPECT_EQ(guest(p).m_nStance, stance::kEmpty);
    for (int arrival = 0; arrival < 3; ++arrival) {
        tick();
        EXPECT_EQ(rules.m_nGuestInNum, arrival + 1);
        EXPECT_EQ(guest(arrival).m_nStance, stance::kWalkingIn);
        EXPECT_EQ(guest(arrival).m_nPos, 2 - arrival);
        EXPECT_EQ(events.posesShown[arrival], kPoseStanding);
    }
    EXPECT_EQ(m_nEnterGuestNum, 3);
    // Three ticks at 40 a step, counting the one on which the customer arrived.
    EXPECT_EQ(guest(0).m_nWalk, 120) << "the arrival tick already walks";

    // Place 2 was filled last, so once it waits the two earlier customers have stopped as well.
    tickUntil(2, stance::kWaiting);
    EXPECT_EQ(guest(2).m_nWalk, 440) << "the walk overshoots 405";
    // Each customer walks the same 440 but starts 135 further right than the one before: 448 + 135
    // - 440 = 143, then 448 + 270 - 440 = 278, then 413.
    EXPECT_EQ(rules.guestXPosition(0), 143);
    EXPECT_EQ(rules.guestXPosition(1), 278);
    EXPECT_EQ(rules.guestXPosition(2), 413);
    EXPECT_EQ(rules.guestYPosition(1), 585);
}

TEST_F(GuestRulesTest, WalkTakesElevenStepsAndTurnsToWaitingOnTheTwelfth) {
    // Ten steps of 40 make 400, just short of the 405 that ends a walk.
    tick(10);
    EXPECT_FALSE(reachedCounter(guest(0)));
    tick();
    EXPECT_EQ(guest(0).m_nStance, stance::kWalkingIn);
    EXPECT_EQ(guest(0).m_nWalk, 440);
    EXPECT_TRUE(reachedCounter(guest(0))) << "the eleventh step reaches it: its order shows from there";
    EXPECT_EQ(rules.guestXPosition(0), 448 + 135 - 440) << "place 0 stands at position 2";
    tick();
    EXPECT_EQ(guest(0).m_nStance, stance::kWaiting);

    rules.setGuestInit();
    // Must follow setGuestInit, which turns the flag on. Without it a step is 20: 21 steps make
    // 420, the first multiple of 20 past 405, and tick 22 changes the state.
    m_bItemGuestSpeed = false;
    tick(21);
    EXPECT_EQ(guest(0).m_nWalk, 420);
    tick();
    EXPECT_EQ(guest(0).m_nStance, stance::kWaiting);
}

TEST_F(GuestRulesTest, ArrivalsAreDistinctInKindAndOrderCode) {
    for (int mode = 0; mode < 5; ++mode) {
        m_nSelectMission = mode;
        rules.setGuestInit();
        // The range stops at the mode's count, so the -1 padding of the row is not accepted as a
        // kind.
        std::set<int> modeKinds(m_nCharMissionSet[mode],
                                m_nCharMissionSet[mode] + m_nCharMissionSetNum[mode]);
        std::set<int> modeCodes(m_nPimoSetting[mode], m_nPimoSetting[mode] + m_nPimoSettingNum[mode]);
        for (int round = 0; round < 15; ++round) {
            // Waiting customers stay waiting while nothing is delivered, so after this loop all
            // three can be compared at once.
            for (int p = 0; p < 3; ++p) {
                tickUntil(p, stance::kWaiting);
            }
            for (int p = 0; p < 3; ++p) {
                EXPECT_TRUE(modeKinds.count(guest(p).m_nChar)) << "mode " << mode;
                EXPECT_TRUE(modeCodes.count(guest(p).m_nOrderKind)) << "mode " << mode;
                EXPECT_GE(guest(p).m_nOrderNum, 1);
                EXPECT_LE(guest(p).m_nOrderNum, 30);
                for (int q = p + 1; q < 3; ++q) {
                    EXPECT_NE(guest(p).m_nChar, guest(q).m_nChar);
                    EXPECT_NE(guest(p).m_nOrderKind, guest(q).m_nOrderKind);
                }
            }
            serve(round % 3);
            // The emptied place keeps its last code; the others must still differ from it.
            const int emptied = round % 3;
            for (int q = 0; q < 3; ++q) {
                if (q != emptied) {
                    EXPECT_NE(guest(q).m_nOrderKind, guest(emptied).m_nOrderKind);
                }
            }
        }
    }
}

TEST_F(GuestRulesTest, PlaceIsRefilledNextTickAtTheSamePosition) {
    // One customer arrives per tick, so place 1 is filled on the second and every place by the
    // third.
    tick(3);
    const int pos = guest(1).m_nPos;
    serve(1);
    // This counts the customers present and drops when one leaves, unlike m_nEnterGuestNum, which
    // goes on counting arrivals.
    EXPECT_EQ(rules.m_nGuestInNum, 2);
    tick();
    EXPECT_EQ(guest(1).m_nStance, stance::kWalkingIn);
    EXPECT_EQ(guest(1).m_nPos, pos);
    EXPECT_EQ(guest(1).m_nStartX, (3 - pos) * 135);
}

TEST_F(GuestRulesTest, OrderOfTwelveServedByFiveThenSeven) {
    tickUntil(0, stance::kWaiting);
    // Set after the wait, because the order drawn on arrival would replace an earlier value.
    rules.m_GuestTable[0].m_nOrderNum = 12;
    const int code = guest(0).m_nOrderKind;
    const int kind = guest(0).m_nChar;

    rules.processGuestOk(code, 5);
    EXPECT_EQ(guest(0).m_nStance, stance::kEating);
    EXPECT_EQ(guest(0).m_nOrderNum, 7);
    EXPECT_EQ(events.posesShown[0], kPoseEating);
    // Pieces that come while it eats are not counted.
    rules.processGuestOk(code, 3);
    EXPECT_EQ(guest(0).m_nOrderNum, 7);
    // Eating lasts four ticks. As 12 - 5 leaves 7 pieces, the customer then goes back to waiting
    // and nothing is counted as served.
    tick(4);
    EXPECT_EQ(guest(0).m_nStance, stance::kWaiting);
    EXPECT_EQ(events.posesShown[0], kPoseStanding);
    EXPECT_EQ(m_nGuestOkNum, 0);

    // This brings the order to 0, so the same four ticks now end in the served state.
    rules.processGuestOk(code, 7);
    tick(3);
    EXPECT_EQ(guest(0).m_nStance, stance::kEating);
    tick();
    EXPECT_EQ(guest(0).m_nStance, stance::kServed);
    EXPECT_EQ(m_nGuestOkNum, 1) << "during the stamp";
    EXPECT_EQ(m_nLevelCnt, 1);
    EXPECT_EQ(m_nGuestOk[kind], 1);

    // The success count and the three trophy counters reach 2 for this one customer, since they go
    // up at the stamp and again on leaving; the level count goes up once.
    tickUntil(0, stance::kEmpty);
    EXPECT_EQ(m_nGuestOkNum, 2) << "after it left";
    EXPECT_EQ(m_nLevelCnt, 1);
    for (int trophy : {2, 3, 5}) EXPECT_EQ(m_nTrophyCondition[trophy], 2) << "trophy " << trophy;
    EXPECT_EQ(events.stampFrames, (std::vector<int>{0, 1, 2, 3, 4, kStampHidden}));
    EXPECT_EQ(events.posesShown[0], -1);
    EXPECT_EQ(rules.guestXPosition(0), -1);
    // The emptied record still holds its code, so -1 shows that the lookup passes over empty
    // places.
    EXPECT_EQ(rules.guestTypeNum(code), -1);
}

TEST_F(GuestRulesTest, DeliveriesThatCountNothing) {
    tick();
    const int code = guest(0).m_nOrderKind;
    // Kept because the order is overwritten by deliveries; it shows that the walking customer took
    // nothing.
    const int wanted = guest(0).m_nOrderNum;
    EXPECT_EQ(rules.guestTypeNum(code), 0) << "found while still walking in";
    rules.processGuestOk(code, 3);
    EXPECT_EQ(guest(0).m_nOrderNum, wanted);

    tickUntil(0, stance::kWaiting);
    rules.processGuestOk(code, 0);
    EXPECT_EQ(guest(0).m_nStance, stance::kWaiting);

    // A surplus is lost: the order ends at 0.
    rules.processGuestOk(code, wanted + 20);
    EXPECT_EQ(guest(0).m_nOrderNum, 0);
}

TEST_F(GuestRulesTest, SeventhCustomerPaysItsOrderPlusOne) {
    for (int served = 0; served < 6; ++served) serve(served % 3);
    // The first three arrivals and a replacement for each of the first five served. The sixth left
    // on the last tick, so place 2 is still empty.
    ASSERT_EQ(m_nEnterGuestNum, 8);
    // Arrivals 7 and 8 took places 0 and 1; the 7th is the coin customer.
    EXPECT_TRUE(guest(0).m_bCoinGuest);
    EXPECT_FALSE(guest(1).m_bCoinGuest);
    EXPECT_FALSE(guest(2).m_bCoinGuest);
    EXPECT_EQ(rules.m_nCoinGuestNext, 2);

    tickUntil(0, stance::kWaiting);
    // The starting size is indexed by counter position, not by place: place 0 stands at position
    // 2. It is kept apart because m_nOrderNum is down to 0 by the time the coins are paid.
    rules.m_nOrderStart[guest(0).m_nPos] = 30;
    rules.m_GuestTable[0].m_nOrderNum = 30;
    // Read before paying, so that the difference holds this customer's coins alone.
    const int coinTrophyBefore = m_nTrophyCondition[8];
    rules.processGuestOk(guest(0).m_nOrderKind, 30);
    tick(4);
    EXPECT_EQ(m_nGainMoney, 31);
    EXPECT_EQ(events.coinEffectsPlayed, 1);
    EXPECT_EQ(m_nTrophyCondition[8] - coinTrophyBefore, 31) << "coins collected count for trophies 8 and 9";
    EXPECT_FALSE(m_bMissionClear) << "only chapter 0, sub-mission 3 is won by coins";

    // The float shows the order size and rises 30 points in seven steps, then hides.
    tick(8);
    // An ASSERT, since the lines below index up to the eighth frame and would read past the end of
    // a shorter list.
    ASSERT_GE(events.floats.size(), 8u);
    EXPECT_EQ(events.floats[0].digits.size(), 2u);
    EXPECT_EQ(events.floats[0].digits[0].digit, 3);
    EXPECT_EQ(events.floats[0].digits[1].digit, 0);
    EXPECT_EQ(events.floats[6].y - events.floats[0].y, 30);
    EXPECT_EQ(events.floats[4].opacity, 192);
    EXPECT_EQ(events.floats[6].opacity, 64);
    EXPECT_FALSE(events.floats[7].shown);
    EXPECT_EQ(events.floats.size(), 8u);
    EXPECT_FALSE(rules.m_CoinNumDisp[guest(0).m_nPos].active);
}

TEST_F(GuestRulesTest, CoinCustomerWinsChapterZeroSubMissionThreeOncePerGame) {
    m_nSelectMission = 0;
    m_nSelectSubMission = 3;
    m_nMissionSuccess[3] = true;  // won in an earlier game: it can be won again
    rules.setGuestInit();
    for (int served = 0; served < 6; ++served) serve(served % 3);
    // Six ordinary customers do not win. m_nMissionSuccess[3] was true from the start, so
    // m_bMissionClear is what tells the win of this game.
    EXPECT_FALSE(m_bMissionClear);
    serve(0);
    EXPECT_TRUE(m_bMissionClear);
    EXPECT_TRUE(m_nMissionSuccess[3]);
}

TEST_F(GuestRulesTest, NoOneMovesWhileTheGameEndsWithAPlaceFree) {
    // Two ticks bring two customers and leave place 2 free, the condition for everything to stand
    // still below.
    tick(2);
    const int walked = guest(0).m_nWalk;
    for (const int ending : {phase::kEndBanner, phase::kBonusBanner}) {
        m_nGamePlayFlag = ending;
        tick(3);
    }
    m_nGamePlayFlag = phase::kBonusTime;
    m_nGameEndFlag = end_stage::kBonusTime;
    tick(3);
    EXPECT_EQ(guest(0).m_nWalk, walked);
    EXPECT_EQ(rules.m_nGuestInNum, 2);

    m_nGameEndFlag = end_stage::kNone;
    m_nGamePlayFlag = phase::kPlay;
    // The third arrival fills the last place and customer 0 walks 40; the banner tick adds 40
    // more, giving the 80 checked below.
    tick();
    m_nGamePlayFlag = phase::kEndBanner;
    tick();
    EXPECT_EQ(guest(0).m_nWalk, walked + 80) << "with every place taken the steps run";
}

TEST_F(GuestRulesTest, NothingHappensOnceTheGameIsOver) {
    m_nGamePlayFlag = phase::kOver;
    tick(5);
    EXPECT_EQ(rules.m_nGuestInNum, 0);
}

TEST_F(GuestRulesTest, SetupSetsTheGameClockByShopLevel) {
    // Each pass first sets the clock values wrong, so the checks cannot succeed on leftovers. The
    // play time is 60 seconds plus 10 per shop level.
    for (const auto& [shop, seconds] : {std::pair{0, 60}, {1, 70}, {2, 80}}) {
        m_nGameShop = shop;
        ex_nDoubleTime = 4;
        m_bDoubleTime = true;
        m_nDoubleComboSum = 50;
        m_bItemGuestSpeed = false;
        rules.setGuestInit();
        EXPECT_EQ(ex_nPlayTime, seconds);
        EXPECT_EQ(ex_nDoubleTime, 0);
        EXPECT_FALSE(m_bDoubleTime);
        EXPECT_EQ(m_nDoubleComboSum, 0);
        EXPECT_TRUE(m_bItemGuestSpeed);
    }
}

TEST(GuestLayout, ServedPanelShows999FromNineHundredNinetyOne) {
    // Reads the digits back from left to right as one number, so 9, 9, 0 gives 990.
    auto shown = [](int n) {
        int value = 0;
        for (const DigitPlacement& d : guestSuccessDigits(n)) value = value * 10 + d.digit;
        return value;
    };
    EXPECT_EQ(shown(990), 990);
    EXPECT_EQ(shown(991), 999);
    EXPECT_EQ(shown(5000), 999);
    const std::vector<DigitPlacement> two = guestSuccessDigits(12);
    EXPECT_EQ(two[0].x, 431);
    EXPECT_EQ(two[1].x, 445);
}

TEST(GuestLayout, OrderBalloonGrowsOnEvenEatingTicks) {
    guestRankTable guest;
    guest.m_nStartX = 405;
    // The walk coordinate is 405 - 440 = -35, the term that appears in both expected x values
    // below.
    guest.m_nWalk = 440;
    guest.m_nOrderNum = 12;
    guest.m_nStance = stance::kWaiting;
    OrderBalloon balloon = orderBalloon(guest);
    EXPECT_EQ(balloon.digitScale, 1);
    EXPECT_EQ(balloon.digits[0].x, 240 - 35 + 213);
    EXPECT_EQ(balloon.balloonX, 240 - 35 + 190);

    guest.m_nStance = stance::kEating;
    guest.m_nTick = 2;
    balloon = orderBalloon(guest);
    EXPECT_EQ(balloon.digitScale, 2);
    EXPECT_EQ(balloon.digits[1].x - balloon.digits[0].x, 28);

    guest.m_nOrderNum = 0;
    EXPECT_TRUE(orderBalloon(guest).digits.empty());
    // Too large for two digits: the balloon starts with 9, not with the 1 of 150.
    guest.m_nOrderNum = 150;
    EXPECT_EQ(orderBalloon(guest).digits[0].digit, 9);
}

}  // namespace
