#include "tutorial/zumpelTutoMission.h"

#include "state/game_ids.h"
#include "state/globals.h"
#include "state/screen_requests.h"
#include "tutorial/rules/tutorial_steps.h"
#include "ui/menu_screen_bars.h"
#include "ui/screen_texts.h"

zumpelTutoMission::zumpelTutoMission() : ScreenLayer("zumpelTutoMission") {}

void zumpelTutoMission::init() {
    setTouchEnabled(false);
    m_view.emplace(*this, missionRowHandlers(*this));
    m_view->showChapterLocks(*this);
    m_view->enableRows(false);

    m_statusBar = addStatusBar(*this);
    // Above the status bar: the first balloons point into it.
    m_pointer.emplace(*this, ui::screenTexts().section("tuto_text"), true);

    m_nTutoMissionFlag = 0;
    m_nTouchAniFlag = 0;
    schedule("touchTimer", 0.1f, [this](float dt) { touchTimer(dt); });
}

void zumpelTutoMission::mission4_Btn() {
    m_nSelectMission = kRankingMode;
    // The controller answers any request from this screen with screen 23.
    requestNextScreen();
}

void zumpelTutoMission::refrashBg() { m_statusBar->bgRefrash(); }

void zumpelTutoMission::touchTimer(float) { drawStep(); }

void zumpelTutoMission::drawStep() {
    const int step = m_nTutoMissionFlag;
    // The first balloon is drawn once; the later ones every tick.
    if (step == 0 && m_pointer->fingerVisible()) return;
    m_statusBar->enabelHeartBtn(false);
    const std::optional<TutorialBalloon> balloon = missionTutorialBalloon(step);
    if (!balloon) {
        m_pointer->hide();
        return;
    }
    m_pointer->show(*balloon);
    if (step == kMissionTutorialRowStep) m_view->row(0)->setEnabled(true);
}

void zumpelTutoMission::onTouchesEnded(const engine::Touches&) { missionTutorialTouched(); }
