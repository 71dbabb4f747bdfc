#pragma once
// Pictures that act as buttons: an ordered list of sprites, each with a
// handler. At the end of a touch the first visible sprite that holds the
// point gets its handler called; at most one handler runs per touch.
// Entries keep the order they were added in; the game's button sprites
// never overlap, so the order only makes runs repeatable.

#include <functional>
#include <vector>

#include "engine/sprite.h"
#include "engine/touch.h"

class SpriteButtonMap {
public:
    using Handler = std::function<void()>;

    void add(engine::Sprite* sprite, Handler handler);
    void clear() { m_entries.clear(); }
    bool empty() const { return m_entries.empty(); }

    // The first visible sprite holding the design point; nullptr if none.
    engine::Sprite* spriteAt(engine::Vec2 point) const;

    // Takes the first touch of the set; true when a handler ran.
    bool touchEnded(const engine::Touches& touches) const;

    // The point, in the sprite's own space, lies within its content size
    // (edges included).
    static bool contains(const engine::Sprite& sprite, engine::Vec2 point);

private:
    struct Entry {
        engine::Sprite* sprite;
        Handler handler;
    };
    const Entry* entryAt(engine::Vec2 point) const;

    std::vector<Entry> m_entries;
};
