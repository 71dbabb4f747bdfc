/*
 * Finds the button under a touch by walking the entries in order and testing the point in each
 * sprite's own space, then runs that entry's handler. Sprites are held as plain pointers, so they
 * must outlive their entries, or the map must be cleared first.
 */
#include "ui/sprite_buttons.h"

#include <utility>

void SpriteButtonMap::add(engine::Sprite* sprite, Handler handler) {
    m_entries.push_back({sprite, std::move(handler)});
}

bool SpriteButtonMap::contains(const engine::Sprite& sprite, engine::Vec2 point) {
    // The box runs from the local origin to the content size: for a 20 x 10 sprite, local (20, 10)
    // is a hit and (20.5, 5) is not.
    const engine::Vec2 local = sprite.convertToNodeSpace(point);
    const engine::Size size = sprite.contentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

const SpriteButtonMap::Entry* SpriteButtonMap::entryAt(engine::Vec2 point) const {
    for (const Entry& entry : m_entries) {
        // A hidden sprite is passed over, so a later entry at the same place can still win.
        if (entry.sprite->isVisible() && contains(*entry.sprite, point)) return &entry;
    }
    return nullptr;
}

engine::Sprite* SpriteButtonMap::spriteAt(engine::Vec2 point) const {
    const Entry* entry = entryAt(point);
    return entry ? entry->sprite : nullptr;
}

bool SpriteButtonMap::touchEnded(const engine::Touches& touches) const {
    if (touches.empty()) return false;
    const Entry* entry = entryAt(touches.front().location);
    if (!entry) return false;
    // Copied: the handler may clear the map or destroy its layer.
    const Handler handler = entry->handler;
    handler();
    return true;
}
