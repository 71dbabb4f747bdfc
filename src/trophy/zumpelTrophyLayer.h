#pragma once
// Screen 14: the twenty trophies in a grid of rows of four that scrolls by
// dragging, coloured when earned and grey when not, and a detail panel for
// the selected one (picture, name, description, percent). The status bar
// carries the ways out.

#include <array>
#include <memory>
#include <optional>

#include "engine/label.h"
#include "engine/sprite.h"
#include "trophy/rules/trophy_rules.h"
#include "trophy/rules/trophy_screen_layout.h"
#include "trophy/rules/trophy_screen_rules.h"
#include "ui/create_layer.h"
#include "ui/digit_row.h"
#include "ui/screen_layer.h"
#include "ui/sprite_buttons.h"
#include "ui/zumpelBottomLayer.h"
#include "ui/zumpelNewBgLayer.h"

class zumpelTrophyLayer : public ScreenLayer {
public:
    static std::unique_ptr<zumpelTrophyLayer> create() { return createLayer(&zumpelTrophyLayer::init); }
    zumpelTrophyLayer();

    void trophyTouched(int i);
    // One drag step of a touch on the grid's rows.
    void trophyBgTouched();
    int processTrophyPerCheck(int i) const;
    void drawTrophy();
    void drawPerNum(int percent);

    void onTouchesBegan(const engine::Touches& touches) override;
    void onTouchesMoved(const engine::Touches& touches) override;
    void onTouchesEnded(const engine::Touches& touches) override;

    int selectedTrophy() const { return m_nTrophySelect; }
    const TrophyDrag& drag() const { return m_drag; }

private:
    void init();
    bool onRow(engine::Vec2 point) const;

    int m_nTrophySelect = 0;
    TrophyDrag m_drag;

    // Hit areas: the row backgrounds take the drag; the trophy pictures
    // (grey and colour, whichever is shown) select.
    std::array<engine::Sprite*, trophy_screen_layout::kShelfRows> m_rows{};
    SpriteButtonMap m_trophyMap;

    std::array<engine::Sprite*, kTrophyCount> m_grey{};
    std::array<engine::Sprite*, kTrophyCount> m_colour{};
    engine::Sprite* m_light = nullptr;
    std::array<engine::Sprite*, kTrophyCount> m_detail{};
    std::array<engine::Label*, kTrophyCount> m_names{};
    std::array<engine::Label*, kTrophyCount> m_explains{};
    std::optional<DigitRow> m_percentDigits;
    zumpelBottomLayer* m_bottom = nullptr;
    zumpelNewBgLayer* m_statusBar = nullptr;
};
