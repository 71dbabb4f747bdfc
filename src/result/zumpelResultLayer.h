/*
 * Holds the game's result screen as one layer: a ResultRules member beside the sprites, digit rows
 * and buttons that the draw methods show or hide through their shown flag. The class is its own
 * ResultEvents receiver, so calls made through that interface, such as showPanel, land in the same
 * object that owns the rules. Nodes start out null or empty, so a layer has to come from create(),
 * which hands init to createLayer, before anything is drawn.
 */
#pragma once
// The result of a game, over the game screen: the level-up panel, the best
// panel or the main panel, and the buttons that restart or leave.

#include <memory>
#include <optional>
#include <vector>

#include "engine/layer.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "result/rules/result_layout.h"
#include "result/rules/result_rules.h"
#include "ui/create_layer.h"
#include "ui/digit_row.h"

// ResultEvents is a private base: outside code cannot convert the layer to it, while the class's
// own members can pass *this where a ResultEvents is expected.
class zumpelResultLayer : public engine::Layer, private ResultEvents {
public:
    static std::unique_ptr<zumpelResultLayer> create() { return createLayer(&zumpelResultLayer::init); }
    zumpelResultLayer();
    ~zumpelResultLayer() override;

    void resultSetDefault();
    void setResultScore();

    void drawResultMain(bool shown);
    void drawResultBest(bool shown);
    void drawResultLevelUp(bool shown);
    void drawResultNowScore(bool shown);
    void drawResultBestScore(bool shown);
    void drawResultMoney(bool shown);
    void drawResultBonusScore(bool shown);
    void drawResultLevelBonusNum(bool shown);
    void drawResultLevelUpNum(bool shown);

    // A met goal ended the game: its banner crosses the top of the panel.
    void drawGoalReached();

    void scb_ResultBtn();
    void scb_RestartBtn();
    void resultTimer(float dt);

    // Read-only access to the layer's own rules; the reference is good only while the layer lives.
    const ResultRules& rules() const { return m_rules; }

private:
    void init();
    // The score panels' shared part: captions, numbers and the title.
    void drawScoreNumbers(bool shown);
    void drawTitle(bool shown);
    void showButtons(bool restartAndNext, bool ok);
    void showNumber(DigitRow& row, const std::vector<engine::Sprite*>& marks, const ResultNumber& number,
                    bool shown);

    // ResultEvents
    void showBackground(bool shown) override;
    void showPanel(ResultPanel panel, bool shown) override;
    void requestNoHeart() override;
    void soundEffPlay(int effect) override;

    ResultRules m_rules;
    // These raw pointers delete nothing when the layer goes. The null defaults give a constructed
    // but not yet filled layer defined values.
    engine::Sprite* m_background = nullptr;
    engine::Sprite* m_newBest = nullptr;
    engine::Sprite* m_rankingTitle = nullptr;
    engine::Sprite* m_levelUpPanel = nullptr;
    engine::Sprite* m_bestCaption = nullptr;
    engine::Sprite* m_bonusCaption = nullptr;
    engine::Sprite* m_bonusPlus = nullptr;
    engine::Sprite* m_coinCaptions[2] = {};
    // Empty until a row is put in, so the layer can be constructed before its digits exist;
    // dereferencing it earlier is undefined.
    std::optional<DigitRow> m_scoreDigits;
    engine::Sprite* m_scoreComma = nullptr;
    std::optional<DigitRow> m_bestDigits;
    engine::Sprite* m_bestComma = nullptr;
    std::optional<DigitRow> m_coinDigits;
    std::optional<DigitRow> m_bonusDigits;
    engine::Sprite* m_levelCaption = nullptr;
    std::optional<DigitRow> m_levelDigits;
    engine::Sprite* m_levelUpCaptions[2] = {};
    std::optional<DigitRow> m_percentDigits;
    engine::Sprite* m_percentSign = nullptr;
    engine::Sprite* m_successTitle = nullptr;
    engine::Sprite* m_failTitle = nullptr;
    engine::MenuItemImage* m_restart = nullptr;
    engine::MenuItemImage* m_next = nullptr;
    engine::MenuItemImage* m_ok = nullptr;
    engine::Sprite* m_goalBanner = nullptr;
};
