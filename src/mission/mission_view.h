#pragma once
// The pictures of the missions screen: background, panel, title plate and
// the five rows (ranking mode, chapters 0..3) with their buttons in one
// menu. The missions screen and the mission tutorial build the same view
// and differ only in what its buttons do.

#include <array>
#include <functional>

#include "engine/menu.h"
#include "engine/node.h"

class MissionView {
public:
    static constexpr int kRowCount = 5;
    // Row r: 0 the ranking mode, 1..4 chapters 0..3.
    using RowHandlers = std::array<std::function<void()>, kRowCount>;

    // Adds the screen's pictures to parent, in drawing order.
    MissionView(engine::Node& parent, RowHandlers handlers);

    engine::MenuItemImage* row(int r) const { return m_rows[r]; }
    // Each locked chapter's row drawn muted with the padlock, over its button.
    void showChapterLocks(engine::Node& parent);
    void enableRows(bool enabled);

private:
    std::array<engine::MenuItemImage*, kRowCount> m_rows{};
};

// The row handlers of a screen with the five mission buttons: row 0 (the
// ranking mode) calls mission4_Btn, rows 1..4 mission0_Btn .. mission3_Btn.
template <class Screen>
MissionView::RowHandlers missionRowHandlers(Screen& screen) {
    return {
        [&screen] { screen.mission4_Btn(); }, [&screen] { screen.mission0_Btn(); },
        [&screen] { screen.mission1_Btn(); }, [&screen] { screen.mission2_Btn(); },
        [&screen] { screen.mission3_Btn(); },
    };
}
