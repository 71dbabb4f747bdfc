/*
 * Lets a menu item swap between up to three child sprites as it is pressed, released, enabled or
 * disabled. setPicture stores a path and creates or retextures its sprite, shownImage picks the
 * path that fits the current flags, and showPicture makes only the matching sprite visible. Code
 * that changes a path or a flag must call showPicture afterwards, as the setters here do.
 */
#include "engine/menu.h"

namespace engine {

std::unique_ptr<MenuItemImage> MenuItemImage::create(const std::string& normalImage,
                                                     const std::string& pressedImage, Callback callback) {
    return std::make_unique<MenuItemImage>(normalImage, pressedImage, std::string(), std::move(callback));
}

std::unique_ptr<MenuItemImage> MenuItemImage::create(const std::string& normalImage,
                                                     const std::string& pressedImage,
                                                     const std::string& disabledImage, Callback callback) {
    return std::make_unique<MenuItemImage>(normalImage, pressedImage, disabledImage, std::move(callback));
}

MenuItemImage::MenuItemImage(const std::string& normalImage, const std::string& pressedImage,
                             const std::string& disabledImage, Callback callback)
    : m_callback(std::move(callback)) {
    setAnchorPoint(Vec2{0.5f, 0.5f});
    setPicture(m_normal, m_normalPath, normalImage);
    setPicture(m_pressed, m_pressedPath, pressedImage);
    setPicture(m_disabled, m_disabledPath, disabledImage);
    // Nothing has hidden the pressed and disabled sprites before this call.
    showPicture();
}

// The pictures are children at the item's corner; the item is as large as
// its normal picture, which is also its hit area.
void MenuItemImage::setPicture(Sprite*& sprite, std::string& path, const std::string& image) {
    path = image;
    if (sprite == nullptr) {
        // An empty path makes no sprite; returning here also keeps two null pointers from matching
        // in the size check below.
        if (image.empty()) return;
        sprite = addChild(Sprite::create(image));
        sprite->setAnchorPoint(Vec2{0, 0});
    } else {
        sprite->setTexture(image);
    }
    if (sprite == m_normal) setContentSize(m_normal->contentSize());
}

void MenuItemImage::setNormalImage(const std::string& image) {
    setPicture(m_normal, m_normalPath, image);
    showPicture();
}

void MenuItemImage::setPressedImage(const std::string& image) {
    setPicture(m_pressed, m_pressedPath, image);
    showPicture();
}

const std::string& MenuItemImage::shownImage() const {
    // A disabled item without a disabled picture falls through to the normal one, not to the
    // pressed one.
    if (!m_enabled && !m_disabledPath.empty()) return m_disabledPath;
    if (m_enabled && m_selected && !m_pressedPath.empty()) return m_pressedPath;
    return m_normalPath;
}

void MenuItemImage::showPicture() {
    // The choice is recognised by address, not by text, so a pressed path equal to the normal path
    // still selects the pressed sprite. shownImage must therefore return the members themselves,
    // not copies.
    const std::string& shown = shownImage();
    const bool disabled = &shown == &m_disabledPath;
    const bool pressed = &shown == &m_pressedPath;
    if (m_normal != nullptr) m_normal->setVisible(!disabled && !pressed);
    if (m_pressed != nullptr) m_pressed->setVisible(pressed);
    if (m_disabled != nullptr) m_disabled->setVisible(disabled);
}

void MenuItemImage::setEnabled(bool enabled) {
    if (enabled == m_enabled) return;
    m_enabled = enabled;
    // Without this, enabling the item again would bring back the pressed picture.
    if (!enabled) m_selected = false;
    showPicture();
}

void MenuItemImage::select() {
    m_selected = true;
    showPicture();
}

void MenuItemImage::unselect() {
    m_selected = false;
    showPicture();
}

void MenuItemImage::activate() {
    if (!m_enabled || !m_callback) return;
    // A copy: the call-back may replace this item's call-back.
    const Callback callback = m_callback;
    callback(this);
}

}  // namespace engine
