/*
 * Drives the popup from the host's timer, using the popup's own visibility to tell whether it has
 * been raised already. The opening steps therefore run once per showing, and later ticks only wait
 * for the touch.
 */
#include "ui/trophy_popup_host.h"

#include <utility>

#include "state/globals.h"

TrophyPopupHost::TrophyPopupHost(engine::Node& host, SetHostTouches setHostTouches)
    : m_popup(host.addChild(zumpelTrophyPopup::create(), kPopupZOrder)),
      m_setHostTouches(std::move(setHostTouches)) {}

bool TrophyPopupHost::tick() {
    if (!m_bTrophyPopupVisible) return false;
    if (!m_popup->isVisible()) {
        m_bTrophyPopupTouchCheck = true;
        m_setHostTouches(false);
        m_popup->setTouchEnabled(true);
        // Drops a touch left from the last showing; with it still set, the check below would close
        // the popup in the tick that raised it.
        m_popup->resetTouchOk();
        m_popup->setVisible(true);
        m_popup->drawTrophyImg(m_nTrophyImgNum);
    }
    if (m_popup->touchedTouchOk()) {
        m_bTrophyPopupTouchCheck = false;
        m_setHostTouches(true);
        m_popup->setTouchEnabled(false);
        m_popup->setVisible(false);
        m_bTrophyPopupVisible = false;
    }
    // True on the closing tick as well, so the host takes up its own work one tick later.
    return true;
}
