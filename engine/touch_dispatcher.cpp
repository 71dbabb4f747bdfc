#include "engine/touch_dispatcher.h"

#include <algorithm>

#include "engine/menu.h"

namespace engine {

namespace {

template <typename T>
bool holds(const std::vector<T*>& list, const T* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

void deliver(Layer& layer, TouchDispatcher::Phase phase, const Touches& touches) {
    switch (phase) {
        case TouchDispatcher::Phase::Began:
            layer.onTouchesBegan(touches);
            break;
        case TouchDispatcher::Phase::Moved:
            layer.onTouchesMoved(touches);
            break;
        case TouchDispatcher::Phase::Ended:
            layer.onTouchesEnded(touches);
            break;
        case TouchDispatcher::Phase::Cancelled:
            layer.onTouchesCancelled(touches);
            break;
    }
}

}  // namespace

void TouchDispatcher::clear() {
    m_touches.clear();
    m_shown.clear();
    m_shownRoots.clear();
    m_shownValid = false;
}

// Front to back is the reverse of drawing: children above the node (z >= 0)
// from the last drawn, the node itself, then the children below it.
void TouchDispatcher::collect(Node* node, std::vector<Layer*>& targets) {
    if (node->touchNodeCount() == 0 || !node->isVisible()) return;
    const std::vector<Node*>& children = node->children();
    auto below = std::find_if(children.begin(), children.end(), [](Node* c) { return c->zOrder() >= 0; });
    for (auto it = children.end(); it != below;) collect(*--it, targets);
    if (node->touchRole() != Node::TouchRole::None) targets.push_back(static_cast<Layer*>(node));
    for (auto it = below; it != children.begin();) collect(*--it, targets);
}

const std::vector<Layer*>& TouchDispatcher::shownTargets(const std::vector<Node*>& roots) {
    if (m_shownValid && m_shownVersion == Node::touchTreeVersion() && m_shownRoots == roots) return m_shown;
    m_shown.clear();
    for (Node* root : roots) collect(root, m_shown);
    m_shownRoots = roots;
    m_shownVersion = Node::touchTreeVersion();
    m_shownValid = true;
    return m_shown;
}

Touch TouchDispatcher::track(Phase phase, const Touch& touch) {
    Touch filled = touch;
    auto found = m_touches.find(touch.id);
    if (phase == Phase::Began || found == m_touches.end()) {
        found = m_touches.insert_or_assign(touch.id, Record{touch.location, touch.location, nullptr, false})
                    .first;
    }
    filled.startLocation = found->second.start;
    filled.previousLocation = found->second.previous;
    found->second.previous = touch.location;
    return filled;
}

void TouchDispatcher::dispatch(Phase phase, const Touches& touches, const std::vector<Node*>& roots) {
    // Copies: a handler may add or remove layers, which rebuilds the list.
    std::vector<Menu*> menus;
    std::vector<Layer*> layers;
    for (Layer* target : shownTargets(roots)) {
        if (target->touchRole() == Node::TouchRole::Menu) {
            auto* menu = static_cast<Menu*>(target);
            if (menu->isEnabled() && menu->isTouchEnabled()) menus.push_back(menu);
        } else if (target->isTouchEnabled()) {
            layers.push_back(target);
        }
    }

    Touches forLayers;
    for (const Touch& raw : touches) {
        const Touch touch = track(phase, raw);
        // Menu call-backs run last for this touch, so the reference stays valid.
        Record& record = m_touches[touch.id];
        if (phase == Phase::Began) {
            for (Menu* menu : menus) {
                if (menu->claim(touch)) {
                    record.menu = menu;
                    record.claimed = true;
                    break;
                }
            }
            if (record.menu == nullptr) forLayers.push_back(touch);
        } else if (record.claimed) {
            // It began on a menu and never reaches the layers. A menu that left
            // the tree may be gone: only its pointer is compared.
            Menu* menu = record.menu;
            if (menu == nullptr || !Node::isRunningTouchNode(menu)) {
                record.menu = nullptr;
            } else if (!holds(menus, menu) || phase == Phase::Cancelled) {
                record.menu = nullptr;
                menu->trackCancelled(touch);
            } else if (phase == Phase::Moved) {
                menu->trackMoved(touch);
            } else {
                menu->trackEnded(touch);
            }
        } else {
            forLayers.push_back(touch);
        }
        if (phase == Phase::Ended || phase == Phase::Cancelled) m_touches.erase(touch.id);
    }

    if (forLayers.empty()) return;
    for (Layer* layer : layers) {
        // An earlier handler may have hidden or removed this layer.
        if (layer->isShownOnScreen() && layer->isTouchEnabled()) deliver(*layer, phase, forLayers);
    }
}

}  // namespace engine
