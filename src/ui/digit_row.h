#pragma once
// A row of digit sprites cut from one digit strip (digit d is the frame at
// x = d * frame width), created once and then only moved, shown and hidden.

#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/sprite.h"
#include "state/digits.h"

class DigitRow {
public:
    // Creates `count` hidden sprites as children of parent.
    DigitRow(engine::Node& parent, const std::string& strip, float frameWidth, float frameHeight, int count);

    // Shows one sprite per placement (extra placements are ignored) and
    // hides the rest.
    void show(const std::vector<DigitPlacement>& placements, float scale = 1, std::uint8_t opacity = 255);
    void hide();
    engine::Sprite* sprite(int i) const { return m_sprites[i]; }
    int size() const { return static_cast<int>(m_sprites.size()); }

private:
    std::vector<engine::Sprite*> m_sprites;
    float m_frameWidth;
    float m_frameHeight;
    // Every sprite is hidden (as created, or by hide()): hiding again is free.
    bool m_hidden = true;
};
