#pragma once
// Screen 10, the main menu: the ranking mode and the four mission chapters.
// Chapter 0 is always open; chapter k opens once all five sub-missions of
// chapter k - 1 have succeeded (counted when the screen is created).

#include <array>
#include <memory>
#include <optional>

#include "mission/mission_view.h"
#include "state/game_ids.h"
#include "ui/create_layer.h"
#include "ui/menu_screen_bars.h"
#include "ui/screen_layer.h"

class zumpelMissionLayer : public ScreenLayer {
public:
    static std::unique_ptr<zumpelMissionLayer> create() { return createLayer(&zumpelMissionLayer::init); }
    zumpelMissionLayer();

    virtual void mission0_Btn();
    virtual void mission1_Btn();
    virtual void mission2_Btn();
    virtual void mission3_Btn();
    virtual void mission4_Btn();

    void refrashBg() override;
    void touchTimer(float dt);

private:
    void init();
    void openChapter(int chapter);
    void enableRows(bool enabled);

    // Taken at creation (isChapterOpen).
    std::array<bool, kChapterCount> m_chapterOpen{};
    std::optional<MissionView> m_view;
    std::optional<MenuScreenBars> m_bars;
};
