/*
 * Builds the status bar once, from a layout chosen by the current screen, and then keeps its
 * hearts and coins in step with the global game state. init() has to create the sprites, labels,
 * digit rows and buttons before the drawing methods run, since those use them without a check. A
 * timer then fires every 0.1 seconds: it redraws after newly settled purchases, advances the
 * regeneration of hearts while they are below kHeartRegenLimit, and animates the spending of a
 * heart while m_nHeartFlag is set. Button presses leave as requests or host messages.
 */
#include "ui/zumpelNewBgLayer.h"

#include <algorithm>

#include "hearts/rules/heart_rules.h"
#include "screens/rules/level_rules.h"
#include "shop/rules/purchase_credit.h"
#include "state/asset_ids.h"
#include "state/game_ids.h"
#include "state/globals.h"
#include "state/requests.h"
#include "state/save_ranges.h"
#include "state/screen_requests.h"
#include "state/tables.h"
#include "state/wall_clock.h"
#include "ui/add_nodes.h"
#include "ui/rules/status_bar_digits.h"
#include "ui/screen_texts.h"

namespace {

constexpr const char* kDigitStrip = "main/score_n1.png";
constexpr float kDigitWidth = 16;
constexpr float kDigitHeight = 21;
constexpr engine::Color3B kHeartTextColor{253, 254, 0};
constexpr int kLevelDigitCount = 2;
// The level bar's fill, cut to the share of the points toward the next level.
constexpr const char* kLevelBarFill = "main/newmain/level_bar_fill.png";
constexpr int kLevelBarWidth = 100;
constexpr float kLevelBarHeight = 4;
constexpr int kCoinDigitCount = 8;

}  // namespace

zumpelNewBgLayer::zumpelNewBgLayer() : ScreenLayer("zumpelNewBgLayer") {}

engine::MenuItemImage* zumpelNewBgLayer::addButton(const char* normal, const char* pressed, float x, float y,
                                                   void (zumpelNewBgLayer::*handler)()) {
    // One menu per button keeps each button at its place in the drawing order.
    engine::Menu* menu = ui::addMenu(*this);
    // enableTouches() walks this list, so a button whose menu is not in it would be passed over
    // when the bar is switched.
    m_menus.push_back(menu);
    return ui::addImageButton(*menu, normal, pressed, x, y, [this, handler] { (this->*handler)(); });
}

void zumpelNewBgLayer::init() {
    // The layout is fixed from here on: a later change of m_nGameFlag does not move or hide
    // anything in a bar that already exists.
    m_screen = m_nGameFlag;
    m_layout = statusBarLayout(m_screen);

    const StatusBarLayout& l = m_layout;
    const float cx = static_cast<float>(l.coinsDx);
    const float cy = static_cast<float>(l.coinsDy);
    const float hy = static_cast<float>(l.heartsDy);

    ui::addSprite(*this, "main/newmain/new_menu_086_2.png", 104, 672)->setVisible(l.showLevel);
    m_levelDigits.emplace(*this, kDigitStrip, kDigitWidth, kDigitHeight, kLevelDigitCount);
    // The result is the index into m_szNameTitle on the next line, so the check has to come before
    // the label.
    m_nNameTitle = processNameTitleCheck();
    ui::addLabel(*this, ui::screenTexts().text("nametitle", m_szNameTitle[m_nNameTitle]), 18, 111, 672)
        ->setVisible(l.showLevel);
    ui::addSprite(*this, "main/newmain/level_bar.png", 136, 659)->setVisible(l.showLevel);
    m_levelBarFill = ui::addSprite(*this, kLevelBarFill, 86, 659);
    // Anchored at its left end, so the fill grows to the right from x 86 as drawLvNum() widens it.
    // With a centred anchor it would spread both ways.
    m_levelBarFill->setAnchorPoint({0, 0.5f});

    ui::addSprite(*this, "main/newmain/new_menu_090.png", 353 + cx, 672 + cy)->setVisible(l.showCoins);
    m_coinDigits.emplace(*this, kDigitStrip, kDigitWidth, kDigitHeight, kCoinDigitCount);

    m_shopButton = addButton("main/newmain/new_menu_088.png", "main/newmain/new_menu_089.png", 425 + cx,
                             673 + cy, &zumpelNewBgLayer::scb_ShopBtn);
    m_shopButton->setVisible(l.showShopButton);
    m_shopButton->setEnabled(l.shopButtonEnabled);
    m_backButton = addButton(asset::kBackButton, "mission/newmission/new_menu_094_2.png", l.backX, l.backY,
                             &zumpelNewBgLayer::scb_ExitBtn);
    m_backButton->setVisible(l.showBackButton);

    ui::addSprite(*this, "main/newmain/new_menu_079.png", 240, 618 + hy);
    // The five icons stand 59 apart, at x 84, 143, 202, 261 and 320.
    for (std::size_t i = 0; i < m_heartIcons.size(); ++i) {
        m_heartIcons[i] = ui::addHiddenSprite(*this, "main/newmain/new_menu_081.png",
                                              84 + 59 * static_cast<float>(i), 620 + hy);
    }
    // The full marker, the extra-hearts text and the countdown share one place at the right of the
    // icons. They start hidden, and the heart methods show the one that fits the count.
    m_fullMarker = ui::addHiddenSprite(*this, "main/newmain/new_menu_080.png", 382, 619 + hy);
    m_extraHearts = ui::addLabel(*this, "", 15, 374, 618 + hy, kHeartTextColor);
    m_extraHearts->setVisible(false);
    m_countdown = ui::addLabel(*this, "", 18, 374, 618 + hy, kHeartTextColor);
    m_countdown->setVisible(false);
    m_heartButton = addButton("main/newmain/new_menu_088.png", "main/newmain/new_menu_089.png", 416, 619 + hy,
                              &zumpelNewBgLayer::scb_HeartBtn);
    ui::addSprite(*this, "main/newmain/plus_pur.png", 446, 639 + hy);

    if (!l.heartButtonEnabled) enabelHeartBtn(false);
    // Runs before drawLvNum(), which reads the level and its points from the globals.
    processLevelCheck();
    drawLvNum();
    drawMyMoneyNum();
    // Created hidden and never shown by the bar: the screens that show a
    // trophy popup hold their own, and the trophy screen shows none.
    addChild(zumpelTrophyPopup::create(), TrophyPopupHost::kPopupZOrder);
    m_bTrophyPopupVisible = false;
    setRankingDefault();
    // Hearts and coins have just been drawn, so the purchases counted up to now are already on
    // display and the first tick need not redraw for them.
    m_shownPurchases = settledPurchaseCount();
    schedule("heartTimer", 0.1f, [this](float dt) { heartTimer(dt); });
}

void zumpelNewBgLayer::scb_ExitBtn() { requestBack(); }

void zumpelNewBgLayer::scb_ShopBtn() { requestCoinShop(); }

void zumpelNewBgLayer::scb_HeartBtn() { host::send(host::kDoHeartPurchase, 0); }

// Covers the heart and back buttons; the shop button keeps the state its layout gave it.
void zumpelNewBgLayer::btn_enabel(bool enabled) {
    m_heartButton->setEnabled(enabled);
    m_backButton->setEnabled(enabled);
}

void zumpelNewBgLayer::enabelHeartBtn(bool enabled) { m_heartButton->setEnabled(enabled); }

void zumpelNewBgLayer::enableTouches(bool enabled) {
    setTouchEnabled(enabled);
    for (engine::Menu* menu : m_menus) {
        menu->setTouchEnabled(enabled);
        menu->setEnabled(enabled);
    }
}

// The leading colons pick the global function of the same name. Without them the method would call
// itself without end.
void zumpelNewBgLayer::processLevelCheck() { ::processLevelCheck(); }

int zumpelNewBgLayer::processNameTitleCheck() { return ::processNameTitleCheck(); }

void zumpelNewBgLayer::drawLvNum() {
    if (m_layout.showLevel) {
        m_levelDigits->show(levelDigitPlacements(m_nLevel));
    } else {
        m_levelDigits->hide();
    }
    const int filled = levelProgressWidth(m_nLevel, m_nLevelCnt, kLevelBarWidth);
    // The picture is cut, not scaled: a width of 37 shows its leftmost 37 by 4 pixels. At width
    // zero the sprite is hidden instead.
    m_levelBarFill->setTextureRect({0, 0, static_cast<float>(filled), kLevelBarHeight});
    m_levelBarFill->setVisible(m_layout.showLevel && filled > 0);
}

void zumpelNewBgLayer::drawMyMoneyNum() {
    if (m_layout.showCoins) {
        m_coinDigits->show(coinDigitPlacements(m_nMoney, m_layout.coinsDx, m_layout.coinsDy));
    } else {
        m_coinDigits->hide();
    }
}

// Shows the icons whose index is below the count: 3 shows icons 0, 1 and 2. A count above five
// shows all five, so callers may pass m_nHeartNum uncapped.
void zumpelNewBgLayer::showHeartIcons(int count) {
    for (std::size_t i = 0; i < m_heartIcons.size(); ++i)
        m_heartIcons[i]->setVisible(static_cast<int>(i) < count);
}

void zumpelNewBgLayer::showCountdown(int secondsLeft) {
    // The wait a read allows at most: a wall clock set back while the bar is
    // up must not show more than the read would.
    const int shown = std::min(secondsLeft, kHeartPeriodSeconds + kMaxHeartClockLead);
    m_countdown->setString(heartCountdownText(shown));
    m_countdown->setVisible(true);
}

// Draws the counts at or above the limit. Below it nothing changes here, because heartTimer()
// keeps the countdown and the icons current on its next tick.
void zumpelNewBgLayer::drawHeartNum() {
    if (m_nHeartNum > kHeartRegenLimit) {
        m_fullMarker->setVisible(false);
        m_countdown->setVisible(false);
        m_extraHearts->setString(extraHeartsText(m_nHeartNum));
        m_extraHearts->setVisible(true);
        showHeartIcons(kHeartRegenLimit);
    } else if (m_nHeartNum == kHeartRegenLimit) {
        // Reached by a purchase from no hearts: no regeneration tick would show it.
        m_countdown->setVisible(false);
        m_extraHearts->setVisible(false);
        drawHeartNum2();
    }
}

// Shows the full state but hides nothing: callers take down the countdown themselves.
void zumpelNewBgLayer::drawHeartNum2() {
    m_fullMarker->setVisible(true);
    showHeartIcons(kHeartRegenLimit);
}

void zumpelNewBgLayer::bgRefrash() {
    drawHeartNum();
    drawMyMoneyNum();
}

// Purchases are credited as they are confirmed, before this tick
// (shop/purchase_settling.h); the bar shows what they changed.
void zumpelNewBgLayer::saveHeartPlus() {
    const int settled = settledPurchaseCount();
    // The count is compared, not reset, so several purchases settled between two ticks cause a
    // single redraw.
    if (settled == m_shownPurchases) return;
    m_shownPurchases = settled;
    drawHeartNum();
    drawMyMoneyNum();
}

void zumpelNewBgLayer::setRankingDefault() {
    m_nowSecond = wallClockNow();
    // The catch-up comes before m_nHeartNum is read, so the branches below choose by the count it
    // leaves behind.
    m_secondsLeft = catchUpHearts(m_nowSecond);
    if (m_nHeartNum == kHeartRegenLimit) {
        m_fullMarker->setVisible(true);
    } else if (m_nHeartNum > kHeartRegenLimit) {
        m_extraHearts->setString(extraHeartsText(m_nHeartNum));
        m_extraHearts->setVisible(true);
    } else {
        // The other texts need no hiding here, as init() has just created them hidden.
        showCountdown(m_secondsLeft);
    }
    showHeartIcons(m_nHeartNum);
}

void zumpelNewBgLayer::heartTimer(float) {
    // Comes first so that a purchase that lifts the hearts to the limit is drawn before the test
    // below, which then skips regeneration for this tick.
    saveHeartPlus();

    if (m_nHeartNum < kHeartRegenLimit) {
        m_nowSecond = wallClockNow();
        m_secondsLeft = regenerateHeart(m_nowSecond);
        // Tested again because regenerateHeart() may have just added the heart that reaches the
        // limit.
        if (m_nHeartNum == kHeartRegenLimit) {
            m_countdown->setVisible(false);
            drawHeartNum2();
        } else {
            showCountdown(m_secondsLeft);
            // Looks at the icon of the newest heart alone: with 3 hearts that is index 2. The test
            // for more than zero keeps the index from becoming -1.
            if (m_nHeartNum > 0 && !m_heartIcons[m_nHeartNum - 1]->isVisible()) {
                m_heartIcons[m_nHeartNum - 1]->setVisible(true);
            }
        }
    }

    if (m_nHeartFlag) {
        const HeartSpendStep step = heartSpendTick(wallClockNow());
        // An icon number outside 0 to 4 leaves the icons as they are for this tick.
        if (step.icon >= 0 && step.icon < static_cast<int>(m_heartIcons.size())) {
            engine::Sprite* icon = m_heartIcons[step.icon];
            if (step.hideIcon) {
                icon->setVisible(false);
                // Opacity goes back to full while the icon is hidden, so that it is not still
                // faded when a regenerated heart shows it again.
                icon->setOpacity(255);
            } else {
                icon->setOpacity(static_cast<std::uint8_t>(step.opacity));
            }
        }
    }
}
