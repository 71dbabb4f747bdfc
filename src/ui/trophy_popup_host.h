#pragma once
// The trophy-popup protocol of a host screen, in one place for every host:
// the item shop, coin shop, missions and sub-missions hold one through
// MenuScreenBars (ui/menu_screen_bars.h). The status bar creates a popup of
// its own but never shows it: on the trophy screen a trophy earned stays
// pending (the coin shop drops it when it opens).
//
// Use:
//   // at creation, after everything the popup covers:
//   m_trophyPopup = std::make_unique<TrophyPopupHost>(*this, [this](bool enabled) {
//       // disable / enable the host's buttons and the touches of its bars
//   });
//   // in the host's 0.1 s timer, at the place the host's rules name:
//   if (m_trophyPopup->tick()) return;  // the popup is wanted: nothing else this tick
//
// A screen that earns a trophy calls earnTrophy(i) and raiseTrophyPopup(i)
// (trophy_rules.h). On the next tick with m_bTrophyPopupVisible set, tick()
// raises the popup: m_bTrophyPopupTouchCheck = 1, the host's touches off,
// the popup shown with trophy m_nTrophyImgNum and taking touches. Once the
// player has touched it: m_bTrophyPopupTouchCheck = 0, the host's touches
// on, the popup hidden, m_bTrophyPopupVisible = 0. The menu bar follows
// m_bTrophyPopupTouchCheck by itself as well.

#include <functional>

#include "engine/node.h"
#include "ui/zumpelTrophyPopup.h"

class TrophyPopupHost {
public:
    using SetHostTouches = std::function<void(bool enabled)>;

    // Drawn above everything else the host holds.
    static constexpr int kPopupZOrder = 1000;

    // Adds the host's popup as its child: canvas-sized, hidden, no touches.
    TrophyPopupHost(engine::Node& host, SetHostTouches setHostTouches);

    // One tick of the protocol; false (and nothing done) while no popup is
    // wanted, so the host goes on with the rest of its tick.
    bool tick();

    zumpelTrophyPopup& popup() const { return *m_popup; }

private:
    zumpelTrophyPopup* m_popup;
    SetHostTouches m_setHostTouches;
};
