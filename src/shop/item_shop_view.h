#pragma once
// The pictures of the item shop and how they follow the rules: the grid of
// twelve icons with their labels, the lock sprites, the cursor and the info
// panel with its purchase buttons. The item shop and the item-shop tutorial
// build the same view and differ only in what its buttons do.

#include <array>
#include <functional>

#include "engine/label.h"
#include "engine/menu.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "shop/rules/item_shop_rules.h"
#include "state/catalogue.h"

class ItemShopView {
public:
    // Named after the buttons' pictures (state/asset_ids.h); the layers bind
    // them by name.
    struct Handlers {
        std::function<void(int item)> icon;
        std::function<void()> levelUpButton;
        std::function<void()> buyButton;
        std::function<void()> start;
    };

    // Adds the shop's pictures to parent, in drawing order. Texts come from
    // the catalogue's "new_item_shop" section, which must outlive the view.
    // Lock sprites start hidden; the cursor is not drawn yet.
    ItemShopView(engine::Node& parent, TextCatalogue::Section texts, Handlers handlers);

    // The label under an icon (label k: see iconLabelSlot).
    void drawItemIconText(int label);
    // The cursor frame, price, name, description lines and purchase button
    // of an item.
    void drawCursor(int item);
    void setLockShown(int lock, bool shown);

    // The icons and the start button.
    void enableIcons(bool enabled);
    void enableStart(bool enabled);
    // Both purchase buttons off (where they stand), or back to what
    // drawCursor shows for the item: its button shown and on, the other hidden.
    void disablePurchaseButtons();
    void restorePurchaseButton(int item);

    engine::MenuItemImage* levelUpButton() const { return m_levelUpButton; }
    engine::MenuItemImage* buyButton() const { return m_buyButton; }

private:
    TextCatalogue::Section m_texts;
    std::array<engine::MenuItemImage*, kShopItemCount> m_icons{};
    std::array<engine::Label*, kShopItemCount> m_iconLabels{};
    std::array<engine::Sprite*, kLockCount> m_locks{};
    engine::MenuItemImage* m_startButton = nullptr;
    engine::MenuItemImage* m_levelUpButton = nullptr;
    engine::MenuItemImage* m_buyButton = nullptr;
    engine::Sprite* m_cursor = nullptr;
    engine::Sprite* m_coinIcon = nullptr;
    engine::Label* m_name = nullptr;
    std::array<engine::Label*, 2> m_lines{};
    engine::Label* m_price = nullptr;
};
