/*
 * Runs the game tutorial's overlay: a 0.1 s timer reads the step from m_nTutoMissionFlag and draws
 * its balloon. A touch draws nothing itself; a changed step shows at the next tick.
 */
#include "tutorial/zumpelTutoGame.h"

#include "state/globals.h"
#include "tutorial/rules/tutorial_steps.h"
#include "ui/screen_texts.h"

zumpelTutoGame::zumpelTutoGame() : ScreenLayer("zumpelTutoGame") {}

void zumpelTutoGame::init() {
    // The game screen turns touches on.
    setTouchEnabled(false);
    m_pointer.emplace(*this, ui::screenTexts().section("tuto_game_text"), false);
    // The other tutorials use the same two globals, so a step left by them would start this one
    // midway.
    m_nTutoMissionFlag = 0;
    m_nTouchAniFlag = 0;
    schedule("itemShopTimer", 0.1f, [this](float dt) { itemShopTimer(dt); });
}

void zumpelTutoGame::itemShopTimer(float) { drawFinger(); }

void zumpelTutoGame::drawFinger() {
    const int step = m_nTutoMissionFlag;
    const std::optional<TutorialBalloon> balloon = gameTutorialBalloon(step);
    if (!balloon) {
        m_pointer->hide();
        return;
    }
    // Step 0 is drawn once, so its circle stays on one frame; later steps are redrawn at each
    // tick, which animates it.
    if (step == 0 && m_pointer->fingerVisible()) return;
    m_pointer->show(*balloon);
}

void zumpelTutoGame::onTouchesEnded(const engine::Touches&) { gameTutorialTouched(); }
