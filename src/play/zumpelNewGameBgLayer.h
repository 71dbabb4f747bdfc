#pragma once
// The game screen's HUD: clock gauge, double gauge, score, the two in-game
// item buttons with their counts and the pause button.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/label.h"
#include "engine/layer.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "ui/create_layer.h"
#include "ui/digit_row.h"
#include "ui/segment_gauge.h"

class zumpelNewGameBgLayer : public engine::Layer {
public:
    static std::unique_ptr<zumpelNewGameBgLayer> create() { return createLayer(&zumpelNewGameBgLayer::init); }
    zumpelNewGameBgLayer();
    ~zumpelNewGameBgLayer() override;

    // Every 0.1 s: buttons by phase, tick counter, then both gauges.
    void gameBgTimer(float dt);

    void drawTimeGage();
    void drawDoubleGage();
    void drawDoubleTrueGage();
    void drawDoubleFalseGage();
    void drawNowScore();
    void drawItemNum(int item, int count);
    // A mission game's goal and how far it has come; nothing in the ranking mode.
    void drawGoalProgress(int count);
    void visibleEnable(bool enabled);

    void scb_Item01Btn();
    void scb_Item02Btn();
    void scb_ExitBtn();

    bool buttonsEnabled() const { return m_item01->isEnabled(); }

private:
    static constexpr int kTickWrap = 1000000;

    void init();
    void drawDoubleSegments(int shown, int width, int firstX);
    void createGoalLabel();

    int m_nTick = 0;
    int m_clockSegmentWidth = 7;
    int m_clockPad = 0;
    // Width of the double-gauge slices now cut (2 filling, 26 in double time).
    int m_doubleSliceWidth = 0;

    SegmentGauge m_clockSegments;
    SegmentGauge m_doubleSegments;
    std::optional<DigitRow> m_clockDigits;
    std::optional<DigitRow> m_doubleDigits;
    std::optional<DigitRow> m_scoreDigits;
    std::optional<DigitRow> m_itemDigits[2];
    engine::Sprite* m_scoreComma = nullptr;
    engine::Sprite* m_scoreWord = nullptr;
    engine::MenuItemImage* m_item01 = nullptr;
    engine::MenuItemImage* m_item02 = nullptr;
    engine::MenuItemImage* m_exit = nullptr;
    engine::Label* m_goalLabel = nullptr;
    std::string m_goalText;
    std::string m_goalTarget;  // " / 3,000"
    int m_goalCount = -1;
};
