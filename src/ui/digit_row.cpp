/*
 * Builds a fixed pool of digit sprites and reuses it for each number drawn. show() re-cuts, moves
 * and reveals a sprite per placement, and both it and hide() keep m_hidden in step with the
 * sprites.
 */
#include "ui/digit_row.h"

DigitRow::DigitRow(engine::Node& parent, const std::string& strip, float frameWidth, float frameHeight,
                   int count)
    : m_frameWidth(frameWidth), m_frameHeight(frameHeight) {
    for (int i = 0; i < count; ++i) {
        engine::Sprite* digit =
            parent.addChild(engine::Sprite::create(strip, engine::Rect{0, 0, frameWidth, frameHeight}));
        // Must agree with m_hidden starting true, or the first hide() would return early and leave
        // the digit on screen.
        digit->setVisible(false);
        m_sprites.push_back(digit);
    }
}

void DigitRow::show(const std::vector<DigitPlacement>& placements, float scale, std::uint8_t opacity) {
    if (placements.empty()) {
        hide();
        return;
    }
    m_hidden = false;
    for (std::size_t i = 0; i < m_sprites.size(); ++i) {
        engine::Sprite* digit = m_sprites[i];
        // Going from four digits to two hides sprites 2 and 3, left over from the longer number.
        if (i >= placements.size()) {
            digit->setVisible(false);
            continue;
        }
        const DigitPlacement& p = placements[i];
        digit->setTextureRect(
            engine::Rect{m_frameWidth * static_cast<float>(p.digit), 0, m_frameWidth, m_frameHeight});
        digit->setPosition(p.x, p.y);
        digit->setScale(scale);
        digit->setOpacity(opacity);
        digit->setVisible(true);
    }
}

void DigitRow::hide() {
    if (m_hidden) return;
    for (engine::Sprite* digit : m_sprites) digit->setVisible(false);
    m_hidden = true;
}
