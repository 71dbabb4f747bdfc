#pragma once
// The status bar of the menu-type screens (4, 5, 10, 11, 14, 22, 23): hearts
// with the time to the next heart, coins, on some screens the level and name
// title; the back, coin-shop and heart-purchase buttons. It runs the hearts
// clock and the spend of a heart before a game. Its layout follows the
// screen shown when it is created.
//
// What host screens call: bgRefrash() when shown; btn_enabel() and
// enabelHeartBtn() while their own popups are up; enableTouches() for the
// trophy-popup protocol; drawMyMoneyNum() and drawHeartNum() after changing
// coins or hearts.

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/label.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "ui/create_layer.h"
#include "ui/digit_row.h"
#include "ui/rules/status_bar_layout.h"
#include "ui/screen_layer.h"
#include "ui/trophy_popup_host.h"

class zumpelNewBgLayer : public ScreenLayer {
public:
    static std::unique_ptr<zumpelNewBgLayer> create() { return createLayer(&zumpelNewBgLayer::init); }
    zumpelNewBgLayer();

    virtual void scb_ExitBtn();
    virtual void scb_ShopBtn();
    virtual void scb_HeartBtn();

    void btn_enabel(bool enabled);
    void enabelHeartBtn(bool enabled);
    // Touch handling of the bar and of all its buttons together.
    void enableTouches(bool enabled);
    void bgRefrash();
    void drawHeartNum();
    void drawHeartNum2();
    void drawMyMoneyNum();
    void drawLvNum();
    void processLevelCheck();
    int processNameTitleCheck();
    // Redraws hearts and coins once a purchase has been credited.
    void saveHeartPlus();
    void setRankingDefault();
    void heartTimer(float dt);

private:
    void init();
    engine::MenuItemImage* addButton(const char* normal, const char* pressed, float x, float y,
                                     void (zumpelNewBgLayer::*handler)());
    void showCountdown(int secondsLeft);
    void showHeartIcons(int count);

    int m_screen = 0;
    StatusBarLayout m_layout;

    std::optional<DigitRow> m_levelDigits;
    std::optional<DigitRow> m_coinDigits;
    std::array<engine::Sprite*, 5> m_heartIcons{};
    engine::Sprite* m_levelBarFill = nullptr;
    engine::Sprite* m_fullMarker = nullptr;
    engine::Label* m_extraHearts = nullptr;
    engine::Label* m_countdown = nullptr;
    engine::MenuItemImage* m_shopButton = nullptr;
    engine::MenuItemImage* m_backButton = nullptr;
    engine::MenuItemImage* m_heartButton = nullptr;
    std::vector<engine::Menu*> m_menus;

    int m_nowSecond = 0;
    int m_secondsLeft = 0;
    // settledPurchaseCount() when the coins and hearts were last drawn.
    int m_shownPurchases = 0;
};
