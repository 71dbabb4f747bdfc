/*
 * Adds the bars to a menu-type screen and ties them to the trophy popup, whose callback switches
 * the screen's buttons and the bars together.
 */
#include "ui/menu_screen_bars.h"

#include <utility>

zumpelBottomLayer* addMenuBar(engine::Node& screen) {
    // The bar turns its own touches on.
    return screen.addChild(zumpelBottomLayer::create());
}

zumpelNewBgLayer* addStatusBar(engine::Node& screen) {
    zumpelNewBgLayer* bar = screen.addChild(zumpelNewBgLayer::create());
    bar->setTouchEnabled(true);
    return bar;
}

// Members are set in the order the class declares them, so both bar pointers must stay declared
// before m_trophyPopup: its callback copies them.
MenuScreenBars::MenuScreenBars(engine::Node& screen, MenuBar menuBar, EnableButtons enableButtons)
    : m_menuBar(menuBar == MenuBar::kWith ? addMenuBar(screen) : nullptr),
      m_statusBar(addStatusBar(screen)),
      m_trophyPopup(screen, [menu = m_menuBar, status = m_statusBar,
                             enableButtons = std::move(enableButtons)](bool enabled) {
          enableButtons(enabled);
          if (menu != nullptr) menu->enableTouches(enabled);
          status->enableTouches(enabled);
      }) {}
