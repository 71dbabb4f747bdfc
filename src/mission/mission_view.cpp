#include "mission/mission_view.h"

#include <utility>

#include "engine/sprite.h"

namespace {

constexpr const char* kRowPressedImage = "mission/newmission/new_menu_101.png";
constexpr const char* kRowImages[MissionView::kRowCount] = {
    "mission/newmission/new_menu_096.png", "mission/newmission/new_menu_100.png",
    "mission/newmission/new_menu_099.png", "mission/newmission/new_menu_098.png",
    "mission/newmission/new_menu_097.png",
};

float rowY(int r) { return 484 - 86.0f * static_cast<float>(r); }

}  // namespace

MissionView::MissionView(engine::Node& parent, RowHandlers handlers) {
    const auto place = [&parent](const char* image, float x, float y) {
        parent.addChild(engine::Sprite::create(image))->setPosition(x, y);
    };
    place("main/newmain/new_menu_060.png", 240, 400);
    place("mission/newmission/new_menu_093.png", 240, 330);
    place("mission/newmission/new_menu_095.png", 133, 560);
    for (int r = 0; r < kRowCount; ++r) place(kRowImages[r], 240, rowY(r));

    engine::Menu* menu = parent.addChild(engine::Menu::create());
    menu->setPosition(0, 0);
    for (int r = 0; r < kRowCount; ++r) {
        m_rows[r] = menu->addItem(engine::MenuItemImage::create(
            kRowImages[r], kRowPressedImage,
            [handler = std::move(handlers[r])](engine::MenuItemImage*) { handler(); }));
        m_rows[r]->setPosition(240, rowY(r));
    }
}

void MissionView::enableRows(bool enabled) {
    for (engine::MenuItemImage* row : m_rows) row->setEnabled(enabled);
}
