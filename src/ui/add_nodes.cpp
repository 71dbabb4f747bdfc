/*
 * Creates sprites, labels, menus and buttons, adds each to its parent and returns the pointer the
 * parent gives back, so that a screen can change the node later.
 */
#include "ui/add_nodes.h"

#include <utility>

namespace ui {

engine::Sprite* addSprite(engine::Node& parent, const std::string& image, float x, float y) {
    engine::Sprite* sprite = parent.addChild(engine::Sprite::create(image));
    sprite->setPosition(x, y);
    return sprite;
}

// The node takes its place in the drawing order now, not when it is first shown, so hidden sprites
// must be added in the order they should overlap.
engine::Sprite* addHiddenSprite(engine::Node& parent, const std::string& image, float x, float y) {
    engine::Sprite* sprite = addSprite(parent, image, x, y);
    sprite->setVisible(false);
    return sprite;
}

engine::Label* addLabel(engine::Node& parent, const std::string& text, float fontSize, float x, float y,
                        engine::Color3B color, const std::string& fontPath) {
    engine::Label* label = parent.addChild(engine::Label::create(text, fontPath, fontSize));
    label->setPosition(x, y);
    label->setColor(color);
    return label;
}

engine::Menu* addMenu(engine::Node& parent) {
    engine::Menu* menu = parent.addChild(engine::Menu::create());
    menu->setPosition(0, 0);
    return menu;
}

engine::MenuItemImage* addImageButton(engine::Menu& menu, const std::string& normal,
                                      const std::string& pressed, float x, float y,
                                      std::function<void()> handler) {
    // The handler moves into the item's callback, which drops the item argument. It must not be
    // empty: calling an empty std::function throws.
    engine::MenuItemImage* item = menu.addItem(engine::MenuItemImage::create(
        normal, pressed, [handler = std::move(handler)](engine::MenuItemImage*) { handler(); }));
    item->setPosition(x, y);
    return item;
}

// Sets both flags, so showing a button also enables one that had been turned off separately.
void showButton(engine::MenuItemImage& button, bool shown) {
    button.setVisible(shown);
    button.setEnabled(shown);
}

}  // namespace ui
