#pragma once
// Screen 4, the item shop before every game: permanent level-ups of the
// piece kinds, the two consumable items and hearts for coins; its start
// button has the status bar spend a heart and open the game.

#include <memory>
#include <optional>

#include "shop/item_shop_view.h"
#include "ui/create_layer.h"
#include "ui/menu_screen_bars.h"
#include "ui/screen_layer.h"

class zumpelItemShopNewLayer : public ScreenLayer {
public:
    static std::unique_ptr<zumpelItemShopNewLayer> create() {
        return createLayer(&zumpelItemShopNewLayer::init);
    }
    zumpelItemShopNewLayer();

    // The icon of an item (itecIconTouch_00 .. _11): the cursor moves there;
    // the inert icon 11 does nothing.
    virtual void itecIconTouch(int item);
    virtual void itemBuyBtn_01();
    virtual void itemBuyBtn_02();
    virtual void itemStart();

    void drawItemIconText(int label);
    void drawCursor();
    void checkSinario();
    void refrashBg() override;
    void itemShopTimer(float dt);

    int cursor() const { return m_cursor; }

private:
    void init();
    void afterPurchase(BuyResult result, int label);
    void enableButtons(bool enabled);

    std::optional<ItemShopView> m_view;
    std::optional<MenuScreenBars> m_bars;
    int m_cursor = kFirstCursorItem;
};
