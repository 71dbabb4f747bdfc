/*
 * Builds the item shop's sprites, buttons and labels once and updates them for the chosen item.
 * The constructor adds them to the given parent in drawing order, and the view keeps pointers only
 * to those that change later. Choices leave through the handlers; the view decides nothing about a
 * purchase. The texts and button states come from cursorView and iconLabelText, so the caller must
 * call drawCursor or drawItemIconText again after the data behind them has changed.
 */
#include "shop/item_shop_view.h"

#include <utility>

#include "shop/rules/item_shop_layout.h"
#include "shop/rules/item_shop_tables.h"
#include "state/asset_ids.h"
#include "ui/add_nodes.h"

namespace layout = item_shop_layout;

namespace {

constexpr const char* kFont = "fonts/GodoB.ttf";
constexpr engine::Color3B kDescriptionColor{255, 187, 92};

void place(engine::Node& node, ShopPoint point) { node.setPosition(point.x, point.y); }

engine::Sprite* addSprite(engine::Node& parent, const char* image, ShopPoint point) {
    return ui::addSprite(parent, image, point.x, point.y);
}

engine::MenuItemImage* addButton(engine::Menu& menu, const char* normal, const char* pressed, ShopPoint point,
                                 std::function<void()> handler) {
    return ui::addImageButton(menu, normal, pressed, point.x, point.y, std::move(handler));
}

// Labels start empty; drawCursor or drawItemIconText fills them in.
engine::Label* addLabel(engine::Node& parent, ShopPoint point, engine::Color3B color) {
    return ui::addLabel(parent, "", layout::kFontSize, point.x, point.y, color, kFont);
}

}  // namespace

// Until the first drawCursor no item is described: name, lines and price are empty, and the coin
// and both purchase buttons are hidden.
ItemShopView::ItemShopView(engine::Node& parent, TextCatalogue::Section texts, Handlers handlers)
    : m_texts(texts) {
    addSprite(parent, "main/newmain/new_menu_060.png", layout::kBackground);
    addSprite(parent, "item/newitem/new_menu_150.png", layout::kPanel);
    addSprite(parent, "item/newitem/new_menu_149.png", layout::kTitlePlate);

    // The icons and the start button form one menu.
    engine::Menu* grid = ui::addMenu(parent);
    for (int slot = 0; slot < kShopItemCount; ++slot) {
        // Slots are places in the grid and items are table indices, and the two orders may differ.
        // m_icons is filled by item, so later code must index it by item and not by slot.
        const int item = itemInSlot(slot);
        // The icon handler is copied into each button because the loop needs it again; the other
        // handlers serve one button each and are moved. The item is captured by value, so each
        // icon reports its own.
        m_icons[item] = addButton(*grid, m_cItemPath[item], m_cItemPath[item], layout::iconPosition(slot),
                                  [icon = handlers.icon, item] { icon(item); });
    }
    m_startButton = addButton(*grid, "item/newitem/new_menu_151.png", "item/newitem/new_menu_152.png",
                              layout::kStartButton, std::move(handlers.start));

    addSprite(parent, "item/newitem/new_menu_148.png", layout::kInfoPanel);
    // Added after the icons so that the cursor is drawn over them. It waits at slot 0 until
    // drawCursor moves it.
    m_cursor = addSprite(parent, "item/newitem/new_menu_131.png", layout::cursorPosition(0));
    m_coinIcon = addSprite(parent, "item/newitem/item_coin.png", layout::kCoinIcon);
    m_coinIcon->setVisible(false);

    // The two purchase buttons share a second menu and one place.
    engine::Menu* purchase = ui::addMenu(parent);
    m_levelUpButton = addButton(*purchase, asset::kLevelUpButton, "item/newitem/new_menu_147.png",
                                layout::kPurchaseButton, std::move(handlers.levelUpButton));
    m_buyButton = addButton(*purchase, asset::kBuyButton, "item/newitem/new_menu_145.png",
                            layout::kPurchaseButton, std::move(handlers.buyButton));
    ui::showButton(*m_levelUpButton, false);
    ui::showButton(*m_buyButton, false);

    for (int label = 0; label < kShopItemCount; ++label) {
        const ShopPoint at = layout::iconLabelPosition(iconLabelSlot(label));
        m_iconLabels[label] = addLabel(parent, at, engine::kWhite);
        // Filled at once, so the levels can be read before an item has been chosen.
        drawItemIconText(label);
    }
    m_name = addLabel(parent, layout::kItemName, engine::kWhite);
    m_lines[0] = addLabel(parent, layout::kDescriptionLine0, kDescriptionColor);
    m_lines[1] = addLabel(parent, layout::kDescriptionLine1, kDescriptionColor);
    m_price = addLabel(parent, layout::kPrice, engine::kWhite);

    // The locks come last so that they cover what they lock; setLockShown turns them on.
    for (int lock = 0; lock < kLockCount; ++lock) {
        m_locks[lock] = addSprite(parent, "item/newitem/lock-icon.png", layout::lockPosition(lock));
        m_locks[lock]->setVisible(false);
    }
}

// An item without a label text gets its label hidden; the old string stays in it but cannot be
// seen.
void ItemShopView::drawItemIconText(int label) {
    const std::optional<std::string> text = iconLabelText(label, m_texts.text("lv"));
    m_iconLabels[label]->setVisible(text.has_value());
    if (text) m_iconLabels[label]->setString(*text);
}

void ItemShopView::drawCursor(int item) {
    const CursorView view = cursorView(item, m_texts.text("max"));
    m_price->setString(view.price);
    // The cursor goes to the item's slot, not to its index, to match how the icons were placed.
    place(*m_cursor, layout::cursorPosition(shopItem(item).slot));
    restorePurchaseButton(item);
    // The coin stands beside the price, so it appears with the first item drawn; nothing in this
    // view hides it again.
    m_coinIcon->setVisible(true);
    m_name->setString(m_texts.text(view.nameKey.c_str()));
    m_lines[0]->setString(m_texts.text(view.line0Key.c_str()));
    m_lines[1]->setString(m_texts.text(view.line1Key.c_str()));
}

// The index is not checked: lock must be from 0 to kLockCount - 1.
void ItemShopView::setLockShown(int lock, bool shown) { m_locks[lock]->setVisible(shown); }

void ItemShopView::enableIcons(bool enabled) {
    for (engine::MenuItemImage* icon : m_icons) icon->setEnabled(enabled);
}

void ItemShopView::enableStart(bool enabled) { m_startButton->setEnabled(enabled); }

// Changes only whether the buttons react, not which one is visible, so the picture stays put while
// they are blocked.
void ItemShopView::disablePurchaseButtons() {
    m_levelUpButton->setEnabled(false);
    m_buyButton->setEnabled(false);
}

// Works the view out anew instead of keeping the one from drawCursor, so the caller needs only the
// item and gets the buttons that fit its present state.
void ItemShopView::restorePurchaseButton(int item) {
    const CursorView view = cursorView(item, m_texts.text("max"));
    ui::showButton(*m_levelUpButton, view.levelUpButton);
    ui::showButton(*m_buyButton, view.buyButton);
}
