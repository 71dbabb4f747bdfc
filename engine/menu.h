#pragma once
// Image buttons. A menu takes a touch that begins on one of its enabled,
// visible items and keeps it; the item shows its pressed picture while the
// touch is on it and is activated when that touch ends on it. The hit area
// of an item is its picture's rectangle.

#include <functional>
#include <memory>
#include <string>

#include "engine/layer.h"
#include "engine/sprite.h"

namespace engine {

class MenuItemImage : public Node {
public:
    using Callback = std::function<void(MenuItemImage* sender)>;

    static std::unique_ptr<MenuItemImage> create(const std::string& normalImage,
                                                 const std::string& pressedImage, Callback callback);
    // disabledImage is shown while the item is disabled (empty = normal picture).
    static std::unique_ptr<MenuItemImage> create(const std::string& normalImage,
                                                 const std::string& pressedImage,
                                                 const std::string& disabledImage, Callback callback);
    MenuItemImage(const std::string& normalImage, const std::string& pressedImage,
                  const std::string& disabledImage, Callback callback);

    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    bool isSelected() const { return m_selected; }
    const std::string& normalImage() const { return m_normalPath; }
    const std::string& pressedImage() const { return m_pressedPath; }
    // The picture shown now (normal, pressed or disabled).
    const std::string& shownImage() const;
    void setNormalImage(const std::string& image);
    void setPressedImage(const std::string& image);
    void setCallback(Callback callback) { m_callback = std::move(callback); }

    // Used by the menu.
    void select();
    void unselect();
    void activate();

private:
    void showPicture();
    void setPicture(Sprite*& sprite, std::string& path, const std::string& image);

    Sprite* m_normal = nullptr;
    Sprite* m_pressed = nullptr;
    Sprite* m_disabled = nullptr;
    std::string m_normalPath;
    std::string m_pressedPath;
    std::string m_disabledPath;
    Callback m_callback;
    bool m_enabled = true;
    bool m_selected = false;
};

class Menu : public Layer {
public:
    static std::unique_ptr<Menu> create();
    Menu();

    MenuItemImage* addItem(std::unique_ptr<MenuItemImage> item, int zOrder = 0);
    // The item (enabled, visible, on screen) whose picture holds the world
    // point, front-most first; nullptr if none.
    MenuItemImage* itemAt(Vec2 worldPoint) const;
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

private:
    friend class TouchDispatcher;
    // One touch at a time: the one that began on an item.
    bool claim(const Touch& touch);
    void trackMoved(const Touch& touch);
    void trackEnded(const Touch& touch);
    void trackCancelled(const Touch& touch);
    bool holdsItem(const MenuItemImage* item) const;
    void release();

    bool m_enabled = true;
    int m_trackedTouch = -1;
    MenuItemImage* m_trackedItem = nullptr;
};

}  // namespace engine
