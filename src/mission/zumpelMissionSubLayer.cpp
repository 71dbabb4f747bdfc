#include "mission/zumpelMissionSubLayer.h"

#include <string>

#include "engine/file_utils.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "host/request.h"
#include "mission/rules/sub_mission_tables.h"
#include "screens/rules/screen_flow_rules.h"
#include "state/game_ids.h"
#include "state/globals.h"

namespace {

constexpr const char* kRowPressedImage = "mission/newmission/new_menu_101.png";
constexpr const char* kSuccessMark = "mission/newmission/new_menu_106.png";
constexpr float kRowScale = 0.9f;
constexpr engine::Color3B kSucceededColor{255, 255, 0};

// Row s sits 86 points below row s - 1.
float rowY(float top, int subMission) { return top - 86.0f * static_cast<float>(subMission); }

}  // namespace

std::unique_ptr<zumpelMissionSubLayer> zumpelMissionSubLayer::create() {
    auto layer = std::make_unique<zumpelMissionSubLayer>();
    layer->init();
    return layer;
}

zumpelMissionSubLayer::zumpelMissionSubLayer() : ScreenLayer("zumpelMissionSubLayer") {}

void zumpelMissionSubLayer::init() {
    setTouchEnabled(false);
    setContentSize({480, 800});
    m_catalogue.load(engine::FileUtils::shared().fullPathForFilename(kCatalogueAsset));
    m_chapter = shownChapter();
    const int c = m_chapter;

    const auto sprite = [this](const char* image, float x, float y) {
        engine::Sprite* s = addChild(engine::Sprite::create(image));
        s->setPosition(x, y);
        return s;
    };
    sprite("main/newmain/new_menu_060.png", 240, 400);
    sprite("mission/newmission/new_menu_093.png", 240, 388);
    sprite(m_cSubMissionName[c], 240.0f + static_cast<float>(m_nSubMissionNameX[c]), 618);
    for (int s = 0; s < kSubMissionCount; ++s)
        sprite(m_cSubMissionBar[c], 240, rowY(544, s))->setScale(kRowScale);

    using Handler = void (zumpelMissionSubLayer::*)();
    constexpr Handler kHandlers[kSubMissionCount] = {
        &zumpelMissionSubLayer::mission0_Btn, &zumpelMissionSubLayer::mission1_Btn,
        &zumpelMissionSubLayer::mission2_Btn, &zumpelMissionSubLayer::mission3_Btn,
        &zumpelMissionSubLayer::mission4_Btn,
    };
    engine::Menu* menu = addChild(engine::Menu::create());
    menu->setPosition(0, 0);
    for (int s = 0; s < kSubMissionCount; ++s) {
        const Handler handler = kHandlers[s];
        m_rows[s] = menu->addItem(
            engine::MenuItemImage::create(m_cSubMissionBar[c], kRowPressedImage,
                                          [this, handler](engine::MenuItemImage*) { (this->*handler)(); }));
        m_rows[s]->setPosition(240, rowY(544, s));
    }

    const TextCatalogue::Section goals = m_catalogue.section(m_szMissionTextProject[c]);
    for (int s = 0; s < kSubMissionCount; ++s) {
        const std::string key = "text_" + std::to_string(s);
        engine::Label* goal = addChild(
            engine::Label::create(goals.text(key.c_str()), "", static_cast<float>(goalTextFontSize(c, s))));
        goal->setPosition(240, rowY(537, s));
        goal->setScale(kRowScale);
        goal->setColor(isSubMissionSucceeded(c, s) ? kSucceededColor : engine::kWhite);

        sprite(m_cSubMissionJogun[c * kSubMissionCount + s], 92, rowY(568, s));
        sprite(kSuccessMark, 394, rowY(567, s))->setVisible(isSubMissionSucceeded(c, s));
    }

    m_bars.emplace(*this, MenuScreenBars::MenuBar::kWith, [this](bool enabled) { enableRows(enabled); });
    m_bItemShopGoldShop = false;
    schedule("touchTimer", 0.1f, [this](float dt) { touchTimer(dt); });
}

void zumpelMissionSubLayer::chooseRow(int subMission) {
    if (!chooseSubMission(m_chapter, subMission)) host::send(host::kDoSubMissionNotOpen, 0);
}

void zumpelMissionSubLayer::mission0_Btn() { chooseRow(0); }
void zumpelMissionSubLayer::mission1_Btn() { chooseRow(1); }
void zumpelMissionSubLayer::mission2_Btn() { chooseRow(2); }
void zumpelMissionSubLayer::mission3_Btn() { chooseRow(3); }
void zumpelMissionSubLayer::mission4_Btn() { chooseRow(4); }

void zumpelMissionSubLayer::refrashBg() { m_bars->statusBar().bgRefrash(); }

void zumpelMissionSubLayer::enableRows(bool enabled) {
    for (engine::MenuItemImage* row : m_rows) row->setEnabled(enabled);
}

void zumpelMissionSubLayer::touchTimer(float) {
    if (takeCoinShopRequest()) return;
    if (m_bars->tickTrophyPopup()) return;
    // Rows follow the popup's hold on the touches.
    const bool popupUp = m_bTrophyPopupTouchCheck;
    if (m_rows[0]->isEnabled() == popupUp) enableRows(!popupUp);
}
