#pragma once
// Screen 23, the second screen of the first-run tutorial chain: the item
// shop with everything off, a finger and a balloon on the first icon, the
// level-up button, then the start button, one touch each. Only the start
// button works, at the last step: it opens the tutorial game without
// spending a heart.

#include <memory>
#include <optional>

#include "shop/item_shop_view.h"
#include "tutorial/tutorial_pointer.h"
#include "ui/create_layer.h"
#include "ui/screen_layer.h"
#include "ui/zumpelNewBgLayer.h"

class zumpelTutoItem : public ScreenLayer {
public:
    static std::unique_ptr<zumpelTutoItem> create() { return createLayer(&zumpelTutoItem::init); }
    zumpelTutoItem();

    void itemStart();
    void refrashBg() override;
    void itemShopTimer(float dt);
    void onTouchesEnded(const engine::Touches& touches) override;

private:
    void init();
    void drawStep();

    std::optional<ItemShopView> m_view;
    zumpelNewBgLayer* m_statusBar = nullptr;
    std::optional<TutorialPointer> m_pointer;
};
