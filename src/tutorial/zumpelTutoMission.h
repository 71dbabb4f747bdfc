#pragma once
// Screen 22, the first screen of the first-run tutorial chain: the missions
// screen with every row off, a finger and a balloon on five places near the
// top in turn (one touch each), then the finger on the ranking-mode row,
// which alone works and leads to the item-shop tutorial.

#include <memory>
#include <optional>

#include "mission/mission_view.h"
#include "tutorial/tutorial_pointer.h"
#include "ui/create_layer.h"
#include "ui/screen_layer.h"
#include "ui/zumpelNewBgLayer.h"

class zumpelTutoMission : public ScreenLayer {
public:
    static std::unique_ptr<zumpelTutoMission> create() { return createLayer(&zumpelTutoMission::init); }
    zumpelTutoMission();

    // Chapter rows: nothing on this screen.
    void mission0_Btn() {}
    void mission1_Btn() {}
    void mission2_Btn() {}
    void mission3_Btn() {}
    // The ranking-mode row, on only at the last step.
    void mission4_Btn();

    void refrashBg() override;
    void touchTimer(float dt);
    void onTouchesEnded(const engine::Touches& touches) override;

private:
    void init();
    void drawStep();

    std::optional<MissionView> m_view;
    zumpelNewBgLayer* m_statusBar = nullptr;
    std::optional<TutorialPointer> m_pointer;
};
