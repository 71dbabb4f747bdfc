/*
 * Builds the in-game HUD once and then keeps it in step with the game's global state. init creates
 * the nodes, many of them hidden or not yet placed, and starts a 0.1 second timer. The timer polls
 * the phase, the play time and the double-time values, and redraws both gauges from them. The
 * score, item counts and goal are not polled: they change on screen when their draw method is
 * called. The button handlers pass the press to the item rules or the phase machine and redraw a
 * count only if an item was used.
 */
#include "play/zumpelNewGameBgLayer.h"

#include <string>

#include "engine/log.h"
#include "mission/rules/sub_mission_tables.h"
#include "play/rules/hud_layout.h"
#include "play/rules/item_rules.h"
#include "play/rules/mission_goals.h"
#include "play/rules/phase_machine.h"
#include "state/asset_ids.h"
#include "state/globals.h"
#include "state/number_text.h"
#include "state/requests.h"
#include "ui/add_nodes.h"
#include "ui/screen_texts.h"

namespace {

constexpr float kCx = 240;
constexpr float kCy = 400;
constexpr const char* kClockGauge = "game/newgame/new_game_028.png";
constexpr const char* kDoubleGauge = "game/newgame/new_game_021.png";
constexpr const char* kSmallDigits = "game/no7_000.png";
constexpr const char* kTimeIcon = "game/time_g1.png";
// The goal panel covers the counter's top edge, between the customers' feet
// and the score plate, where no order bubble or number reaches.
constexpr float kGoalY = kCy + 111;
constexpr float kGoalFontSize = 18;
constexpr engine::Color3B kGoalColor{255, 240, 205};

}  // namespace

zumpelNewGameBgLayer::zumpelNewGameBgLayer() = default;

zumpelNewGameBgLayer::~zumpelNewGameBgLayer() { engine::log("*** zumpelNewGameBgLayer destory"); }

void zumpelNewGameBgLayer::init() {
    setTouchEnabled(true);
    ui::addSprite(*this, "game/newgame/new_game_023.png", kCx, kCy + 362);

    for (int i = 0; i < kDoubleGaugeSegments; ++i) {
        // The x of 0 is a placeholder: drawDoubleSegments cuts and places the slices on its first
        // call, since m_doubleSliceWidth starts at 0 and differs from a real width.
        m_doubleSegments.add(ui::addHiddenSprite(*this, kDoubleGauge, 0, kCy + 380));
    }
    // Each clock's icon goes below its digits, which stand on it.
    ui::addSprite(*this, kTimeIcon, kCx + 168, kCy + 374);
    m_doubleDigits.emplace(*this, kSmallDigits, 11, 14, 3);

    // The width depends on m_nGameShop, so that must be set before the layer is created. It is
    // kept in a member because drawTimeGage needs the same width for its padding.
    m_clockSegmentWidth = clockSegmentWidth(m_nGameShop);
    const float a = static_cast<float>(m_clockSegmentWidth);
    for (int i = 0; i < kClockGaugeSegments; ++i) {
        engine::Sprite* segment = this->addChild(
            engine::Sprite::create(kClockGauge, engine::Rect{a * static_cast<float>(i), 0, a, 18}));
        segment->setPosition(static_cast<float>(clockSegmentX(m_clockSegmentWidth, i)), kCy - 380);
        segment->setVisible(false);
        m_clockSegments.add(segment);
    }
    ui::addSprite(*this, kTimeIcon, kCx + 224, kCy - 384);
    m_clockDigits.emplace(*this, kSmallDigits, 11, 14, 3);

    ui::addSprite(*this, "game/new_game_033.png", kCx, kCy + 74);
    m_scoreDigits.emplace(*this, "game/score_num.png", 37, 43, 6);
    // Stays hidden at x 0 until drawNowScore finds a score that needs a comma and places it.
    m_scoreComma = ui::addHiddenSprite(*this, "game/score_num_comma.png", 0, kCy + 72);
    m_scoreWord = ui::addSprite(*this, "game/score_num_score.png", kCx + 30, kCy + 72);

    engine::Menu* menu = ui::addMenu(*this);
    m_item01 = ui::addImageButton(*menu, "game/newgame/new_game_017.png", "game/newgame/new_game_018.png",
                                  kCx - 200, kCy + 362, [this] { scb_Item01Btn(); });
    m_item02 = ui::addImageButton(*menu, "game/newgame/new_game_019.png", "game/newgame/new_game_020.png",
                                  kCx - 128, kCy + 362, [this] { scb_Item02Btn(); });
    m_exit = ui::addImageButton(*menu, asset::kPauseButton, "game/newgame/new_game_026.png", kCx + 217,
                                kCy + 373, [this] { scb_ExitBtn(); });

    ui::addSprite(*this, "game/newgame/new_game_024.png", kCx - 174, kCy + 383);
    ui::addSprite(*this, "game/newgame/new_game_024.png", kCx - 101, kCy + 383);
    m_itemDigits[0].emplace(*this, kSmallDigits, 11, 14, 2);
    m_itemDigits[1].emplace(*this, kSmallDigits, 11, 14, 2);
    // These draws dereference the optional digit rows and the score sprites, so they must come
    // after all of those have been created.
    drawItemNum(0, m_Item01Num);
    drawItemNum(1, m_Item02Num);
    drawNowScore();
    createGoalLabel();

    schedule("gameBgTimer", 0.1f, [this](float dt) { gameBgTimer(dt); });
}

void zumpelNewGameBgLayer::gameBgTimer(float /*dt*/) {
    const bool held = m_nGamePlayFlag == phase::kTutorialDropIn || m_nGamePlayFlag == phase::kPaused;
    // isEnabled() equal to held means the buttons are in the wrong state, so this acts only on a
    // change. The first item button stands for all three, which holds as long as they are switched
    // together through visibleEnable.
    if (m_item01->isEnabled() == held) visibleEnable(!held);
    m_nTick += 1;
    // Wrapping keeps the counter far from int overflow however long the screen stays open.
    if (m_nTick > kTickWrap) m_nTick = 0;
    drawDoubleGage();
    drawTimeGage();
}

void zumpelNewGameBgLayer::drawTimeGage() {
    const int t = ex_nPlayTime;
    m_clockDigits->show(clockDigits(t));
    // The padding is worked out once, from the time left at the first draw, and then reused. The
    // flag is global but the padding belongs to this layer, so the flag must be false when a new
    // layer first draws, or the padding stays 0.
    if (!m_nTimeGageStart) {
        m_clockPad = clockGaugePad(m_clockSegmentWidth, t);
        m_nTimeGageStart = true;
    }
    m_clockSegments.show(clockSegmentsShown(t, m_clockPad, m_nTick));
}

void zumpelNewGameBgLayer::drawDoubleGage() {
    // Both branches draw the same segments and digits; they differ in the flag given to
    // doubleGauge, which selects the gauge's form.
    if (m_bDoubleTime)
        drawDoubleTrueGage();
    else
        drawDoubleFalseGage();
}

void zumpelNewGameBgLayer::drawDoubleTrueGage() {
    const DoubleGauge gauge = doubleGauge(true, m_nDoubleComboSum, ex_nDoubleTime);
    drawDoubleSegments(gauge.segments, gauge.segmentWidth, gauge.firstX);
    m_doubleDigits->show(gauge.digits);
}

void zumpelNewGameBgLayer::drawDoubleFalseGage() {
    const DoubleGauge gauge = doubleGauge(false, m_nDoubleComboSum, ex_nDoubleTime);
    drawDoubleSegments(gauge.segments, gauge.segmentWidth, gauge.firstX);
    m_doubleDigits->show(gauge.digits);
}

// The slices are cut again only when the gauge changes its form.
void zumpelNewGameBgLayer::drawDoubleSegments(int shown, int width, int firstX) {
    // Position is updated together with the cut, so a new firstX with an unchanged width would not
    // move the segments.
    if (width != m_doubleSliceWidth) {
        const float w = static_cast<float>(width);
        for (int i = 0; i < kDoubleGaugeSegments; ++i) {
            const float fi = static_cast<float>(i);
            // Slice and position advance by the same step, which joins the slices into one
            // unbroken picture: at width 26, slice 1 starts at x 26 in the picture and stands at
            // firstX + 26.
            m_doubleSegments.segment(i)->setTextureRect(engine::Rect{w * fi, 0, w, 22});
            m_doubleSegments.segment(i)->setPosition(static_cast<float>(firstX) + w * fi, kCy + 380);
        }
        m_doubleSliceWidth = width;
    }
    m_doubleSegments.show(shown);
}

void zumpelNewGameBgLayer::drawNowScore() {
    const ScoreLayout layout = scoreLayout(m_nNowScore);
    m_scoreDigits->show(layout.digits);
    m_scoreComma->setVisible(layout.comma);
    if (layout.comma) m_scoreComma->setPosition(layout.commaX, layout.y);
    m_scoreWord->setPosition(layout.wordX, layout.y);
}

void zumpelNewGameBgLayer::drawItemNum(int item, int count) {
    // There are just two digit rows, so another index would read past the array.
    if (item < 0 || item > 1) return;
    m_itemDigits[item]->show(itemCountDigits(item, count));
}

void zumpelNewGameBgLayer::createGoalLabel() {
    // The check guards the table index below. It also leaves m_goalLabel null outside the
    // missions, which drawGoalProgress takes as nothing to draw.
    if (m_nSelectMission < 0 || m_nSelectMission >= kChapterCount) return;
    const std::string key = "text_" + std::to_string(m_nSelectSubMission);
    m_goalText = ui::screenTexts().text(m_szMissionTextProject[m_nSelectMission], key.c_str()) +
                 ui::screenTexts().text("gamegoal", "sep");
    m_goalTarget = ui::screenTexts().text("gamegoal", "of") +
                   groupedNumber(missionGoalTarget(m_nSelectMission, m_nSelectSubMission));
    ui::addSprite(*this, "game/newgame/goal_panel.png", kCx, kGoalY);
    m_goalLabel = ui::addLabel(*this, "", kGoalFontSize, kCx, kGoalY, kGoalColor);
    // m_goalCount starts at -1, so this 0 counts as a change and the first text gets drawn.
    drawGoalProgress(0);
}

void zumpelNewGameBgLayer::drawGoalProgress(int count) {
    if (!m_goalLabel || count == m_goalCount) return;
    // Only the middle number varies; the text before and after it was prepared in createGoalLabel.
    m_goalLabel->setString(m_goalText + groupedNumber(count) + m_goalTarget);
    m_goalCount = count;
}

void zumpelNewGameBgLayer::visibleEnable(bool enabled) {
    for (engine::MenuItemImage* button : {m_item01, m_item02, m_exit}) button->setEnabled(enabled);
}

void zumpelNewGameBgLayer::scb_Item01Btn() {
    const ItemUse use = useMoreTimeItem();
    // The first item sends kDoNoItem2 and the second kDoNoItem, so the message names do not follow
    // the button numbers.
    if (use == ItemUse::kNoneLeft) host::send(host::kDoNoItem2);
    if (use == ItemUse::kUsed) drawItemNum(0, m_Item01Num);
}

void zumpelNewGameBgLayer::scb_Item02Btn() {
    const ItemUse use = useDoubleTimeItem();
    if (use == ItemUse::kNoneLeft) host::send(host::kDoNoItem);
    if (use == ItemUse::kUsed) drawItemNum(1, m_Item02Num);
}

// This only asks for the pause. The buttons are disabled when a later gameBgTimer tick sees
// kPaused.
void zumpelNewGameBgLayer::scb_ExitBtn() { PhaseMachine::requestPause(); }
