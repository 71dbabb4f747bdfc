#pragma once
// Helpers that add the pieces every screen is built of, each as the parent's
// next child (so in drawing order) and returned for keeping.

#include <functional>
#include <string>

#include "engine/label.h"
#include "engine/menu.h"
#include "engine/node.h"
#include "engine/sprite.h"

namespace ui {

// A sprite of a picture, centred on (x, y).
engine::Sprite* addSprite(engine::Node& parent, const std::string& image, float x, float y);
// The same, hidden until the screen shows it.
engine::Sprite* addHiddenSprite(engine::Node& parent, const std::string& image, float x = 0, float y = 0);

// A label in the default font (or fontPath), centred on (x, y).
engine::Label* addLabel(engine::Node& parent, const std::string& text, float fontSize, float x, float y,
                        engine::Color3B color = engine::kWhite, const std::string& fontPath = "");

// An empty menu at the parent's origin, so its items sit at design points.
engine::Menu* addMenu(engine::Node& parent);

// An image button of the menu at (x, y), calling handler when activated.
engine::MenuItemImage* addImageButton(engine::Menu& menu, const std::string& normal,
                                      const std::string& pressed, float x, float y,
                                      std::function<void()> handler);

// Shown and taking touches, or hidden and off.
void showButton(engine::MenuItemImage& button, bool shown);

}  // namespace ui
