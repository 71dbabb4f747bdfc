#pragma once
// The scene graph. A parent owns its children; a node owns its actions and
// timers, so destroying a screen ends everything that could point into it.
//
// Children are drawn in ascending z-order, creation order among equal z.
// Removing a node (or adding one) from inside a call-back, an action or a
// timer is safe: removals are deferred until the current pass has finished,
// and the removed node is destroyed at the end of the frame.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/types.h"

namespace engine {

class Action;
class Scheduler;
class Renderer;

class Node {
public:
    using TimerCallback = std::function<void(float dt)>;

    static std::unique_ptr<Node> create();
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Tree. addChild returns the raw pointer, which stays valid while the
    // child is attached (the parent owns it).
    template <typename T>
    T* addChild(std::unique_ptr<T> child, int zOrder = 0, int tag = -1) {
        T* raw = child.get();
        attachChild(std::unique_ptr<Node>(std::move(child)), zOrder, tag);
        return raw;
    }
    void removeChild(Node* child);
    void removeAllChildren();
    void removeFromParent();
    Node* parent() const { return m_parent; }
    const std::vector<Node*>& children() const;  // in draw order
    Node* childByTag(int tag) const;
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // Geometry, in the parent's coordinates. The anchor is a fraction of the
    // content size (0.5, 0.5 by default for sprites and labels, 0, 0 for
    // layers and plain nodes).
    void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    Vec2 position() const { return m_position; }
    void setAnchorPoint(Vec2 anchor);
    Vec2 anchorPoint() const { return m_anchor; }
    void setContentSize(Size size);
    Size contentSize() const {
        if (m_contentSizeStale) settleContentSize();
        return m_contentSize;
    }
    void setScale(float scale);
    void setScaleX(float scale);
    void setScaleY(float scale);
    float scaleX() const { return m_scaleX; }
    float scaleY() const { return m_scaleY; }
    void setZOrder(int zOrder);
    int zOrder() const { return m_zOrder; }

    // Appearance. Opacity 0..255 multiplies down the tree; an invisible node
    // hides its subtree and takes no touches.
    void setVisible(bool visible);
    bool isVisible() const { return m_visible; }
    void setOpacity(std::uint8_t opacity);
    std::uint8_t opacity() const { return m_opacity; }
    void setColor(Color3B color);
    Color3B color() const { return m_color; }
    // Visible itself and every ancestor visible, and attached to the running scene.
    bool isShownOnScreen() const;

    // Coordinates. World = design canvas points.
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    // The node's content rectangle in its parent's coordinates.
    Rect boundingBox() const;
    // The content rectangle in world coordinates (axis-aligned; no rotation exists).
    Rect worldBoundingBox() const;

    // Actions, owned by this node; they run while the node is attached to the
    // running scene and the director is not paused.
    Action* runAction(std::unique_ptr<Action> action);
    void stopAllActions();
    void stopAction(Action* action);
    std::size_t numberOfRunningActions() const;

    // Timers, owned by this node. A timer of interval i fires once for every
    // i seconds of game time, carrying the remainder; interval 0 fires every
    // frame. Keys name timers for unschedule; scheduling a key again replaces
    // its interval. Timers of one frame fire in registration order.
    void schedule(const std::string& key, float interval, TimerCallback callback);
    // A timer that only changes what this node draws (particles): it fires
    // and counts time only while the node is shown, so a hidden node
    // sleeps. Game rules use schedule(), which runs hidden or not.
    void scheduleWhileShown(const std::string& key, float interval, TimerCallback callback);
    void unschedule(const std::string& key);
    void unscheduleAll();
    bool isScheduled(const std::string& key) const;

    // Drawing: draw() paints this node only; the engine walks the tree.
    virtual void draw(Renderer& renderer, const struct DrawState& state);

    // Called when the node enters or leaves the running scene.
    virtual void onEnter();
    virtual void onExit();
    bool isRunning() const { return m_running; }

    // Marks what is shown as changed so that the next frame is drawn.
    void markDirty();

    // Walk helpers for the driver's dump and for tests.
    void visitTree(const std::function<void(const Node&)>& visitor) const;

    // What the touch dispatcher looks for, set once by Layer and Menu.
    enum class TouchRole : std::uint8_t { None, Layer, Menu };
    TouchRole touchRole() const { return m_touchRole; }
    // Layers and menus in this subtree, this node included.
    int touchNodeCount() const { return m_touchNodes; }
    // Changes whenever a layer or menu is added, removed, shown, hidden,
    // reordered or starts or stops running, so that the dispatcher knows
    // when its list of targets is stale.
    static std::uint64_t touchTreeVersion();
    // A layer or menu attached to the running scene or the overlay; compares
    // the pointer only, so a node that is gone may be asked about.
    static bool isRunningTouchNode(const Node* node);

protected:
    virtual void onContentChanged() {}
    // For a node that works its size out only when the size is first needed
    // (a label measures its text then): the size is stale until the next
    // read, which takes measureContentSize()'s answer. setContentSize() wins
    // over a stale size.
    void invalidateContentSize() { m_contentSizeStale = true; }
    virtual Size measureContentSize() const { return m_contentSize; }
    // For constructors of layers and menus only.
    void setTouchRole(TouchRole role);

private:
    friend class Director;
    friend class Scheduler;
    void attachChild(std::unique_ptr<Node> child, int zOrder, int tag);
    void sortChildrenIfNeeded() const;
    void setRunning(bool running);
    void addTouchNodes(int delta);
    void visit(Renderer& renderer, const DrawState& parentState);
    Vec2 toParent(Vec2 nodePoint) const;
    Vec2 fromParent(Vec2 parentPoint) const;
    void settleContentSize() const;
    // Removed nodes wait until the end of the frame, then are destroyed.
    static void retire(std::unique_ptr<Node> node);
    static void destroyRemovedNodes();

    Node* m_parent = nullptr;
    mutable std::vector<Node*> m_drawOrder;
    mutable bool m_orderDirty = false;
    std::vector<std::unique_ptr<Node>> m_children;
    Vec2 m_position;
    Vec2 m_anchor;
    mutable Size m_contentSize;
    mutable bool m_contentSizeStale = false;
    float m_scaleX = 1;
    float m_scaleY = 1;
    int m_zOrder = 0;
    int m_tag = -1;
    unsigned m_arrival = 0;
    bool m_visible = true;
    bool m_running = false;
    std::uint8_t m_opacity = 255;
    Color3B m_color = kWhite;
    int m_timerCount = 0;
    int m_actionCount = 0;
    int m_touchNodes = 0;
    TouchRole m_touchRole = TouchRole::None;
};

// What a parent passes to its children while drawing.
struct DrawState {
    // Node space to world (design) space: world = origin + local * scale.
    Vec2 origin;
    float scaleX = 1;
    float scaleY = 1;
    float opacity = 1;  // 0..1, this node's opacity times its ancestors'
};

}  // namespace engine
