/*
 * Draws the result of a finished game and links the engine to m_rules, which decides what happens.
 * The timer and the button handlers pass their events straight to m_rules, and m_rules holds this
 * layer as the receiver of its own events. init creates the sprites, digit rows and buttons
 * hidden; after that the draw methods only switch visibility, digits and positions. Those methods
 * take a shown flag, so the same call that puts a panel up also takes it down. The numbers come
 * from the globals and from m_rules at the moment of drawing, so a later change of a value needs
 * another draw call.
 */
#include "result/zumpelResultLayer.h"

#include "engine/log.h"
#include "sound/sound.h"
#include "state/asset_ids.h"
#include "state/game_ids.h"
#include "state/globals.h"
#include "state/requests.h"
#include "ui/add_nodes.h"
#include "ui/banner_slide.h"

namespace {

// Reference point for the fixed positions below, which are written as offsets from it: kCx - 106,
// kCy - 178 is (134, 222).
constexpr float kCx = 240;
constexpr float kCy = 400;
// Black at alpha 192 of 255, about 75 % opaque, so what lies beneath stays faintly visible.
constexpr engine::Color4B kVeil{0, 0, 0, 192};

}  // namespace

// The rules receive the layer before init has made a sprite, so they must not ask it to draw until
// init has run.
zumpelResultLayer::zumpelResultLayer() { m_rules.setEvents(this); }

zumpelResultLayer::~zumpelResultLayer() { engine::log("*** zumpelResultLayer destory"); }

// Created once in drawing order, hidden but for the veil; the board shows
// the whole layer when the game is over.
void zumpelResultLayer::init() {
    setVisible(false);
    setTouchEnabled(false);
    auto veil = engine::LayerColor::create(kVeil);
    veil->setScale(2);
    addChild(std::move(veil));
    m_background = ui::addHiddenSprite(*this, "result/newresult/new_result_007.png", kCx, kCy + 39);
    m_newBest = ui::addHiddenSprite(*this, "result/result_001.png", kCx, kCy - 270);
    m_rankingTitle = ui::addHiddenSprite(*this, "result/newresult/new_result_000.png", kCx, kCy + 208);
    m_levelUpPanel = ui::addHiddenSprite(*this, "result/result_003.png", kCx, kCy + 201);
    m_bestCaption = ui::addHiddenSprite(*this, "result/result_007_new.png", kCx - 68, kCy - 64);
    // Sprites added without a position, here and below, get theirs from showNumber, because their
    // place depends on the number they stand beside.
    m_bonusCaption = ui::addHiddenSprite(*this, "result/result_bonus_name.png");
    m_bonusPlus = ui::addHiddenSprite(*this, "result/level_bonus_plus.png");
    m_coinCaptions[0] = ui::addHiddenSprite(*this, "result/no10_002_new.png");
    m_coinCaptions[1] = ui::addHiddenSprite(*this, "result/newresult/new_result_002.png");
    // The digit rows come into being only here, and the draw methods dereference them without a
    // check, so init must precede any drawing.
    m_scoreDigits.emplace(*this, "result/no_score.png", 50, 58, 6);
    m_scoreComma = ui::addHiddenSprite(*this, "result/comma_score.png");
    m_bestDigits.emplace(*this, "result/no_best_score_new.png", 20, 24, 6);
    m_bestComma = ui::addHiddenSprite(*this, "result/no_best_score_comma_new.png");
    m_coinDigits.emplace(*this, "result/no10_000_new.png", 17, 35, 5);
    m_bonusDigits.emplace(*this, "result/level_bonus_num.png", 20, 23, 6);
    m_levelCaption = ui::addHiddenSprite(*this, "result/no13_001.png");
    m_levelDigits.emplace(*this, "result/no_score.png", 50, 58, 2);
    m_levelUpCaptions[0] = ui::addHiddenSprite(*this, "result/result_006_1.png", kCx - 34, kCy - 66);
    m_levelUpCaptions[1] = ui::addHiddenSprite(*this, "result/no9_003.png", kCx + 51, kCy - 67);
    m_percentDigits.emplace(*this, "result/no9_000.png", 25, 42, 3);
    m_percentSign = ui::addHiddenSprite(*this, "result/no9_002.png");
    m_successTitle = ui::addHiddenSprite(*this, "result/result_success.png", kCx, kCy + 230);
    m_failTitle = ui::addHiddenSprite(*this, "result/result_fail.png", kCx, kCy + 230);

    engine::Menu* menu = ui::addMenu(*this);
    m_restart = ui::addImageButton(*menu, "result/newresult/new_result_003.png",
                                   "result/newresult/new_result_004.png", kCx + 100, kCy - 178,
                                   [this] { scb_RestartBtn(); });
    m_next = ui::addImageButton(*menu, "result/newresult/new_result_005.png",
                                "result/newresult/new_result_006.png", kCx - 106, kCy - 178,
                                [this] { scb_ResultBtn(); });
    // Next and OK share one handler. The panel methods below never ask for both at once, so they
    // are two looks of the same action.
    m_ok = ui::addImageButton(*menu, asset::kOkButton, "result/newresult/new_result_011.png", kCx, kCy - 178,
                              [this] { scb_ResultBtn(); });
    for (engine::MenuItemImage* button : {m_restart, m_next, m_ok}) ui::showButton(*button, false);
    // Added last so that it is drawn over the veil, the panels and the buttons.
    m_goalBanner = ui::addHiddenSprite(*this, "game/newgame/t_goal.png");

    // The timer starts with the layer's creation, not when the layer is shown, so the rules have
    // to cope with ticks that come before a result exists.
    schedule("resultTimer", 0.1f, [this](float dt) { resultTimer(dt); });
}

void zumpelResultLayer::resultSetDefault() { m_rules.resultSetDefault(); }
void zumpelResultLayer::setResultScore() { m_rules.setResultScore(); }
void zumpelResultLayer::drawGoalReached() {
    // The banner is hidden again by the callback handed to the slide, so no other method here has
    // to take it down.
    ui::slideInBanner(*m_goalBanner, kCy + 250, 1.0f,
                      engine::callFunc([this] { m_goalBanner->setVisible(false); }));
}

void zumpelResultLayer::scb_ResultBtn() { m_rules.scb_ResultBtn(); }
void zumpelResultLayer::scb_RestartBtn() { m_rules.scb_RestartBtn(); }
void zumpelResultLayer::resultTimer(float /*dt*/) { m_rules.resultTimer(); }

void zumpelResultLayer::showBackground(bool shown) { m_background->setVisible(shown); }

// Showing one panel does not hide another. The panels share buttons, and two of them share the
// score numbers and titles, so the old panel must be hidden before the new one is shown: hiding
// kMain after showing kBest would also remove the score, title and OK button that kBest needs.
void zumpelResultLayer::showPanel(ResultPanel panel, bool shown) {
    switch (panel) {
        case ResultPanel::kMain:
            drawResultMain(shown);
            break;
        case ResultPanel::kBest:
            drawResultBest(shown);
            break;
        case ResultPanel::kLevelUp:
            drawResultLevelUp(shown);
            break;
    }
}

void zumpelResultLayer::requestNoHeart() { host::send(host::kDoNoHeartResult); }
// The leading :: picks the global function; without it the method would call itself without end.
void zumpelResultLayer::soundEffPlay(int effect) { ::soundEffPlay(effect); }

void zumpelResultLayer::showButtons(bool restartAndNext, bool ok) {
    for (engine::MenuItemImage* item : {m_restart, m_next}) ui::showButton(*item, restartAndNext);
    ui::showButton(*m_ok, ok);
}

// When shown, exactly one button group appears: restart with next, or OK alone. When hidden, both
// arguments are false whatever offersRestart answers.
void zumpelResultLayer::drawResultMain(bool shown) {
    drawScoreNumbers(shown);
    const bool restart = m_rules.offersRestart();
    showButtons(shown && restart, shown && !restart);
    drawTitle(shown);
}

void zumpelResultLayer::drawResultBest(bool shown) {
    drawScoreNumbers(shown);
    m_newBest->setVisible(shown);
    showButtons(false, shown);
    drawTitle(shown);
}

// Leaves the score numbers and the titles as they are, so a panel that was up before must have
// been hidden by its own call.
void zumpelResultLayer::drawResultLevelUp(bool shown) {
    m_levelUpPanel->setVisible(shown);
    showButtons(false, shown);
    drawResultLevelBonusNum(shown);
    drawResultLevelUpNum(shown);
    for (engine::Sprite* caption : m_levelUpCaptions) caption->setVisible(shown);
}

void zumpelResultLayer::drawScoreNumbers(bool shown) {
    m_bestCaption->setVisible(shown);
    drawResultBonusScore(shown);
    drawResultMoney(shown);
    drawResultBestScore(shown);
    drawResultNowScore(shown);
    // The mark is only taken down here. drawResultBest alone puts it up, so drawing the numbers
    // for the main panel does not announce a new best.
    if (!shown) m_newBest->setVisible(false);
}

void zumpelResultLayer::drawTitle(bool shown) {
    // When shown, exactly one of the three titles appears; in ranking mode m_bMissionClear plays
    // no part. Hiding works even if the mode or the clear flag has changed since the title was
    // shown.
    const bool ranking = m_nSelectMission == kRankingMode;
    m_rankingTitle->setVisible(shown && ranking);
    m_successTitle->setVisible(shown && !ranking && m_bMissionClear);
    m_failTitle->setVisible(shown && !ranking && !m_bMissionClear);
}

// Pairs sprites and computed marks by index, so callers must list the sprites in the order in
// which the number function returns its marks. A sprite without a partner is hidden: with one
// comma sprite and an empty number.marks, a comma left from an earlier number goes away. Marks
// beyond the last sprite are ignored.
void zumpelResultLayer::showNumber(DigitRow& row, const std::vector<engine::Sprite*>& marks,
                                   const ResultNumber& number, bool shown) {
    if (!shown) {
        row.hide();
        for (engine::Sprite* mark : marks) mark->setVisible(false);
        return;
    }
    row.show(number.digits);
    for (std::size_t i = 0; i < marks.size(); ++i) {
        marks[i]->setVisible(i < number.marks.size());
        if (i < number.marks.size()) marks[i]->setPosition(number.marks[i].x, number.marks[i].y);
    }
}

void zumpelResultLayer::drawResultNowScore(bool shown) {
    showNumber(*m_scoreDigits, {m_scoreComma}, resultScoreNumber(m_nResultNowScore), shown);
}

void zumpelResultLayer::drawResultBestScore(bool shown) {
    showNumber(*m_bestDigits, {m_bestComma}, bestScoreNumber(m_nBestScore), shown);
}

void zumpelResultLayer::drawResultMoney(bool shown) {
    // The coins come from the rules object, unlike the scores and the level, which are globals.
    showNumber(*m_coinDigits, {m_coinCaptions[0], m_coinCaptions[1]}, coinNumber(m_rules.m_nBookedCoins),
               shown);
}

void zumpelResultLayer::drawResultBonusScore(bool shown) {
    showNumber(*m_bonusDigits, {m_bonusCaption, m_bonusPlus}, bonusNumber(m_nResultBonusScore), shown);
}

void zumpelResultLayer::drawResultLevelBonusNum(bool shown) {
    showNumber(*m_percentDigits, {m_percentSign}, levelBonusNumber(m_nLevel), shown);
}

void zumpelResultLayer::drawResultLevelUpNum(bool shown) {
    showNumber(*m_levelDigits, {m_levelCaption}, newLevelNumber(m_nLevel), shown);
}
