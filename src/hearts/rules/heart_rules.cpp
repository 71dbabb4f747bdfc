#include "hearts/rules/heart_rules.h"

#include <climits>

#include "state/game_ids.h"
#include "state/globals.h"
#include "state/saturating.h"
#include "state/save_files.h"
#include "state/save_ranges.h"
#include "state/screen_requests.h"
#include "state/tables.h"
#include "state/time_words.h"
#include "trophy/rules/trophy_rules.h"

namespace {

// Seconds until a heart counted from `from` is due; 64 bits, since a clock
// moved back puts `from` after `now`.
long long secondsToHeart(int from, int now) {
    // A start 250 seconds ago gives 350, and one 1000 seconds ahead gives 1600. Zero or less means
    // a heart is due.
    return static_cast<long long>(kHeartPeriodSeconds) - secondsBetween(from, now);
}

int asSeconds(long long seconds) { return clampToRange(seconds, INT_MIN, INT_MAX); }

}  // namespace

int catchUpHearts(int now) {
    m_nHeartTime = 0;
    m_nHeartFlag = false;
    if (!zumpelHeartRead()) zumpelHeartWrite();
    if (!zumpelTimeRead()) zumpelTimeWrite();

    long long left = secondsToHeart(m_savePreTime, now);
    if (m_nHeartNum < kHeartRegenLimit && left <= 0) {
        // Every heart and the clock that counted them in one commit: a kill
        // leaves the time either not yet counted or counted once.
        SaveCommit commit;
        while (left <= 0 && m_nHeartNum < kHeartRegenLimit) {
            m_nHeartNum += 1;
            m_savePreTime = addSeconds(m_savePreTime, kHeartPeriodSeconds);
            zumpelHeartWrite();
            left = secondsToHeart(m_savePreTime, now);
        }
        zumpelTimeWrite();
    }
    return asSeconds(left);
}

int regenerateHeart(int now) {
    // A wall clock set back while the bar is up: the wait grows by an hour at
    // most, as it does when the clock is read.
    bringTimeFileIntoRange(now);
    long long left = secondsToHeart(m_savePreTime, now);
    if (left < 1) {
        m_nHeartNum += 1;
        m_savePreTime = now;
        left = 0;
        SaveCommit commit;
        zumpelHeartWrite();
        zumpelTimeWrite();
    }
    return asSeconds(left);
}

std::string heartCountdownText(int secondsLeft) {
    return std::to_string(secondsLeft / 60) + ":" + std::to_string(secondsLeft % 60);
}

std::string extraHeartsText(int hearts) { return "+" + std::to_string(hearts - kHeartRegenLimit); }

HeartPurchase settleHeartPurchase(int currentScreen) {
    if (!m_bGoldPurchaseOk || m_nGoldPurchaseNum != kHeartPurchaseCode) return HeartPurchase::kNone;
    m_bGoldPurchaseOk = false;
    const int price = m_nItemPrice[kHeartsItem];
    // Refused before any coin is spent: the player never pays for hearts
    // that cannot be held.
    if (m_nHeartNum > kMaxHearts - kHeartPackCount) return HeartPurchase::kHeartsFull;
    if (m_nMoney < price) return HeartPurchase::kNotEnoughCoins;
    m_nMoney -= price;
    // Hearts, coins and the first-purchase trophy reach the disk as one.
    SaveCommit commit;
    m_nHeartNum += kHeartPackCount;
    zumpelHeartWrite();
    zumpelSaveFileWrite();
    if (currentScreen != kScreenMissionTutorial && !m_bTrophyClear[trophy::kHeartPack]) {
        earnTrophy(trophy::kHeartPack);
        raiseTrophyPopup(trophy::kHeartPack);
    }
    return HeartPurchase::kBought;
}

HeartSpendStep heartSpendTick(int now) {
    static constexpr int kFadeSteps[4] = {200, 128, 64, 32};
    HeartSpendStep step;
    const bool lastIconShown = m_nHeartNum <= kHeartRegenLimit;
    if (m_nHeartTime >= 0 && m_nHeartTime <= 3) {
        if (lastIconShown) {
            step.icon = m_nHeartNum - 1;
            step.opacity = kFadeSteps[m_nHeartTime];
        }
        m_nHeartTime += 1;
    } else if (m_nHeartTime == 4) {
        if (lastIconShown) {
            step.icon = m_nHeartNum - 1;
            step.hideIcon = true;
        }
        m_nHeartTime = 5;
    } else if (m_nHeartTime == 5) {
        // The regeneration clock starts when the count drops below five.
        if (m_nHeartNum >= kHeartRegenLimit) {
            m_savePreTime = now;
            zumpelTimeWrite();
        }
        m_nHeartNum -= 1;
        requestScreen(kScreenGame);
        zumpelHeartWrite();
        // Ended here so that no later tick before the switch spends again.
        m_nHeartFlag = false;
        step.spent = true;
    }
    return step;
}
