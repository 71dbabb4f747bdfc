/*
 * Runs the item shop around one piece of state, the cursor: touching an icon moves it, and both
 * purchase buttons act on the item it marks. Each purchase result passes through afterPurchase,
 * which either tells the host why it was refused or redraws what changed. Drawing is left to the
 * view, while the bars own the status bar and the trophy popup.
 */
#include "shop/zumpelItemShopNewLayer.h"

#include "shop/rules/item_shop_rules.h"
#include "shop/rules/stored_values.h"
#include "state/game_ids.h"
#include "state/globals.h"
#include "state/requests.h"
#include "state/screen_requests.h"
#include "ui/screen_texts.h"

zumpelItemShopNewLayer::zumpelItemShopNewLayer() : ScreenLayer("zumpelItemShopNewLayer") {}

void zumpelItemShopNewLayer::init() {
    setTouchEnabled(false);
    m_view.emplace(*this, ui::screenTexts().section("new_item_shop"),
                   ItemShopView::Handlers{
                       .icon = [this](int item) { itecIconTouch(item); },
                       .levelUpButton = [this] { itemBuyBtn_01(); },
                       .buyButton = [this] { itemBuyBtn_02(); },
                       .start = [this] { itemStart(); },
                   });

    checkSinario();
    for (int lock = 0; lock < kLockCount; ++lock) m_view->setLockShown(lock, !isLockOpen(lock));

    // The callback reaches into m_view, so the view has to exist before the bars.
    m_bars.emplace(*this, MenuScreenBars::MenuBar::kWithout,
                   [this](bool enabled) { enableButtons(enabled); });
    drawCursor();
    schedule("itemShopTimer", 0.1f, [this](float dt) { itemShopTimer(dt); });
}

void zumpelItemShopNewLayer::itecIconTouch(int item) {
    // Keeps the cursor below the inert item, whatever number a caller passes.
    if (item < 0 || item >= kInertItem) return;
    m_cursor = item;
    drawCursor();
}

void zumpelItemShopNewLayer::itemBuyBtn_01() {
    if (m_cursor > kAllKindsItem) return;
    // The all-kinds level-up changes every kind's label.
    afterPurchase(buyLevelUp(m_cursor), m_cursor == kAllKindsItem ? -1 : shopItem(m_cursor).pieceKind);
}

void zumpelItemShopNewLayer::itemBuyBtn_02() {
    if (m_cursor < kConsumable1Item) return;
    afterPurchase(buyItem(m_cursor), m_cursor);
}

// The label names the icon text to redraw; a negative one stands for all piece kinds.
void zumpelItemShopNewLayer::afterPurchase(BuyResult result, int label) {
    switch (result) {
        case BuyResult::kNothing:
        // Hearts are only asked for at this point, so there is no new total to draw yet.
        case BuyResult::kHeartsRequested:
            return;
        case BuyResult::kNotEnoughCoins:
            host::send(host::kDoNoGoldItem, 0);
            return;
        case BuyResult::kFull:
            host::send(host::kDoNotBuyItem, 0);
            return;
        case BuyResult::kBought:
            break;
    }
    if (label >= 0) {
        drawItemIconText(label);
    } else {
        for (int kind = 0; kind < kPieceKindCount; ++kind) drawItemIconText(kind);
    }
    m_bars->statusBar().drawMyMoneyNum();
    drawCursor();
}

void zumpelItemShopNewLayer::itemStart() {
    if (!startWithHeart()) host::send(host::kDoNoHeart, 0);
}

void zumpelItemShopNewLayer::drawItemIconText(int label) { m_view->drawItemIconText(label); }

void zumpelItemShopNewLayer::drawCursor() { m_view->drawCursor(m_cursor); }

void zumpelItemShopNewLayer::checkSinario() { ::checkSinario(); }

void zumpelItemShopNewLayer::refrashBg() { m_bars->statusBar().bgRefrash(); }

void zumpelItemShopNewLayer::enableButtons(bool enabled) {
    m_view->enableIcons(enabled);
    m_view->enableStart(enabled);
    if (enabled) {
        // Only the button that fits the cursor's item comes back, not both.
        m_view->restorePurchaseButton(m_cursor);
    } else {
        m_view->disablePurchaseButtons();
    }
}

void zumpelItemShopNewLayer::itemShopTimer(float) {
    if (takeCoinShopRequest()) return;
    // Hearts arrive without passing through afterPurchase, so their label is redrawn on each tick
    // that gets this far.
    drawItemIconText(kHeartsItem);
    m_bars->tickTrophyPopup();
}
