#include "screens/zumpelLogoLayer.h"

#include "state/game_ids.h"
#include "state/globals.h"
#include "state/wall_clock.h"

std::unique_ptr<zumpelLogoLayer> zumpelLogoLayer::create() {
    auto layer = std::make_unique<zumpelLogoLayer>();
    layer->init();
    return layer;
}

zumpelLogoLayer::zumpelLogoLayer() : ScreenLayer("zumpelLogoLayer") {}

void zumpelLogoLayer::init() {
    setTouchEnabled(false);
    auto background = engine::LayerColor::create({255, 255, 255, 255}, 480, 800);
    background->setAnchorPoint({0, 0});
    background->setPosition(0, 0);
    addChild(std::move(background));

    m_partnerLogo = addChild(engine::Sprite::create("logo/brenvik_logo.png"));
    m_partnerLogo->setPosition(240, 394);
    m_makerLogo = addChild(engine::Sprite::create("logo/orvo_logo.png"));
    m_makerLogo->setPosition(240, 220);
    m_makerLogo->setVisible(false);
    m_gameLogo = addChild(engine::Sprite::create("logo/logo.png"));
    m_gameLogo->setPosition(240, 550);
    m_gameLogo->setVisible(false);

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
        m_nGameVisibleFlag = kSwitchPending;
    }
}
