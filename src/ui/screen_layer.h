#pragma once
// Base of the game's layers. Each logs "*** <ClassName> destory" when it is
// destroyed, and keeps a sprite-button map that answers the end of a touch.
// Like every engine layer it spans the director's design canvas; its static
// create() is createLayer (ui/create_layer.h) with its set-up step.
//
// A screen layer (one per screen id, see screen_table.cpp) is created by the
// controller when its screen is entered and destroyed when it is left, so it
// keeps nothing between visits except through the globals. Setting up any
// screen drops the host's coin-shop request meant for the screen before.

#include <string>

#include "engine/layer.h"
#include "ui/sprite_buttons.h"

class ScreenLayer : public engine::Layer {
public:
    explicit ScreenLayer(std::string className);
    ~ScreenLayer() override;

    // Called by the controller whenever screens 4, 10, 11, 22 and 23 are
    // shown: a screen with a status bar redraws its hearts and coins.
    virtual void refrashBg() {}

    // Calls the handler of the first visible map sprite under the touch.
    void onTouchesEnded(const engine::Touches& touches) override;

protected:
    SpriteButtonMap m_spriteButtons;

private:
    std::string m_className;
};
