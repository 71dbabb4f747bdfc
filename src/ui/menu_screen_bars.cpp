#include "ui/menu_screen_bars.h"

#include <utility>

namespace {

constexpr engine::Size kBarSize{480, 800};

}  // namespace

zumpelBottomLayer* addMenuBar(engine::Node& screen) {
    // The bar turns its own touches on.
    zumpelBottomLayer* bar = screen.addChild(zumpelBottomLayer::create());
    bar->setContentSize(kBarSize);
    return bar;
}

zumpelNewBgLayer* addStatusBar(engine::Node& screen) {
    zumpelNewBgLayer* bar = screen.addChild(zumpelNewBgLayer::create());
    bar->setContentSize(kBarSize);
    bar->setTouchEnabled(true);
    return bar;
}

MenuScreenBars::MenuScreenBars(engine::Node& screen, MenuBar menuBar, EnableButtons enableButtons)
    : m_menuBar(menuBar == MenuBar::kWith ? addMenuBar(screen) : nullptr),
      m_statusBar(addStatusBar(screen)),
      m_trophyPopup(screen, [menu = m_menuBar, status = m_statusBar,
                             enableButtons = std::move(enableButtons)](bool enabled) {
          enableButtons(enabled);
          if (menu != nullptr) menu->enableTouches(enabled);
          status->enableTouches(enabled);
      }) {}
