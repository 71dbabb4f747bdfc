/*
 * Builds the static text pages. Each create() makes its layer and then calls init(), which in
 * InfoPageLayer adds a background, an OK button and one label per catalogue line. The InfoPage
 * given to the constructor supplies the class name, section, line count and font size.
 */
#include "tutorial/help_pages.h"

#include <string>

#include "engine/file_utils.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "screens/rules/screen_flow_rules.h"
#include "state/catalogue.h"

InfoPageLayer::InfoPageLayer(const InfoPage& page) : ScreenLayer(page.className), m_page(page) {}

std::unique_ptr<zumpelHelp> zumpelHelp::create() {
    auto layer = std::make_unique<zumpelHelp>();
    layer->init();
    return layer;
}

std::unique_ptr<pimoObotLayer> pimoObotLayer::create() {
    auto layer = std::make_unique<pimoObotLayer>();
    layer->init();
    return layer;
}

std::unique_ptr<engine::LayerColor> InfoPageLayer::createColorLayer(engine::Color4B colour, float x,
                                                                    float y) {
    // The fixed size covers the whole canvas, and the corner anchor below makes (x, y) the layer's
    // corner instead of its centre.
    auto layer = engine::LayerColor::create(colour, 480, 800);
    layer->setAnchorPoint({0, 0});
    layer->setPosition(x, y);
    return layer;
}

void InfoPageLayer::addColorLayer(engine::Node& parent, engine::Color4B colour, float x, float y) {
    auto layer = createColorLayer(colour, x, y);
    layer->setVisible(true);
    // Ownership moves to the parent here, so the local pointer must not be used afterwards.
    parent.addChild(std::move(layer));
}

void InfoPageLayer::init() {
    setTouchEnabled(false);
    addColorLayer(*this, {0, 0, 0, 0}, 0, 0);
    // The catalogue is a local object built each time a page opens, and the section comes from it,
    // so both are used only inside init().
    const TextCatalogue catalogue(engine::FileUtils::shared().fullPathForFilename(kCatalogueAsset));
    const TextCatalogue::Section texts = catalogue.section(m_page.section);

    engine::Menu* menu = addChild(engine::Menu::create());
    menu->setPosition(0, 0);
    engine::MenuItemImage* ok = menu->addItem(engine::MenuItemImage::create(
        "result/newresult/new_result_010.png", "result/newresult/new_result_011.png",
        [this](engine::MenuItemImage*) { helpOk_Btn(); }));
    ok->setPosition(240, 100);

    // A missing line reads as empty and keeps its place.
    for (int i = 0; i < m_page.lines; ++i) {
        // Keys count from 1 while i counts from 0: i = 0 reads "a1" at y = 730, and i = 2 reads
        // "a3" at 730 - 80 = 650.
        const std::string key = "a" + std::to_string(i + 1);
        engine::Label* line = addChild(engine::Label::create(texts.text(key.c_str()), "", m_page.fontSize));
        line->setColor(engine::kWhite);
        line->setPosition(240, 730 - 40.0f * static_cast<float>(i));
    }
}

void InfoPageLayer::helpOk_Btn() { requestBack(); }
