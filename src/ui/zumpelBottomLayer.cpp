/*
 * Builds the row of five buttons in init(), at a height chosen from the screen current at that
 * moment, and turns each press into a request for another screen or a message to the host. From
 * then on a timer compares the buttons with m_bTrophyPopupTouchCheck every 0.1 seconds and
 * switches the whole row when the two disagree. The press handlers keep no state of their own.
 */
#include "ui/zumpelBottomLayer.h"

#include "state/game_ids.h"
#include "state/globals.h"
#include "state/requests.h"
#include "state/screen_requests.h"
#include "ui/add_nodes.h"

namespace {

// Added to the base height of 84, so the row sits at 44 in the coin shop, 26 in the missions and
// 84 elsewhere.
float rowOffset(int screen) {
    switch (screen) {
        case kScreenCoinShop:
            return -40;
        case kScreenMissions:
            return -58;
        default:
            return 0;
    }
}

}  // namespace

zumpelBottomLayer::zumpelBottomLayer() : ScreenLayer("zumpelBottomLayer") {}

void zumpelBottomLayer::init() {
    setTouchEnabled(true);
    const float y = 84 + rowOffset(m_nGameFlag);

    struct Button {
        const char* normal;
        const char* pressed;
        float x;
        void (zumpelBottomLayer::*handler)();
    };
    // Ordered from left to right, which is not the order of the handler numbers: the second button
    // calls menuBtn_2 and the third menuBtn_1.
    const Button buttons[5] = {
        {"main/newmain/new_menu_061.png", "main/newmain/new_menu_062.png", 105,
         &zumpelBottomLayer::menuBtn_0},
        {"main/newmain/new_menu_063.png", "main/newmain/new_menu_064.png", 188,
         &zumpelBottomLayer::menuBtn_2},
        {"main/newmain/menu_china_01.png", "main/newmain/menu_china_02.png", 271,
         &zumpelBottomLayer::menuBtn_1},
        {"main/newmain/menu_china_03.png", "main/newmain/menu_china_04.png", 355,
         &zumpelBottomLayer::menuBtn_3},
        {"main/newmain/menu_china_05.png", "main/newmain/menu_china_06.png", 439,
         &zumpelBottomLayer::menuBtn_4},
    };
    m_menu = ui::addMenu(*this);
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        const Button& b = buttons[i];
        // The handler is copied into the callback because the table it comes from ends with
        // init().
        m_buttons[i] =
            ui::addImageButton(*m_menu, b.normal, b.pressed, b.x, y, [this, h = b.handler] { (this->*h)(); });
    }
    schedule("touchTimer", 0.1f, [this](float dt) { touchTimer(dt); });
}

void zumpelBottomLayer::menuBtn_0() { requestCoinShop(); }

void zumpelBottomLayer::menuBtn_1() { host::send(host::kDoMoreGame, 0); }

void zumpelBottomLayer::menuBtn_2() { requestTrophies(); }

void zumpelBottomLayer::menuBtn_3() { requestInfoPage(kScreenHelp); }

void zumpelBottomLayer::menuBtn_4() { requestInfoPage(kScreenInformation); }

void zumpelBottomLayer::btn_enabel(bool enabled) {
    for (engine::MenuItemImage* button : m_buttons) button->setEnabled(enabled);
}

void zumpelBottomLayer::enableTouches(bool enabled) {
    setTouchEnabled(enabled);
    m_menu->setTouchEnabled(enabled);
    m_menu->setEnabled(enabled);
}

void zumpelBottomLayer::touchTimer(float) {
    const bool wanted = !m_bTrophyPopupTouchCheck;
    // The first button stands for the whole row, which holds as long as the buttons are switched
    // together through btn_enabel().
    if (m_buttons[0]->isEnabled() != wanted) btn_enabel(wanted);
}
