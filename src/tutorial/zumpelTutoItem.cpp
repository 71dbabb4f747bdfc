#include "tutorial/zumpelTutoItem.h"

#include "shop/rules/item_shop_rules.h"
#include "state/globals.h"
#include "tutorial/rules/tutorial_steps.h"
#include "ui/menu_screen_bars.h"
#include "ui/screen_texts.h"

namespace {

constexpr int kLastLockedSlot = 6;

}  // namespace

zumpelTutoItem::zumpelTutoItem() : ScreenLayer("zumpelTutoItem") {}

void zumpelTutoItem::init() {
    setTouchEnabled(false);
    // Only the start button has a handler; the others stay off.
    m_view.emplace(*this, ui::screenTexts().section("new_item_shop"),
                   ItemShopView::Handlers{.icon = [](int) {},
                                          .levelUpButton = [] {},
                                          .buyButton = [] {},
                                          .start = [this] { itemStart(); }});
    m_view->enableIcons(false);
    m_view->enableStart(false);
    // Locks over grid slots 1..6 whatever the lock states (lock i stands
    // over slot i + 1); none over slot 7.
    for (int lock = 0; lock < kLockCount; ++lock) m_view->setLockShown(lock, lock + 1 <= kLastLockedSlot);

    m_statusBar = addStatusBar(*this);
    // The cursor stays on the first icon: its texts and a level-up button
    // that is shown but off.
    m_view->drawCursor(kFirstCursorItem);
    m_view->disablePurchaseButtons();

    m_pointer.emplace(*this, ui::screenTexts().section("tuto_item_text"), true);
    m_nTutoMissionFlag = 0;
    m_nTouchAniFlag = 0;
    schedule("itemShopTimer", 0.1f, [this](float dt) { itemShopTimer(dt); });
}

// Reached only at the last step: the button is off before.
void zumpelTutoItem::itemStart() { itemTutorialStart(); }

void zumpelTutoItem::refrashBg() { m_statusBar->bgRefrash(); }

void zumpelTutoItem::itemShopTimer(float) {
    m_view->drawItemIconText(kHeartsItem);
    drawStep();
}

void zumpelTutoItem::drawStep() {
    const int step = m_nTutoMissionFlag;
    if (step == 0 && m_pointer->fingerVisible()) return;
    m_statusBar->enabelHeartBtn(false);
    const std::optional<TutorialBalloon> balloon = itemTutorialBalloon(step);
    if (!balloon) {
        m_pointer->hide();
        return;
    }
    m_pointer->show(*balloon);
    if (step == kItemTutorialStartStep) m_view->enableStart(true);
}

void zumpelTutoItem::onTouchesEnded(const engine::Touches&) { itemTutorialTouched(); }
