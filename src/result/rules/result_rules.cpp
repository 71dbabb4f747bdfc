/*
 * Books a finished game into the global score, coins and trophies, then leads the player through
 * the result panels. resultSetDefault is the entry: it calls setResultScore, opens the first panel
 * and saves. m_nResultMode is 1 while the level-up panel is open and 0 afterwards, and
 * scb_ResultBtn decides by it what a press does. The booking adds to the coin total, so it must
 * run once per game.
 */
#include "result/rules/result_rules.h"

#include <climits>

#include "sound/rules/sound_ids.h"
#include "state/game_ids.h"
#include "state/globals.h"
#include "state/saturating.h"
#include "state/save_files.h"
#include "state/screen_requests.h"
#include "trophy/rules/trophy_rules.h"

namespace {

ResultEvents g_silentEvents;

}  // namespace

ResultRules::ResultRules() : m_events(&g_silentEvents) {}

// Falling back to the silent object keeps m_events non-null, so no call through it needs a check.
void ResultRules::setEvents(ResultEvents* events) { m_events = events ? events : &g_silentEvents; }

void ResultRules::setResultScore() {
    // In 64 bits: the level times a large score would not fit in an int.
    m_nResultBonusScore =
        clampToRange((static_cast<long long>(m_nLevel) + 1) * m_nNowScore / 100, INT_MIN, INT_MAX);
    m_nResultNowScore = saturatingAdd(m_nNowScore, m_nResultBonusScore);
    // The old best must be kept before it is overwritten, because isNewBest compares the result
    // with it.
    m_nPrevBestScore = m_nBestScore;
    if (m_nResultNowScore > m_nBestScore) m_nBestScore = m_nResultNowScore;
    int missionCoins = 0;
    if (m_nSelectMission != kRankingMode)
        missionCoins = m_bMissionClear ? m_nResultNowScore / 2000 + 5 : m_nResultNowScore / 5000;
    m_nBookedCoins = saturatingAdd(m_nGainMoney, missionCoins);
    m_nMoney = saturatingAdd(saturatingAdd(m_nMoney, m_nGainMoney), missionCoins);
}

void ResultRules::resultSetDefault() {
    setResultScore();
    m_events->showBackground(true);
    if (m_bLevelUp) {
        m_events->soundEffPlay(kEffectLevelUp);
        m_nResultMode = 1;
        m_events->showPanel(ResultPanel::kLevelUp, true);
    } else {
        m_events->soundEffPlay(kEffectResult);
        m_nResultMode = 0;
        m_events->showPanel(ResultPanel::kLevelUp, false);
        m_events->showPanel(ResultPanel::kBest, false);
        m_events->showPanel(ResultPanel::kMain, false);
        openScorePanel();
    }
    // Score, coins, counters and trophies earned reach the disk as one.
    SaveCommit commit;
    if (m_nSelectMission != kRankingMode && m_bMissionClear) {
        int& cleared = m_nTrophyCondition[trophy::kMissionsCleared];
        cleared = saturatingAdd(cleared, 1);
    }
    // Runs after the mission counter has gone up, so the check already includes this game, and
    // before the writes, so they store what it earns.
    processTrophyResultCheck();
    zumpelSaveFileWrite();
    zumpelSaveTrophyWrite();
}

void ResultRules::openScorePanel() {
    m_events->showPanel(isNewBest() ? ResultPanel::kBest : ResultPanel::kMain, true);
}

bool ResultRules::isNewBest() const { return m_nPrevBestScore < m_nResultNowScore; }

bool ResultRules::offersRestart() const { return m_nSelectMission == kRankingMode || !m_bMissionClear; }

void ResultRules::scb_ResultBtn() {
    if (m_nResultMode == 1) {
        m_events->soundEffPlay(kEffectResult);
        m_nResultMode = 0;
        m_events->showPanel(ResultPanel::kLevelUp, false);
        m_bLevelUp = false;
        openScorePanel();
        // The press that closes the level-up panel must not also leave the screen; that takes a
        // second press.
        return;
    }
    requestNextScreen();
}

void ResultRules::scb_RestartBtn() {
    if (m_nHeartNum < 1) {
        // Without a heart, phase, panels and heart count stay as they are.
        m_events->requestNoHeart();
        return;
    }
    m_nGamePlayFlag = phase::kRestart;
    m_events->showBackground(false);
    m_events->showPanel(ResultPanel::kLevelUp, false);
    m_events->showPanel(ResultPanel::kBest, false);
    m_events->showPanel(ResultPanel::kMain, false);
    m_nHeartNum -= 1;
    zumpelHeartWrite();
}

void ResultRules::resultTimer() {
    if (!m_bResultNoHeart) return;
    requestNextScreen();
    // Clearing the flag makes one answer cause one screen request, not one on every tick.
    m_bResultNoHeart = false;
}
