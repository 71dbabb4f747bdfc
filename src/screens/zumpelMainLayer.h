#pragma once
// The root layer: the only owner of screens. It creates a screen's layer
// when the screen is entered and destroys it when it is left; screens ask
// for switches and backs through state/screen_requests.h, which the 0.1 s
// poll carries out by the tables of screen_flow_rules. It draws the title
// itself and takes the device back key for the whole game.

#include <map>
#include <memory>

#include "engine/label.h"
#include "engine/sprite.h"
#include "ui/create_layer.h"
#include "ui/screen_layer.h"

class zumpelMainLayer : public ScreenLayer {
public:
    static std::unique_ptr<zumpelMainLayer> create() { return createLayer(&zumpelMainLayer::init); }
    zumpelMainLayer();
    ~zumpelMainLayer() override;

    void loadLayer(int id);
    void setVisibleLayer(int id, bool show);
    void setVisibleProcess(int current);
    void setVisibleBackKey(int current);
    void IntroTimer(float dt);
    void setBackTime(float dt);
    int getBackTime() const { return m_backTime; }
    bool touchedMain(int current);

    void onTouchesEnded(const engine::Touches& touches) override;
    void onBackKey() override;

    // The layer of a screen while it exists, else nullptr.
    ScreenLayer* screenLayer(int id) const;

private:
    void init();
    // Hides the screen left, then enters the target; clears both requests.
    void applySwitch(const struct ScreenSwitch* change);

    std::map<int, ScreenLayer*> m_screens;
    engine::Sprite* m_title = nullptr;
    engine::Label* m_titleLabel = nullptr;
    int m_backTime = 0;
    int m_backPressTime = 0;
};
