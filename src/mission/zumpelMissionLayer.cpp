/*
 * Builds the main menu and turns a tapped row into a selection in m_nSelectMission plus a request
 * for the next screen. Whether a chapter is open is read once in init, and a timer keeps the rows
 * disabled while a trophy popup holds the touches.
 */
#include "mission/zumpelMissionLayer.h"

#include "mission/rules/sub_mission_rules.h"
#include "state/game_ids.h"
#include "state/globals.h"
#include "state/requests.h"
#include "state/screen_requests.h"

zumpelMissionLayer::zumpelMissionLayer() : ScreenLayer("zumpelMissionLayer") {}

void zumpelMissionLayer::init() {
    setTouchEnabled(false);
    for (int chapter = 0; chapter < kChapterCount; ++chapter) m_chapterOpen[chapter] = isChapterOpen(chapter);

    // The view must exist before the bars, whose callback reaches the rows through it.
    m_view.emplace(*this, missionRowHandlers(*this));
    m_view->showChapterLocks(*this);

    m_bars.emplace(*this, MenuScreenBars::MenuBar::kWith, [this](bool enabled) { enableRows(enabled); });
    schedule("touchTimer", 0.1f, [this](float dt) { touchTimer(dt); });
}

void zumpelMissionLayer::openChapter(int chapter) {
    if (!m_chapterOpen[chapter]) {
        // The host tells which chapter opens this one.
        host::send(host::kDoSubMissionNotOpen, chapter);
        return;
    }
    // Stored along with the request because the sub-mission screen takes its chapter from this
    // global.
    m_nSelectMission = chapter;
    requestScreen(kScreenSubMissions);
}

void zumpelMissionLayer::mission0_Btn() { openChapter(0); }
void zumpelMissionLayer::mission1_Btn() { openChapter(1); }
void zumpelMissionLayer::mission2_Btn() { openChapter(2); }
void zumpelMissionLayer::mission3_Btn() { openChapter(3); }

void zumpelMissionLayer::mission4_Btn() {
    m_nSelectMission = kRankingMode;
    requestScreen(kScreenItemShop);
}

void zumpelMissionLayer::refrashBg() { m_bars->statusBar().bgRefrash(); }

void zumpelMissionLayer::enableRows(bool enabled) { m_view->enableRows(enabled); }

void zumpelMissionLayer::touchTimer(float) {
    // Either early return leaves the rows as they are until a later tick.
    if (takeCoinShopRequest()) return;
    if (m_bars->tickTrophyPopup()) return;
    // Rows follow the popup's hold on the touches.
    const bool popupUp = m_bTrophyPopupTouchCheck;
    // Row 0 stands for all five, so the rows are switched only when its state disagrees with the
    // popup.
    if (m_view->row(0)->isEnabled() == popupUp) enableRows(!popupUp);
}
