#pragma once
// The trophy-earned popup: a veil over the screen, falling snow and the
// trophy's picture, up until the player touches it. Host screens do not
// drive it directly: they use TrophyPopupHost (trophy_popup_host.h).

#include <array>
#include <memory>

#include "engine/label.h"
#include "engine/sprite.h"
#include "trophy/rules/trophy_tables.h"
#include "ui/create_layer.h"
#include "ui/screen_layer.h"

class zumpelTrophyPopup : public ScreenLayer {
public:
    static std::unique_ptr<zumpelTrophyPopup> create() { return createLayer(&zumpelTrophyPopup::init); }
    zumpelTrophyPopup();

    // Shows the picture of trophy i's type (and hides the other types).
    void drawTrophyImg(int i);
    bool touchedTouchOk() const { return m_bTouchOk != 0; }
    void resetTouchOk() { m_bTouchOk = 0; }

    void onTouchesEnded(const engine::Touches& touches) override;

private:
    void init();

    std::array<engine::Sprite*, kTrophyImageKinds> m_pictures{};
    engine::Label* m_name = nullptr;
    unsigned char m_bTouchOk = 0;
};
