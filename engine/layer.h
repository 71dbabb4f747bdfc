#pragma once
// A layer is a node that can take touches and the back key.
//
// Dispatch: every touch-enabled layer of the running scene (and of the
// overlay) gets began / moved / ended with the whole set of touches that no
// menu took; a menu keeps the touches that begin on one of its enabled,
// visible items. Layers are called front to back (the last drawn first).
// The device back key goes to the root layer alone (the scene's first
// layer child), or to the overlay's modal layer while one is shown.

#include <memory>

#include "engine/node.h"
#include "engine/touch.h"

namespace engine {

class Layer : public Node {
public:
    static std::unique_ptr<Layer> create();
    Layer();

    void setTouchEnabled(bool enabled) { m_touchEnabled = enabled; }
    bool isTouchEnabled() const { return m_touchEnabled; }

    virtual void onTouchesBegan(const Touches& touches);
    virtual void onTouchesMoved(const Touches& touches);
    virtual void onTouchesEnded(const Touches& touches);
    virtual void onTouchesCancelled(const Touches& touches);
    virtual void onBackKey();

    // A modal layer in the director's overlay takes every touch and the back
    // key while it is visible (host dialogs).
    void setModal(bool modal) { m_modal = modal; }
    bool isModal() const { return m_modal; }

private:
    bool m_touchEnabled = false;
    bool m_modal = false;
};

// A layer filled with one colour, the size of the canvas unless given. The
// colour's alpha applies to the fill alone (a clear colour layer does not
// hide its children); the node's opacity multiplies the fill and the children.
class LayerColor : public Layer {
public:
    static std::unique_ptr<LayerColor> create(Color4B color);
    static std::unique_ptr<LayerColor> create(Color4B color, float width, float height);
    explicit LayerColor(Color4B color);

    void setFillColor(Color4B color);
    Color4B fillColor() const { return m_fill; }
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Color4B m_fill;
};

// The root of the tree that the director runs.
class Scene : public Node {
public:
    static std::unique_ptr<Scene> create();
};

}  // namespace engine
