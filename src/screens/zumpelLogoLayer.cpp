#include "screens/zumpelLogoLayer.h"

#include "engine/layer.h"
#include "state/game_ids.h"
#include "state/globals.h"
#include "state/screen_requests.h"
#include "state/wall_clock.h"
#include "ui/add_nodes.h"

zumpelLogoLayer::zumpelLogoLayer() : ScreenLayer("zumpelLogoLayer") {}

void zumpelLogoLayer::init() {
    setTouchEnabled(false);
    // A colour layer is the canvas's size, its corner at the origin.
    addChild(engine::LayerColor::create({255, 255, 255, 255}));

    m_partnerLogo = ui::addSprite(*this, "logo/brenvik_logo.png", 240, 394);
    m_makerLogo = ui::addHiddenSprite(*this, "logo/orvo_logo.png", 240, 220);
    m_gameLogo = ui::addHiddenSprite(*this, "logo/logo.png", 240, 550);

    schedule("logoTimer", 0.1f, [this](float dt) { logoTimer(dt); });
}

void zumpelLogoLayer::logoTimer(float) {
    m_nowSecond = wallClockNow();
    if (m_lastSecond == 0) {
        m_lastSecond = m_nowSecond;
    } else if (m_nowSecond > m_lastSecond) {
        // One count per change of second, however far the clock jumped.
        m_count += 1;
        m_lastSecond = m_nowSecond;
    }
    if (m_count == 3) {
        m_partnerLogo->setVisible(false);
        m_makerLogo->setVisible(true);
        m_gameLogo->setVisible(true);
    } else if (m_count > 5) {
        requestNextScreen();
    }
}
