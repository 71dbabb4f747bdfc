/*
 * Shows one chapter's five goals and leads from an open row to the item shop. init fixes the
 * chapter, then stacks the pictures in drawing order: bars, buttons, lock marks, then goal texts
 * and marks. A tap passes through the row's handler to chooseRow, which lets the rules decide
 * between the screen request and a message to the host. A timer keeps the rows in step with the
 * trophy popup.
 */
#include "mission/zumpelMissionSubLayer.h"

#include <string>

#include "mission/rules/sub_mission_rules.h"
#include "mission/rules/sub_mission_tables.h"
#include "state/game_ids.h"
#include "state/globals.h"
#include "state/requests.h"
#include "state/screen_requests.h"
#include "ui/add_nodes.h"
#include "ui/lock_marks.h"
#include "ui/screen_texts.h"

namespace {

constexpr const char* kRowPressedImage = "mission/newmission/new_menu_101.png";
constexpr const char* kSuccessMark = "mission/newmission/new_menu_106.png";
constexpr float kRowScale = 0.9f;
constexpr engine::Color3B kSucceededColor{255, 255, 0};
// A locked row's padlock takes the place of the success mark it cannot have yet.
constexpr float kLockBadgeX = 394;

// Row s sits 86 points below row s - 1.
float rowY(float top, int subMission) { return top - 86.0f * static_cast<float>(subMission); }

}  // namespace

zumpelMissionSubLayer::zumpelMissionSubLayer() : ScreenLayer("zumpelMissionSubLayer") {}

void zumpelMissionSubLayer::init() {
    setTouchEnabled(false);
    // Kept for the life of the screen, so the rows shown and the rows chosen refer to the same
    // chapter even if m_nSelectMission changes later.
    m_chapter = shownChapter();
    const int c = m_chapter;

    ui::addSprite(*this, "main/newmain/new_menu_060.png", 240, 400);
    ui::addSprite(*this, "mission/newmission/new_menu_093.png", 240, 388);
    ui::addSprite(*this, m_cSubMissionName[c], 240.0f + static_cast<float>(m_nSubMissionNameX[c]), 618);
    for (int s = 0; s < kSubMissionCount; ++s)
        ui::addSprite(*this, m_cSubMissionBar[c], 240, rowY(544, s))->setScale(kRowScale);

    using Handler = void (zumpelMissionSubLayer::*)();
    // Pointers to virtual members still call an override in a derived class, so a subclass can
    // change what a row does without rebuilding the menu.
    constexpr Handler kHandlers[kSubMissionCount] = {
        &zumpelMissionSubLayer::mission0_Btn, &zumpelMissionSubLayer::mission1_Btn,
        &zumpelMissionSubLayer::mission2_Btn, &zumpelMissionSubLayer::mission3_Btn,
        &zumpelMissionSubLayer::mission4_Btn,
    };
    engine::Menu* menu = ui::addMenu(*this);
    for (int s = 0; s < kSubMissionCount; ++s) {
        // The handler is copied into the lambda because s is gone by the time a button is tapped.
        // The rows sit at y 544, 458, 372, 286 and 200.
        m_rows[s] = ui::addImageButton(*menu, m_cSubMissionBar[c], kRowPressedImage, 240, rowY(544, s),
                                       [this, handler = kHandlers[s]] { (this->*handler)(); });
    }

    // Drawn over the buttons (at the buttons' size), under the goal texts and pictures.
    for (int s = 0; s < kSubMissionCount; ++s) {
        if (!isSubMissionOpen(c, s))
            ui::addLockMarks(*this, m_cSubMissionBar[c], 240, rowY(544, s), 1, kLockBadgeX);
    }

    const TextCatalogue::Section goals = ui::screenTexts().section(m_szMissionTextProject[c]);
    for (int s = 0; s < kSubMissionCount; ++s) {
        // The keys run from text_0 to text_4 within the chapter's own section.
        const std::string key = "text_" + std::to_string(s);
        ui::addLabel(*this, goals.text(key.c_str()), static_cast<float>(goalTextFontSize(c, s)), 240,
                     rowY(537, s), isSubMissionSucceeded(c, s) ? kSucceededColor : engine::kWhite)
            ->setScale(kRowScale);

        // The goal pictures of all chapters lie in one table, five per chapter: chapter 1 row 2 is
        // entry 7.
        ui::addSprite(*this, m_cSubMissionJogun[c * kSubMissionCount + s], 92, rowY(568, s));
        // The mark is created for each row and merely hidden where the goal is still open.
        ui::addSprite(*this, kSuccessMark, 394, rowY(567, s))->setVisible(isSubMissionSucceeded(c, s));
    }

    // The callback walks m_rows, so the bars come after all five buttons have been stored there.
    m_bars.emplace(*this, MenuScreenBars::MenuBar::kWith, [this](bool enabled) { enableRows(enabled); });
    schedule("touchTimer", 0.1f, [this](float dt) { touchTimer(dt); });
}

void zumpelMissionSubLayer::chooseRow(int subMission) {
    // A locked row changes no screen, but chooseSubMission has already recorded it in
    // m_nSelectSubMission.
    if (!chooseSubMission(m_chapter, subMission)) host::send(host::kDoSubMissionNotOpen, 0);
}

void zumpelMissionSubLayer::mission0_Btn() { chooseRow(0); }
void zumpelMissionSubLayer::mission1_Btn() { chooseRow(1); }
void zumpelMissionSubLayer::mission2_Btn() { chooseRow(2); }
void zumpelMissionSubLayer::mission3_Btn() { chooseRow(3); }
void zumpelMissionSubLayer::mission4_Btn() { chooseRow(4); }

void zumpelMissionSubLayer::refrashBg() { m_bars->statusBar().bgRefrash(); }

void zumpelMissionSubLayer::enableRows(bool enabled) {
    // The pointers are null until init has filled them, so this must not run earlier.
    for (engine::MenuItemImage* row : m_rows) row->setEnabled(enabled);
}

void zumpelMissionSubLayer::touchTimer(float) {
    if (takeCoinShopRequest()) return;
    if (m_bars->tickTrophyPopup()) return;
    // Rows follow the popup's hold on the touches.
    const bool popupUp = m_bTrophyPopupTouchCheck;
    // enableRows sets all rows alike, so the first one tells the state of the rest and nothing is
    // done while it already matches.
    if (m_rows[0]->isEnabled() == popupUp) enableRows(!popupUp);
}
