#pragma once
// Screen 1: the partner logo, then the maker's and the game's logos, each
// for about three wall-clock seconds; then it asks for the title.

#include <memory>

#include "engine/sprite.h"
#include "ui/create_layer.h"
#include "ui/screen_layer.h"

class zumpelLogoLayer : public ScreenLayer {
public:
    static std::unique_ptr<zumpelLogoLayer> create() { return createLayer(&zumpelLogoLayer::init); }
    zumpelLogoLayer();

    void logoTimer(float dt);

private:
    void init();

    engine::Sprite* m_partnerLogo = nullptr;
    engine::Sprite* m_makerLogo = nullptr;
    engine::Sprite* m_gameLogo = nullptr;
    int m_lastSecond = 0;  // 0 = not started
    int m_nowSecond = 0;
    int m_count = 0;
};
