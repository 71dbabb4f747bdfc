/*
 * Runs the customers at the counter as a small state machine per place: empty, walking in,
 * waiting, eating, then waiting again or served, and back to empty. guestTimer drives it one tick
 * at a time, while processGuestOk feeds cleared pieces to a waiting customer between ticks.
 * Pictures and sounds go out through GuestEvents, so the rules draw nothing themselves.
 * setGuestInit has to run before the first tick, since it sets the number of places and clears the
 * records.
 */
#include "customers/rules/guest_rules.h"

#include <algorithm>

#include "play/board/rules/board_tables.h"
#include "play/rules/mission_goals.h"
#include "sound/rules/sound_ids.h"
#include "state/game_ids.h"
#include "state/globals.h"
#include "state/random_draw.h"
#include "state/saturating.h"
#include "state/save_files.h"
#include "state/tables.h"
#include "trophy/rules/trophy_rules.h"

namespace {

// Distance between neighbouring counter positions, in the same points as m_nWalk.
constexpr int kStepWidth = 135;
constexpr int kFastWalk = 40;
constexpr int kSlowWalk = 20;
constexpr int kTickWrap = 10000;
constexpr int kEatingSteps = 3;
constexpr int kServedFrames = 4;
constexpr int kCoinMissionChapter = 0;
constexpr int kCoinMissionSub = 3;

// The mode's row of the customer and piece tables.
int modeRow() { return std::clamp(m_nSelectMission, 0, kModeCount - 1); }

// Stands in when no receiver is set, so m_events is never null and calls need no check.
GuestEvents g_silentEvents;

// Each served customer counts twice: at its last bite and when it leaves.
void countServed() {
    m_nGuestOkNum += 1;
    for (int id : {trophy::kServed100, trophy::kServed1000, trophy::kServed5000})
        processTrophyPlayConditionPlus(id);
    processTrophyPlayCheck();
    zumpelSaveTrophyWrite();
}

}  // namespace

// -1 marks a place that has not been given a counter position yet.
GuestRules::GuestRules() : m_events(&g_silentEvents) {
    std::fill(std::begin(m_nGuestPosSave), std::end(m_nGuestPosSave), -1);
}

void GuestRules::setEvents(GuestEvents* events) { m_events = events ? events : &g_silentEvents; }

bool GuestRules::validPlace(int place) const { return place >= 0 && place < m_nGuestPlaceNum; }

// arrive sets m_nStartX to (places - position) * 135, so the sum here is places * 135 for every
// position. With four places that is 540: the fast walk gets there in 14 steps, at 560, and the
// slow one in 27.
bool reachedCounter(const guestRankTable& guest) {
    return guest.m_nWalk >= guest.m_nPos * kStepWidth + guest.m_nStartX;
}

int GuestRules::walkX(int place) const { return m_GuestTable[place].m_nStartX - m_GuestTable[place].m_nWalk; }

// A code of the mode that no other place among the counter's places holds,
// empty places included (they keep their last customer's code).
int GuestRules::drawOrderCode(int place) const {
    const int mode = modeRow();
    // Draws until a code is free, so the mode's row needs at least as many different codes as
    // there are places, or the loop may not end. The place's own old code may be drawn again.
    for (;;) {
        const int candidate = m_nPimoSetting[mode][drawRandom(m_nPimoSettingNum[mode])];
        bool taken = false;
        for (int q = 0; q < m_nGuestPlaceNum; ++q) {
            if (q != place && m_GuestTable[q].m_nOrderKind == candidate) taken = true;
        }
        if (!taken) return candidate;
    }
}

void GuestRules::setGuestInit() {
    m_lPreTime = m_lTime = 0;
    m_nGuestOkNum = 0;
    m_nEnterGuestNum = 0;
    // Must be set before the loop, because drawOrderCode compares against this many places.
    m_nGuestPlaceNum = kGuestPlaces;
    m_nCoinGuestNext = 1;
    for (int p = 0; p < kGuestRecords; ++p) {
        guestRankTable& guest = m_GuestTable[p];
        guest.m_nChar = -1;
        guest.m_nOrderKind = drawOrderCode(p);
        guest.m_nOrderNum = drawRandom(kOrderMax) + 1;
        guest.m_nStance = stance::kEmpty;
        guest.m_bCoinGuest = guest.m_bCoinPaid = 0;
        guest.m_nWalk = 0;
        guest.m_nStartX = 208;
        guest.m_nPos = p;
        guest.m_nTick = 0;
        // Forgets the counter positions, so arrive hands them out afresh.
        m_nGuestPosSave[p] = -1;
        m_nOrderStart[p] = 0;
    }
    m_nGuestInNum = 0;
    static constexpr int kPlayTimeByShop[3] = {60, 70, 80};
    // Shops 0, 1 and 2 get 60, 70 and 80; for another shop number the play time stays as it was.
    if (m_nGameShop >= 0 && m_nGameShop <= 2) ex_nPlayTime = kPlayTimeByShop[m_nGameShop];
    ex_nDoubleTime = 0;
    m_nDoubleComboSum = 0;
    m_bDoubleTime = false;
    m_bItemGuestSpeed = true;
}

void GuestRules::guestTimer() {
    // Floats move before the phase is tested, so a payment already shown still finishes after the
    // game is over.
    for (int pos = 0; pos < kGuestRecords; ++pos) {
        if (m_CoinNumDisp[pos].active) m_events->drawCoinNum(pos, advanceCoinFloat(m_CoinNumDisp[pos]));
    }
    if (m_nGamePlayFlag == phase::kOver) return;
    setGuestStance();
}

void GuestRules::setGuestStance() {
    // The early return below sits inside this test: with every place taken, customers go on moving
    // in the ending phases too.
    if (m_nGuestInNum < m_nGuestPlaceNum) {
        // No one comes in while the game is ending, and nobody moves either.
        if (m_nGamePlayFlag == phase::kEndBanner || m_nGamePlayFlag == phase::kBonusBanner ||
            m_nGameEndFlag == end_stage::kBonusTime)
            return;
        // At most one customer enters per tick. The newcomer also takes the first walking step in
        // this same tick, in the loop below.
        for (int p = 0; p < m_nGuestPlaceNum; ++p) {
            if (m_GuestTable[p].m_nStance == stance::kEmpty) {
                arrive(p);
                break;
            }
        }
    }
    for (int p = 0; p < m_nGuestPlaceNum; ++p) {
        switch (m_GuestTable[p].m_nStance) {
            case stance::kWalkingIn:
                walkStep(p);
                break;
            case stance::kWaiting:
                m_events->drawOrderNum(p);
                if (m_GuestTable[p].m_bCoinGuest) m_events->drawCoin(p);
                break;
            case stance::kEating:
                eatingStep(p);
                break;
            case stance::kServed:
                servedStep(p);
                break;
            default:
                break;
        }
    }
}

void GuestRules::arrive(int place) {
    guestRankTable& guest = m_GuestTable[place];
    const int mode = modeRow();
    // Customers present always differ in kind.
    for (;;) {
        // Needs more kinds in the mode's row than customers present, or no candidate is ever
        // accepted.
        const int candidate = m_nCharMissionSet[mode][drawRandom(m_nCharMissionSetNum[mode])];
        bool present = false;
        for (int q = 0; q < m_nGuestPlaceNum; ++q) {
            if (m_GuestTable[q].m_nStance != stance::kEmpty && m_GuestTable[q].m_nChar == candidate)
                present = true;
        }
        if (!present) {
            guest.m_nChar = candidate;
            break;
        }
    }
    m_events->soundEffPlay(kEffectGuest);
    guest.m_nOrderKind = drawOrderCode(place);
    guest.m_nOrderNum = drawRandom(kOrderMax) + 1;
    guest.m_nStance = stance::kWalkingIn;
    guest.m_bCoinGuest = guest.m_bCoinPaid = 0;
    guest.m_nTick = drawRandom(99);
    // Counted before the position is worked out. With four places the first four arrivals get 4 -
    // 1 = 3, then 2, 1 and 0, filling the counter from the left.
    m_nGuestInNum += 1;
    // A place keeps the counter position its first customer was given.
    if (m_nGuestPosSave[place] == -1) {
        guest.m_nPos = m_nGuestPlaceNum - m_nGuestInNum;
        m_nGuestPosSave[place] = guest.m_nPos;
    } else {
        guest.m_nPos = m_nGuestPosSave[place];
    }
    guest.m_nStartX = (m_nGuestPlaceNum - guest.m_nPos) * kStepWidth;
    guest.m_nWalk = 0;
    // Kept by counter position, not by place, because m_nOrderNum is eaten down to 0 before
    // drawCoinEff needs the first size.
    m_nOrderStart[guest.m_nPos] = guest.m_nOrderNum;
    m_events->moveGuest(place, guest.m_nChar, kGuestBaseX + guest.m_nStartX, kGuestY);
    m_events->showGuestPose(place, guest.m_nChar, kPoseStanding);

    m_nEnterGuestNum += 1;
    // Every kCoinGuestEvery-th arrival pays coins. If that were 5, arrivals 5, 10 and 15 would
    // divide to 1, 2 and 3, matching m_nCoinGuestNext as it goes up by one each time.
    if (m_nEnterGuestNum % kCoinGuestEvery == 0 && m_nCoinGuestNext == m_nEnterGuestNum / kCoinGuestEvery) {
        guest.m_bCoinGuest = 1;
        guest.m_bCoinPaid = 0;
        m_nCoinGuestNext += 1;
        m_events->drawCoin(place);
    }
}

void GuestRules::walkStep(int place) {
    guestRankTable& guest = m_GuestTable[place];
    if (!reachedCounter(guest)) {
        // The speed is read on each step, so a change takes effect in the middle of a walk.
        guest.m_nWalk += m_bItemGuestSpeed ? kFastWalk : kSlowWalk;
        m_events->moveGuest(place, guest.m_nChar, kGuestBaseX + walkX(place), kGuestY);
        m_events->drawOrderNum(place);
        if (guest.m_bCoinGuest) m_events->drawCoin(place);
    } else {
        // Waiting starts one tick after the last step, and only from then on does processGuestOk
        // serve this place.
        guest.m_nStance = stance::kWaiting;
    }
    guest.m_nTick += 1;
    if (guest.m_nTick > kTickWrap) guest.m_nTick = 0;
}

// Starts from tick 0, set by drawGuestEatPuzzle. Ticks 0 to 3 show eating, standing, eating,
// standing; the fourth step raises the tick to 4 and ends the meal.
void GuestRules::eatingStep(int place) {
    guestRankTable& guest = m_GuestTable[place];
    m_events->showGuestPose(place, guest.m_nChar, guest.m_nTick % 2 == 1 ? kPoseStanding : kPoseEating);
    m_events->drawOrderNum(place);
    guest.m_nTick += 1;
    if (guest.m_nTick <= kEatingSteps) return;
    m_events->soundEffPlay(kEffectEat);
    m_events->showGuestPose(place, guest.m_nChar, kPoseStanding);
    m_events->drawOrderNum(place);
    // A customer with pieces still wanted goes back to waiting for the same code.
    if (guest.m_nOrderNum > 0)
        guest.m_nStance = stance::kWaiting;
    else
        serve(place);
}

void GuestRules::serve(int place) {
    guestRankTable& guest = m_GuestTable[place];
    // At the top level points only add up; a saved count may be any size.
    m_nLevelCnt = saturatingAdd(m_nLevelCnt, 1);
    // Has to happen while m_nChar still holds the kind, since leave resets it to -1.
    m_nGuestOk[guest.m_nChar] += 1;
    countServed();
    // servedStep uses the tick as its frame number, so it must start from 0.
    guest.m_nTick = 0;
    m_events->soundEffPlay(kEffectSuccess);
    m_events->drawOrderNum(place);
    guest.m_nStance = stance::kServed;
    if (guest.m_bCoinGuest) {
        // Clearing the flag makes the drawCoinEff call below pay out.
        guest.m_bCoinPaid = 0;
        m_events->hideCoin(guest.m_nPos);
        drawCoinEff(place);
    }
}

void GuestRules::drawCoinEff(int place) {
    guestRankTable& guest = m_GuestTable[place];
    // Only the first call for a customer pays; later ones place the effect without playing it or
    // adding coins.
    const bool pays = guest.m_bCoinPaid != 1;
    m_events->drawCoinEffect(place, pays);
    if (!pays) return;
    guest.m_bCoinPaid = 1;
    // One more than the order's first size: an order of 3 pays 4 coins.
    const int coins = m_nOrderStart[guest.m_nPos] + 1;
    m_nGainMoney += coins;
    m_CoinNumDisp[guest.m_nPos] = {true, 0, m_nOrderStart[guest.m_nPos], walkX(place) + 200, 260};
    trophyAddCustomerCoins(coins);
    // The goal of this sub-mission is a coin customer served. Tested against
    // this game's clear, not the saved success, so that a sub-mission won
    // before can be won again.
    if (m_nSelectMission == kCoinMissionChapter && m_nSelectSubMission == kCoinMissionSub && !m_bMissionClear)
        markMissionCleared();
}

// Shows frames 0 to 4 over five ticks, then empties the place in the fifth.
void GuestRules::servedStep(int place) {
    guestRankTable& guest = m_GuestTable[place];
    m_events->showGuestPose(place, guest.m_nChar, kPoseServed);
    m_events->drawOrderOk(place, guest.m_nTick);
    guest.m_nTick += 1;
    if (guest.m_nTick <= kServedFrames) return;
    m_events->showGuestPose(place, guest.m_nChar, kPoseStanding);
    guest.m_nTick = 0;
    countServed();
    m_events->drawOrderOk(place, kStampHidden);
    // Opens the counter again, so the next tick can bring a new customer to this place.
    m_nGuestInNum -= 1;
    leave(place);
}

void GuestRules::leave(int place) {
    guestRankTable& guest = m_GuestTable[place];
    // Hides the picture first, because the event needs the kind that is wiped below. m_nPos and
    // m_nOrderKind are kept on purpose of the rules above: the next customer stands at the same
    // position, and drawOrderCode still avoids the old code.
    m_events->showGuestPose(place, guest.m_nChar, -1);
    m_events->hideOrder(guest.m_nPos);
    guest.m_nStance = stance::kEmpty;
    guest.m_nWalk = 0;
    guest.m_nTick = 0;
    guest.m_nChar = -1;
    guest.m_bCoinGuest = guest.m_bCoinPaid = 0;
    m_events->hideCoin(guest.m_nPos);
}

int GuestRules::guestTypeNum(int code) const {
    for (int p = 0; p < m_nGuestPlaceNum; ++p) {
        // An empty place keeps its last code, so the kind is tested as well. Codes differ between
        // places, so the first match is the only one. Customers walking, eating or served are
        // found too.
        if (m_GuestTable[p].m_nOrderKind == code && m_GuestTable[p].m_nChar >= 0) return p;
    }
    return -1;
}

int GuestRules::guestXPosition(int place) const {
    if (!validPlace(place) || m_GuestTable[place].m_nChar < 0 || m_GuestTable[place].m_nChar >= kGuestKinds)
        return -1;
    return kGuestBaseX + walkX(place);
}

int GuestRules::guestYPosition(int place) const {
    if (!validPlace(place) || m_GuestTable[place].m_nChar < 0 || m_GuestTable[place].m_nChar >= kGuestKinds)
        return -1;
    return kGuestY;
}

void GuestRules::processGuestOk(int code, int count) {
    for (int p = 0; p < m_nGuestPlaceNum; ++p) {
        const guestRankTable& guest = m_GuestTable[p];
        // Only a waiting customer takes pieces; those cleared while it walks or eats do not count
        // towards its order.
        if (guest.m_nStance == stance::kWaiting && guest.m_nOrderKind == code && count != 0)
            drawGuestEatPuzzle(p, guest.m_nChar, count);
    }
}

void GuestRules::drawGuestEatPuzzle(int place, int kind, int count) {
    guestRankTable& guest = m_GuestTable[place];
    m_events->showGuestPose(place, kind, kPoseEating);
    // Surplus pieces are lost; they do not carry over to the next customer.
    guest.m_nOrderNum = std::max(guest.m_nOrderNum - count, 0);
    // An order of 5 given 3 pieces keeps 2 and returns to waiting after the meal; an order of 2
    // given 3 drops to 0 and is served.
    guest.m_nTick = 0;
    guest.m_nStance = stance::kEating;
    m_events->drawOrderNum(place);
}
