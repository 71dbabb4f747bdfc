/*
 * Shows the coin shop as two pages laid over each other: init creates the nodes of both, and
 * setShopVisible hides them all and then shows those of one page. Pack buttons only send a request
 * to the host, while the upgrade button pays at once with coins. Whatever arrives from outside
 * comes in as global flags, which the timer polls. The bars switch the buttons off and on through
 * a callback, and switching on simply draws the current page again.
 */
#include "shop/zumpelShopLayer.h"

#include <string>
#include <utility>
#include <vector>

#include "shop/rules/stored_values.h"
#include "state/globals.h"
#include "state/requests.h"
#include "state/screen_requests.h"
#include "ui/add_nodes.h"
#include "ui/screen_texts.h"

namespace {

constexpr float kTextSize = 18;
constexpr float kPriceTextSize = 15;
constexpr engine::Color3B kPriceColor{125, 70, 10};

// Indexed by shop level, 0 to 2.
constexpr const char* kShopPictures[3] = {"game/shop_01.png", "game/shop_02.png", "game/shop_03.png"};
constexpr const char* kLevelBadges[2] = {"shop/new_upgrade_002.png", "shop/new_upgrade_000.png"};
constexpr const char* kPackImages[kCoinPackCount] = {
    "shop/new/new_shop_000.png", "shop/new/new_shop_001.png", "shop/new/new_shop_002.png",
    "shop/new/new_shop_003.png", "shop/new/new_shop_004.png", "shop/new/new_shop_005.png",
};
// "upgrade0" .. "upgrade5"
constexpr float kUpgradeTextY[6] = {212, 227, 199, 217, 177, 137};

// What the upgrade page shows at each shop level.
struct UpgradeLevel {
    int badge;  // index into kLevelBadges, -1 none
    std::vector<int> texts;
    bool canUpgrade;  // upgrade button and price tag
};
// Indexed by shop level. Level 0 has text 0 and no badge, level 1 has badge 0 with texts 1 and 2,
// and level 2 has badge 1 with texts 3 to 5 and nothing left to buy.
const UpgradeLevel kUpgradeLevels[3] = {
    {-1, {0}, true},
    {0, {1, 2}, true},
    {1, {3, 4, 5}, false},
};

// Packs stand in rows of three.
float packX(int pack) { return 101.0f + 139.0f * static_cast<float>(pack % 3); }
// Integer division gives row 0 for packs 0 to 2 and row 1 for packs 3 to 5. Pack 4 stands at x
// 240, its button at y 398 - 194 = 204 and its label at 344 - 194 = 150.
float packRowY(int pack) {
    const int row = pack / 3;
    return -194.0f * static_cast<float>(row);
}

}  // namespace

zumpelShopLayer::zumpelShopLayer() : ScreenLayer("zumpelShopLayer") {}

void zumpelShopLayer::init() {
    setTouchEnabled(false);
    // A popup still pending from the screen left is dropped.
    m_bTrophyPopupVisible = false;

    // In drawing order.
    addFramesAndPictures();
    addPageTabs();
    addPurchaseButtons();
    addPriceTag();
    addPageTexts();
    // Touches nodes of both pages through their pointers, so it has to follow all the add calls
    // above except the one for the bars.
    setShopVisible(kCoinPage);
    addBars();

    schedule("shopTimer", 0.1f, [this](float dt) { shopTimer(dt); });
}

void zumpelShopLayer::addFramesAndPictures() {
    ui::addSprite(*this, "main/newmain/new_menu_060.png", 240, 400);
    m_coinFrame = ui::addSprite(*this, "shop/new/new_shop_008.png", 240, 327);
    m_upgradeFrame = ui::addSprite(*this, "shop/new/new_shop_007.png", 240, 327);
    for (int level = 0; level < 3; ++level)
        m_shopPictures[level] = ui::addSprite(*this, kShopPictures[level], 240, 357);
    for (int badge = 0; badge < 2; ++badge)
        m_levelBadges[badge] = ui::addSprite(*this, kLevelBadges[badge], 140, 397);
}

void zumpelShopLayer::addPageTabs() {
    engine::Menu* tabs = ui::addMenu(*this);
    m_upgradeTab = ui::addImageButton(*tabs, "shop/upgrade_btn_01.png", "shop/upgrade_btn_02.png", 340, 477,
                                      [this] { shopUpgradeBgBtn(); });
    m_coinTab = ui::addImageButton(*tabs, "shop/coin_btn_01.png", "shop/coin_btn_02.png", 140, 477,
                                   [this] { shopCoinBgBtn(); });
}

void zumpelShopLayer::addPurchaseButtons() {
    using Handler = void (zumpelShopLayer::*)();
    // The position is the pack number, which also picks the image, the place and the label, so the
    // order must match kPackImages.
    constexpr Handler kPackHandlers[kCoinPackCount] = {
        &zumpelShopLayer::shopCoin100Btn,  &zumpelShopLayer::shopCoin550Btn,
        &zumpelShopLayer::shopCoin1200Btn, &zumpelShopLayer::shopCoin3000Btn,
        &zumpelShopLayer::shopCoin8000Btn, &zumpelShopLayer::shopCoinHpBtn,
    };
    engine::Menu* buttons = ui::addMenu(*this);
    for (int pack = 0; pack < kCoinPackCount; ++pack) {
        // The handler is copied into the lambda, as the local table is gone when a button is
        // pressed. Calling through the member pointer still reaches an override in a subclass.
        m_packs[pack] = ui::addImageButton(*buttons, kPackImages[pack], kPackImages[pack], packX(pack),
                                           398 + packRowY(pack),
                                           [this, handler = kPackHandlers[pack]] { (this->*handler)(); });
    }
    m_upgradeButton = ui::addImageButton(*buttons, "shop/upgrade_ok_btn_1.png", "shop/upgrade_ok_btn_2.png",
                                         240, 153, [this] { shopUpgradeBtn(); });
    m_upgradeButton->setScale(0.8f);
}

void zumpelShopLayer::addPriceTag() {
    m_priceTag = ui::addSprite(*this, "item/item_coin_bg_03.png", 354, 462);
    // Stays empty until setShopVisible writes the price of the current level.
    m_priceLabel = ui::addLabel(*this, "", kPriceTextSize, 367, 461, kPriceColor);
}

void zumpelShopLayer::addPageTexts() {
    const TextCatalogue::Section coins = ui::screenTexts().section("shopcoin");
    for (int pack = 0; pack < kCoinPackCount; ++pack) {
        const std::string key = "coin" + std::to_string(pack);
        m_packLabels[pack] =
            ui::addLabel(*this, coins.text(key.c_str()), kTextSize, packX(pack), 344 + packRowY(pack));
    }
    const TextCatalogue::Section upgrades = ui::screenTexts().section("shopupgrade");
    for (int text = 0; text < 6; ++text) {
        const std::string key = "upgrade" + std::to_string(text);
        m_upgradeTexts[text] = ui::addLabel(*this, upgrades.text(key.c_str()), kTextSize, 240,
                                            kUpgradeTextY[text], engine::kBlack);
    }
}

// The menu bar, the status bar and the trophy popup, above the pages.
void zumpelShopLayer::addBars() {
    // Switching on goes through setShopVisible instead of undoing disableButtons, so the buttons
    // are chosen afresh for the page on show.
    m_bars.emplace(*this, MenuScreenBars::MenuBar::kWith, [this](bool enabled) {
        if (enabled) {
            setShopVisible(m_page);
        } else {
            disableButtons();
        }
    });
}

void zumpelShopLayer::requestPack(int pack) {
    // No coins are added here. When a purchase settles, this number is overwritten with the code
    // that was confirmed.
    m_nGoldPurchaseNum = pack;
    host::send(host::kDoGoldPurchase, pack);
}

void zumpelShopLayer::shopCoin100Btn() { requestPack(0); }
void zumpelShopLayer::shopCoin550Btn() { requestPack(1); }
void zumpelShopLayer::shopCoin1200Btn() { requestPack(2); }
void zumpelShopLayer::shopCoin3000Btn() { requestPack(3); }
void zumpelShopLayer::shopCoin8000Btn() { requestPack(4); }
void zumpelShopLayer::shopCoinHpBtn() { requestPack(5); }

void zumpelShopLayer::shopCoinBgBtn() { setShopVisible(kCoinPage); }
void zumpelShopLayer::shopUpgradeBgBtn() { setShopVisible(kUpgradePage); }

void zumpelShopLayer::shopUpgradeBtn() {
    switch (payShopUpgrade()) {
        // The page hides the upgrade button at the top level, so there is nothing to tell the
        // player.
        case UpgradePayment::kAtMaximum:
            break;
        case UpgradePayment::kNotEnoughCoins:
            host::send(host::kDoNoUpgradeGold, 0);
            break;
        case UpgradePayment::kPaid:
            m_bars->statusBar().drawMyMoneyNum();
            // Badge, texts and price all follow from the stored level, so the whole page is drawn
            // again.
            setShopVisible(kUpgradePage);
            break;
    }
}

void zumpelShopLayer::shopUpgradeOk() {
    // A granted upgrade brings up the upgrade page even if the coin page was on show; if nothing
    // was applied, the page stays as it is.
    if (applyShopUpgrade()) setShopVisible(kUpgradePage);
}

// Leaves visibility alone: the page remains drawn while its buttons stop responding.
void zumpelShopLayer::disableButtons() {
    m_upgradeTab->setEnabled(false);
    m_coinTab->setEnabled(false);
    for (engine::MenuItemImage* pack : m_packs) pack->setEnabled(false);
    m_upgradeButton->setEnabled(false);
}

void zumpelShopLayer::setShopVisible(int page) {
    // Any number other than kUpgradePage counts as the coin page, so m_page is 0 or 1.
    m_page = page == kUpgradePage ? kUpgradePage : kCoinPage;
    // Hiding everything first means the code below only has to show things, and nothing from the
    // previous page or level is left over.
    m_coinFrame->setVisible(false);
    m_upgradeFrame->setVisible(false);
    for (engine::MenuItemImage* pack : m_packs) ui::showButton(*pack, false);
    for (engine::Label* label : m_packLabels) label->setVisible(false);
    for (engine::Sprite* picture : m_shopPictures) picture->setVisible(false);
    for (engine::Sprite* badge : m_levelBadges) badge->setVisible(false);
    for (engine::Label* text : m_upgradeTexts) text->setVisible(false);
    ui::showButton(*m_upgradeButton, false);
    m_priceTag->setVisible(false);
    m_priceLabel->setVisible(false);

    const bool coins = m_page == kCoinPage;
    // The tab on show leads to the other page: the coin page offers the upgrade tab and the
    // reverse.
    ui::showButton(*m_upgradeTab, coins);
    ui::showButton(*m_coinTab, !coins);
    if (coins) {
        m_coinFrame->setVisible(true);
        for (engine::MenuItemImage* pack : m_packs) ui::showButton(*pack, true);
        for (engine::Label* label : m_packLabels) label->setVisible(true);
        return;
    }
    m_upgradeFrame->setVisible(true);
    // Limited to 0..2, which keeps the table and picture indexes below in range even if the stored
    // level is damaged.
    const int level = shownShopLevel();
    const UpgradeLevel& shown = kUpgradeLevels[level];
    m_shopPictures[level]->setVisible(true);
    if (shown.badge >= 0) m_levelBadges[shown.badge]->setVisible(true);
    for (int text : shown.texts) m_upgradeTexts[text]->setVisible(true);
    if (shown.canUpgrade) {
        ui::showButton(*m_upgradeButton, true);
        m_priceTag->setVisible(true);
        // Reached at levels 0 and 1 only, the ones with canUpgrade set.
        m_priceLabel->setString(std::to_string(upgradePrice(level)));
        m_priceLabel->setVisible(true);
    }
}

void zumpelShopLayer::shopTimer(float) {
    // The coin shop is already open, so a request for it becomes a flag instead of a change of
    // screen. The tick ends here, and a later one turns to the coin page.
    if (dropCoinShopRequest()) {
        m_bNoGoldUpgrade = true;
        return;
    }
    // While this reports true the flags below wait; they stay set and are handled on a later tick.
    if (m_bars->tickTrophyPopup()) return;
    // Coin packs and hearts are credited as they are confirmed, on every
    // screen (shop/purchase_settling.h); the status bar redraws them.
    if (m_bShopUpgrade) shopUpgradeOk();
    // Placed after the upgrade, so if both flags are up in one tick the coin page is the one left
    // on show.
    if (m_bNoGoldUpgrade) {
        m_bNoGoldUpgrade = false;
        setShopVisible(kCoinPage);
    }
}
