#pragma once
// The menu bar along the bottom of the coin shop, missions, sub-missions and
// trophies: coin shop, trophies, more games, help and information. Its
// buttons are off while a trophy popup holds the touches.

#include <array>
#include <memory>

#include "engine/menu.h"
#include "ui/create_layer.h"
#include "ui/screen_layer.h"

class zumpelBottomLayer : public ScreenLayer {
public:
    static std::unique_ptr<zumpelBottomLayer> create() { return createLayer(&zumpelBottomLayer::init); }
    zumpelBottomLayer();

    virtual void menuBtn_0();
    virtual void menuBtn_1();
    virtual void menuBtn_2();
    virtual void menuBtn_3();
    virtual void menuBtn_4();

    void btn_enabel(bool enabled);
    // Touch handling of the bar and its buttons together (trophy-popup protocol).
    void enableTouches(bool enabled);
    void touchTimer(float dt);

private:
    void init();

    engine::Menu* m_menu = nullptr;
    std::array<engine::MenuItemImage*, 5> m_buttons{};
};
