/*
 * Follows one touch from the item it began on to its end. claim() takes the touch and selects the
 * item, trackMoved() selects or unselects it as the touch enters and leaves, and trackEnded()
 * activates it if the touch is still on it. The item may be removed meanwhile, so the stored
 * pointer is checked with holdsItem() before it is used.
 */
#include "engine/menu.h"

#include <algorithm>

namespace engine {

std::unique_ptr<Menu> Menu::create() { return std::make_unique<Menu>(); }

Menu::Menu() {
    setTouchRole(TouchRole::Menu);
    setTouchEnabled(true);
}

MenuItemImage* Menu::addItem(std::unique_ptr<MenuItemImage> item, int zOrder) {
    return addChild(std::move(item), zOrder);
}

MenuItemImage* Menu::itemAt(Vec2 worldPoint) const {
    if (!isShownOnScreen()) return nullptr;
    const std::vector<Node*>& items = children();
    // Walks the children backwards, so that of two overlapping items the one in front wins.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        auto* item = dynamic_cast<MenuItemImage*>(*it);
        if (item == nullptr || !item->isVisible() || !item->isEnabled()) continue;
        if (item->worldBoundingBox().contains(worldPoint)) return item;
    }
    return nullptr;
}

// Compares pointers only: a removed item may already be gone.
bool Menu::holdsItem(const MenuItemImage* item) const {
    const std::vector<Node*>& items = children();
    return std::find(items.begin(), items.end(), item) != items.end();
}

bool Menu::claim(const Touch& touch) {
    // A second touch is refused while one is held, unless the held item has gone.
    if (m_trackedTouch >= 0 && holdsItem(m_trackedItem)) return false;
    MenuItemImage* item = itemAt(touch.location);
    if (item == nullptr) return false;
    m_trackedTouch = touch.id;
    m_trackedItem = item;
    item->select();
    return true;
}

void Menu::trackMoved(const Touch& touch) {
    if (touch.id != m_trackedTouch) return;
    if (!holdsItem(m_trackedItem)) {
        release();
        return;
    }
    if (itemAt(touch.location) == m_trackedItem) {
        m_trackedItem->select();
    } else {
        m_trackedItem->unselect();
    }
}

void Menu::trackEnded(const Touch& touch) {
    if (touch.id != m_trackedTouch) return;
    MenuItemImage* item = holdsItem(m_trackedItem) ? m_trackedItem : nullptr;
    // Tracking is cleared before activate(), so a callback that changes the menu finds no touch
    // held; no member is used after that call.
    release();
    if (item == nullptr) return;
    const bool onItem = itemAt(touch.location) == item;
    item->unselect();
    if (onItem) item->activate();
}

void Menu::trackCancelled(const Touch& touch) {
    if (touch.id != m_trackedTouch) return;
    if (holdsItem(m_trackedItem)) m_trackedItem->unselect();
    release();
}

void Menu::release() {
    m_trackedTouch = -1;
    m_trackedItem = nullptr;
}

}  // namespace engine
