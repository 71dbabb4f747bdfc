/*
 * Builds a static text page from a small configuration: a transparent colour layer, a panel, an OK
 * button and a column of catalogue lines. The button's callback asks for the previous screen.
 */
#include "tutorial/info_page_layer.h"

#include <string>
#include <utility>

#include "engine/label.h"
#include "engine/menu.h"
#include "state/asset_ids.h"
#include "state/screen_requests.h"
#include "ui/add_nodes.h"
#include "ui/screen_texts.h"

// The struct is copied but its strings are only pointed to, so they must outlive the layer.
InfoPageLayer::InfoPageLayer(const InfoPage& page) : ScreenLayer(page.className), m_page(page) {}

std::unique_ptr<engine::LayerColor> InfoPageLayer::createColorLayer(engine::Color4B colour, float x,
                                                                    float y) {
    auto layer = engine::LayerColor::create(colour);
    layer->setAnchorPoint({0, 0});
    layer->setPosition(x, y);
    return layer;
}

void InfoPageLayer::addColorLayer(engine::Node& parent, engine::Color4B colour, float x, float y) {
    auto layer = createColorLayer(colour, x, y);
    layer->setVisible(true);
    // Ownership moves to the parent here; the local pointer is empty afterwards.
    parent.addChild(std::move(layer));
}

void InfoPageLayer::init() {
    setTouchEnabled(false);
    addColorLayer(*this, {0, 0, 0, 0}, 0, 0);
    // The page's lines and its button stand on one panel in the game's style.
    ui::addSprite(*this, "help/help_panel.png", 240, 400);
    const TextCatalogue::Section texts = ui::screenTexts().section(m_page.section);

    engine::Menu* menu = ui::addMenu(*this);
    ui::addImageButton(*menu, asset::kOkButton, "result/newresult/new_result_011.png", 240, 100,
                       [this] { helpOk_Btn(); });

    // A missing line reads as empty and keeps its place.
    for (int i = 0; i < m_page.lines; ++i) {
        // Keys count from 1 while positions count from 0: i = 2 reads "a3" and places it at 730 -
        // 80 = 650.
        const std::string key = "a" + std::to_string(i + 1);
        ui::addLabel(*this, texts.text(key.c_str()), m_page.fontSize, 240,
                     730 - 40.0f * static_cast<float>(i));
    }
}

void InfoPageLayer::helpOk_Btn() { requestBack(); }
