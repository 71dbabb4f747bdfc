#pragma once
// The bars of the menu-type screens: the menu bar and the status bar, each a
// canvas-sized child of the screen that takes touches, and on the screens with
// a trophy popup of their own the popup that holds them.

#include <functional>

#include "engine/node.h"
#include "ui/trophy_popup_host.h"
#include "ui/zumpelBottomLayer.h"
#include "ui/zumpelNewBgLayer.h"

// Each adds the bar as the screen's next child.
zumpelBottomLayer* addMenuBar(engine::Node& screen);
zumpelNewBgLayer* addStatusBar(engine::Node& screen);

// The bars of the coin shop, the item shop, the missions and the
// sub-missions, and their trophy popup.
class MenuScreenBars {
public:
    enum class MenuBar { kWithout, kWith };
    using EnableButtons = std::function<void(bool enabled)>;

    // Adds the menu bar (kWith) and then the status bar, so that the status
    // bar gets touches first, and the trophy popup above everything. While
    // the popup is up, enableButtons(false) has turned the screen's own
    // buttons off and neither bar takes touches; once it is touched,
    // enableButtons(true) and both bars take touches again.
    MenuScreenBars(engine::Node& screen, MenuBar menuBar, EnableButtons enableButtons);

    zumpelNewBgLayer& statusBar() const { return *m_statusBar; }

    // The popup protocol's step in the screen's 0.1 s timer (TrophyPopupHost).
    bool tickTrophyPopup() { return m_trophyPopup.tick(); }

private:
    zumpelBottomLayer* m_menuBar;  // nullptr without one
    zumpelNewBgLayer* m_statusBar;
    TrophyPopupHost m_trophyPopup;
};
