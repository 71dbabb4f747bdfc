/*
 * Builds the rows twice at the same spots, first as plain pictures and then as buttons in one
 * menu, with rowY giving both their height. The button pointers stay in m_rows for enableRows.
 * Lock marks are added by a separate call after construction, so they come on top.
 */
#include "mission/mission_view.h"

#include <utility>

#include "mission/rules/sub_mission_rules.h"
#include "ui/add_nodes.h"
#include "ui/lock_marks.h"

namespace {

constexpr const char* kRowPressedImage = "mission/newmission/new_menu_101.png";
// Indexed by row, not by file number: the numbers fall from row 1 to row 4.
constexpr const char* kRowImages[MissionView::kRowCount] = {
    "mission/newmission/new_menu_096.png", "mission/newmission/new_menu_100.png",
    "mission/newmission/new_menu_099.png", "mission/newmission/new_menu_098.png",
    "mission/newmission/new_menu_097.png",
};

// Rows go down by 86 from 484, so row 4 sits at 140.
float rowY(int r) { return 484 - 86.0f * static_cast<float>(r); }

// Row r = 1..4 is chapter r - 1.
constexpr int kFirstChapterRow = 1;
// The padlock covers the row's piece icon, clear of its words.
constexpr float kLockBadgeX = 73;

}  // namespace

MissionView::MissionView(engine::Node& parent, RowHandlers handlers) {
    ui::addSprite(parent, "main/newmain/new_menu_060.png", 240, 400);
    ui::addSprite(parent, "mission/newmission/new_menu_093.png", 240, 330);
    ui::addSprite(parent, "mission/newmission/new_menu_095.png", 133, 560);
    for (int r = 0; r < kRowCount; ++r) ui::addSprite(parent, kRowImages[r], 240, rowY(r));

    engine::Menu* menu = ui::addMenu(parent);
    for (int r = 0; r < kRowCount; ++r) {
        m_rows[r] =
            ui::addImageButton(*menu, kRowImages[r], kRowPressedImage, 240, rowY(r), std::move(handlers[r]));
    }
}

void MissionView::showChapterLocks(engine::Node& parent) {
    for (int r = kFirstChapterRow; r < kRowCount; ++r) {
        // Read once per call; a chapter opened later keeps its marks.
        if (isChapterOpen(r - kFirstChapterRow)) continue;
        ui::addLockMarks(parent, kRowImages[r], 240, rowY(r), 1, kLockBadgeX);
    }
}

void MissionView::enableRows(bool enabled) {
    for (engine::MenuItemImage* row : m_rows) row->setEnabled(enabled);
}
