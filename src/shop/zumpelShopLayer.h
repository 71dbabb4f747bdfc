#pragma once
// Screen 5, the coin shop: the coin page sells coin packs through the host,
// the upgrade page spends coins on the two shop upgrades that lengthen every
// game. Coin packs are credited as soon as the host confirms them, on any
// screen (shop/purchase_settling.h); the 0.1 s timer runs the trophy popup
// and what the host asks of this screen, one branch per tick.

#include <array>
#include <memory>
#include <optional>

#include "engine/label.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "shop/rules/coin_shop_rules.h"
#include "ui/create_layer.h"
#include "ui/menu_screen_bars.h"
#include "ui/screen_layer.h"

class zumpelShopLayer : public ScreenLayer {
public:
    static constexpr int kCoinPage = 0;
    static constexpr int kUpgradePage = 1;

    static std::unique_ptr<zumpelShopLayer> create() { return createLayer(&zumpelShopLayer::init); }
    zumpelShopLayer();

    // Pack buttons 0..5; the number in a name is not what the pack credits.
    virtual void shopCoin100Btn();
    virtual void shopCoin550Btn();
    virtual void shopCoin1200Btn();
    virtual void shopCoin3000Btn();
    virtual void shopCoin8000Btn();
    virtual void shopCoinHpBtn();
    virtual void shopCoinBgBtn();
    virtual void shopUpgradeBgBtn();
    virtual void shopUpgradeBtn();

    // Applies an upgrade the host granted (upgradeShop).
    void shopUpgradeOk();
    // Shows page 0 (coins) or 1 (upgrades) and makes it the current page.
    void setShopVisible(int page);
    void shopTimer(float dt);

    int page() const { return m_page; }

private:
    void init();
    void requestPack(int pack);
    void disableButtons();
    void addFramesAndPictures();
    void addPageTabs();
    void addPurchaseButtons();
    void addPriceTag();
    void addPageTexts();
    void addBars();

    int m_page = kCoinPage;

    engine::MenuItemImage* m_upgradeTab = nullptr;
    engine::MenuItemImage* m_coinTab = nullptr;
    engine::Sprite* m_coinFrame = nullptr;
    engine::Sprite* m_upgradeFrame = nullptr;
    std::array<engine::MenuItemImage*, kCoinPackCount> m_packs{};
    std::array<engine::Label*, kCoinPackCount> m_packLabels{};
    std::array<engine::Sprite*, 3> m_shopPictures{};
    std::array<engine::Sprite*, 2> m_levelBadges{};  // level 1, level 2
    std::array<engine::Label*, 6> m_upgradeTexts{};
    engine::MenuItemImage* m_upgradeButton = nullptr;
    engine::Sprite* m_priceTag = nullptr;
    engine::Label* m_priceLabel = nullptr;

    std::optional<MenuScreenBars> m_bars;
};
