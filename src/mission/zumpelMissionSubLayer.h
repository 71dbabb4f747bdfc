#pragma once
// Screen 11, the five sub-missions of the chapter chosen on the main menu:
// each one's goal, whether it has succeeded, and the way to the item shop
// for an open one. Success marks and colours are taken at creation, so the
// screen shown after a game reflects that game.

#include <array>
#include <memory>
#include <optional>

#include "engine/menu.h"
#include "mission/rules/sub_mission_rules.h"
#include "ui/create_layer.h"
#include "ui/menu_screen_bars.h"
#include "ui/screen_layer.h"

class zumpelMissionSubLayer : public ScreenLayer {
public:
    static std::unique_ptr<zumpelMissionSubLayer> create() {
        return createLayer(&zumpelMissionSubLayer::init);
    }
    zumpelMissionSubLayer();

    virtual void mission0_Btn();
    virtual void mission1_Btn();
    virtual void mission2_Btn();
    virtual void mission3_Btn();
    virtual void mission4_Btn();

    void refrashBg() override;
    void touchTimer(float dt);

private:
    void init();
    void chooseRow(int subMission);
    void enableRows(bool enabled);

    int m_chapter = 0;
    std::array<engine::MenuItemImage*, kSubMissionCount> m_rows{};
    std::optional<MenuScreenBars> m_bars;
};
