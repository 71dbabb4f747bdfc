/*
 * Keeps the tree of nodes: ownership, draw order, transforms, running state and removal. A parent
 * owns its children in arrival order and derives the sorted draw list when it is next asked for.
 * Attaching to a running parent starts the whole subtree through setRunning(); removing a child
 * stops its subtree and parks it in a shared list until destroyRemovedNodes(). Changes to the look
 * of a running node mark the director dirty, and visit() draws the tree, handing origin, scale and
 * opacity down.
 */
#include "engine/node.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/scheduler.h"

namespace engine {

namespace {

// Shared by all parents and raised by each attach, so a node that is removed and added again goes
// in front of its equals in z order.
unsigned g_arrivalCounter = 0;
std::vector<std::unique_ptr<Node>> g_removedNodes;
// Raised when touch nodes join or leave a tree, or when a subtree that holds some is reordered,
// shown or hidden. Comparing it with a remembered value tells whether a list made from the tree is
// out of date.
std::uint64_t g_touchTreeVersion = 0;
std::unordered_set<const Node*> g_runningTouchNodes;

// A negative scale swaps the corners, so they are put in order first: x values of 60 and 20 give a
// left edge of 20 and a width of 40.
Rect rectFromCorners(Vec2 a, Vec2 b) {
    const float x0 = std::min(a.x, b.x);
    const float y0 = std::min(a.y, b.y);
    return Rect{x0, y0, std::max(a.x, b.x) - x0, std::max(a.y, b.y) - y0};
}

}  // namespace

std::unique_ptr<Node> Node::create() { return std::make_unique<Node>(); }

Node::Node() = default;

// Timers and actions are filed under the node's address, so they must go before the address
// becomes invalid.
Node::~Node() {
    Scheduler& scheduler = Scheduler::shared();
    scheduler.unscheduleAll(this);
    scheduler.stopAllActions(this);
}

std::uint64_t Node::touchTreeVersion() { return g_touchTreeVersion; }

// Looks up the address alone and does not read the node.
bool Node::isRunningTouchNode(const Node* node) { return g_runningTouchNodes.contains(node); }

void Node::setTouchRole(TouchRole role) {
    const int before = m_touchRole != TouchRole::None ? 1 : 0;
    m_touchRole = role;
    addTouchNodes((role != TouchRole::None ? 1 : 0) - before);
}

void Node::addTouchNodes(int delta) {
    if (delta == 0) return;
    // Each node counts the touch nodes of its whole subtree, itself included, so a change has to
    // reach every ancestor.
    for (Node* node = this; node != nullptr; node = node->m_parent) node->m_touchNodes += delta;
    ++g_touchTreeVersion;
}

// A null child is ignored, and a tag of -1 leaves the child's own tag as it is.
void Node::attachChild(std::unique_ptr<Node> child, int zOrder, int tag) {
    if (!child) return;
    Node* raw = child.get();
    raw->m_parent = this;
    addTouchNodes(raw->m_touchNodes);
    raw->m_zOrder = zOrder;
    if (tag != -1) raw->m_tag = tag;
    raw->m_arrival = ++g_arrivalCounter;
    m_children.push_back(std::move(child));
    m_orderDirty = true;
    if (m_running) {
        // Comes after the linking and ordering, because onEnter() may use the parent or change the
        // tree.
        raw->setRunning(true);
        markDirty();
    }
}

void Node::removeChild(Node* child) {
    // From the back: the nodes removed most often (a flying piece, a popup)
    // are the ones added last, behind a layer's long-lived sprites.
    auto found = std::find_if(m_children.rbegin(), m_children.rend(),
                              [child](const std::unique_ptr<Node>& owned) { return owned.get() == child; });
    if (found == m_children.rend()) return;
    // The base() of a reverse iterator lies one place after its element, hence the extra step: for
    // the last of three children, found.base() is the end and next(found).base() is index 2.
    const auto it = std::next(found).base();
    // Detach now, destroy at the end of the frame: whoever is iterating or
    // running a call-back of this node keeps a valid pointer until then.
    std::unique_ptr<Node> owned = std::move(*it);
    m_children.erase(it);
    m_orderDirty = true;
    if (m_running) markDirty();
    // The parent link stands until the hooks have run, so touch nodes they add or remove below
    // this child are still counted in the ancestors. What remains in the child's count is
    // subtracted afterwards.
    owned->setRunning(false);
    owned->m_parent = nullptr;
    addTouchNodes(-owned->m_touchNodes);
    retire(std::move(owned));
}

void Node::retire(std::unique_ptr<Node> node) { g_removedNodes.push_back(std::move(node)); }

void Node::removeAllChildren() {
    while (!m_children.empty()) removeChild(m_children.back().get());
}

void Node::removeFromParent() {
    if (m_parent != nullptr) m_parent->removeChild(this);
}

void Node::destroyRemovedNodes() {
    // A destructor may remove further nodes; keep going until none are left.
    while (!g_removedNodes.empty()) {
        std::vector<std::unique_ptr<Node>> batch;
        // Swapped out first, since destructors may call retire(), which must not push into a
        // vector that is being cleared.
        batch.swap(g_removedNodes);
        batch.clear();
    }
}

// The reference is to a cached list, which the first call after an attach, a removal or a change
// of z order rewrites.
const std::vector<Node*>& Node::children() const {
    sortChildrenIfNeeded();
    return m_drawOrder;
}

void Node::sortChildrenIfNeeded() const {
    if (!m_orderDirty) return;
    m_drawOrder.clear();
    m_drawOrder.reserve(m_children.size());
    for (const auto& child : m_children) m_drawOrder.push_back(child.get());
    const auto drawnBefore = [](const Node* a, const Node* b) {
        // Arrival numbers break ties, so the order does not depend on std::sort being stable.
        // Children with z 0, 0 and -1, in order of arrival, are drawn third, first, second.
        return a->m_zOrder != b->m_zOrder ? a->m_zOrder < b->m_zOrder : a->m_arrival < b->m_arrival;
    };
    // Children are kept in arrival order, so with no z order out of step
    // (the usual case) the list is already sorted.
    if (!std::is_sorted(m_drawOrder.begin(), m_drawOrder.end(), drawnBefore))
        std::sort(m_drawOrder.begin(), m_drawOrder.end(), drawnBefore);
    m_orderDirty = false;
}

// Looks at direct children only; with duplicate tags the earliest arrival wins.
Node* Node::childByTag(int tag) const {
    for (const auto& child : m_children) {
        if (child->m_tag == tag) return child.get();
    }
    return nullptr;
}

void Node::setPosition(Vec2 position) {
    if (m_position == position) return;
    m_position = position;
    markDirty();
}

void Node::setAnchorPoint(Vec2 anchor) {
    if (m_anchor == anchor) return;
    m_anchor = anchor;
    markDirty();
}

void Node::setContentSize(Size size) {
    // Cleared even when the size is equal, so that a pending measurement does not replace the size
    // given here.
    m_contentSizeStale = false;
    if (m_contentSize == size) return;
    m_contentSize = size;
    markDirty();
    onContentChanged();
}

void Node::setScale(float scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void Node::setScaleX(float scale) {
    if (m_scaleX == scale) return;
    m_scaleX = scale;
    markDirty();
}

void Node::setScaleY(float scale) {
    if (m_scaleY == scale) return;
    m_scaleY = scale;
    markDirty();
}

void Node::setZOrder(int zOrder) {
    if (m_zOrder == zOrder) return;
    m_zOrder = zOrder;
    if (m_parent != nullptr) m_parent->m_orderDirty = true;
    if (m_touchNodes > 0) ++g_touchTreeVersion;
    markDirty();
}

void Node::setVisible(bool visible) {
    if (m_visible == visible) return;
    m_visible = visible;
    if (m_touchNodes > 0) ++g_touchTreeVersion;
    markDirty();
}

void Node::setOpacity(std::uint8_t opacity) {
    if (m_opacity == opacity) return;
    m_opacity = opacity;
    markDirty();
}

void Node::setColor(Color3B color) {
    if (m_color == color) return;
    m_color = color;
    markDirty();
}

// Opacity and the bounds of the canvas play no part.
bool Node::isShownOnScreen() const {
    if (!m_running) return false;
    for (const Node* node = this; node != nullptr; node = node->m_parent) {
        if (!node->m_visible) return false;
    }
    return true;
}

// Stores the size directly, not through setContentSize(), so a late measurement neither marks the
// director dirty nor calls onContentChanged().
void Node::settleContentSize() const {
    m_contentSizeStale = false;
    m_contentSize = measureContentSize();
}

// At position (100, 50), with the anchor in the middle, size 40 by 20 and scale 2, the corner (0,
// 0) lands on (60, 30).
Vec2 Node::toParent(Vec2 p) const {
    const Size size = contentSize();
    return Vec2{m_position.x + (p.x - m_anchor.x * size.width) * m_scaleX,
                m_position.y + (p.y - m_anchor.y * size.height) * m_scaleY};
}

Vec2 Node::fromParent(Vec2 p) const {
    // A node scaled to nothing holds no point.
    if (m_scaleX == 0 || m_scaleY == 0) {
        // Ordered comparisons with NaN are false, so a range test on this point fails, and the
        // value stays NaN through the conversions of the nodes below.
        constexpr float nan = std::numeric_limits<float>::quiet_NaN();
        return Vec2{nan, nan};
    }
    const Size size = contentSize();
    return Vec2{(p.x - m_position.x) / m_scaleX + m_anchor.x * size.width,
                (p.y - m_position.y) / m_scaleY + m_anchor.y * size.height};
}

// Recurses to the root first, as each node's inverse needs a point in its parent's space.
Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    const Vec2 inParent = m_parent != nullptr ? m_parent->convertToNodeSpace(worldPoint) : worldPoint;
    return fromParent(inParent);
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const {
    Vec2 p = nodePoint;
    for (const Node* node = this; node != nullptr; node = node->m_parent) p = node->toParent(p);
    return p;
}

// Two opposite corners are enough, because the transform only moves and scales.
Rect Node::boundingBox() const {
    const Size size = contentSize();
    return rectFromCorners(toParent(Vec2{0, 0}), toParent(Vec2{size.width, size.height}));
}

Rect Node::worldBoundingBox() const {
    const Size size = contentSize();
    return rectFromCorners(convertToWorldSpace(Vec2{0, 0}),
                           convertToWorldSpace(Vec2{size.width, size.height}));
}

Action* Node::runAction(std::unique_ptr<Action> action) {
    return Scheduler::shared().runAction(this, std::move(action));
}

void Node::stopAllActions() { Scheduler::shared().stopAllActions(this); }

void Node::stopAction(Action* action) { Scheduler::shared().stopAction(this, action); }

std::size_t Node::numberOfRunningActions() const { return static_cast<std::size_t>(m_actionCount); }

void Node::schedule(const std::string& key, float interval, TimerCallback callback) {
    Scheduler::shared().schedule(this, key, toTicks(interval), std::move(callback));
}

void Node::scheduleWhileShown(const std::string& key, float interval, TimerCallback callback) {
    Scheduler::shared().schedule(this, key, toTicks(interval), std::move(callback), true);
}

void Node::unschedule(const std::string& key) { Scheduler::shared().unschedule(this, key); }

void Node::unscheduleAll() { Scheduler::shared().unscheduleAll(this); }

bool Node::isScheduled(const std::string& key) const { return Scheduler::shared().isScheduled(this, key); }

void Node::draw(Renderer&, const DrawState&) {}

void Node::onEnter() {}

void Node::onExit() {}

void Node::setRunning(bool running) {
    if (m_running == running) return;
    if (m_touchRole != TouchRole::None) {
        if (running) {
            g_runningTouchNodes.insert(this);
        } else {
            g_runningTouchNodes.erase(this);
        }
        ++g_touchTreeVersion;
    }
    // Hooks may add or remove children: walk a copy, skipping any that left.
    std::vector<Node*> snapshot;
    snapshot.reserve(m_children.size());
    for (const auto& child : m_children) snapshot.push_back(child.get());
    if (running) {
        // Set before the hook, so a child attached in onEnter() is started by attachChild().
        // Parents enter before their children and leave after them.
        m_running = true;
        onEnter();
        for (Node* child : snapshot) {
            // A child removed by a hook is only retired, so its parent pointer can still be read
            // here.
            if (child->m_parent == this) child->setRunning(true);
        }
    } else {
        for (Node* child : snapshot) {
            if (child->m_parent == this) child->setRunning(false);
        }
        onExit();
        m_running = false;
    }
}

void Node::markDirty() {
    if (m_running) Director::shared().markDirty();
}

// Goes parent first, then children in draw order, hidden nodes included.
void Node::visitTree(const std::function<void(const Node&)>& visitor) const {
    visitor(*this);
    for (const Node* child : children()) child->visitTree(visitor);
}

void Node::visit(Renderer& renderer, const DrawState& parentState) {
    // Returns before any size is asked for, so hidden text is not measured or rasterised here.
    if (!m_visible) return;
    DrawState state;
    state.opacity = parentState.opacity * (static_cast<float>(m_opacity) / 255.0f);
    // A fully transparent subtree draws nothing.
    if (state.opacity <= 0) return;
    // The corner is in the parent's units and takes the parent's total scale: origin 10, scale 2
    // and corner 60 give 130.
    const Vec2 corner = toParent(Vec2{0, 0});
    state.origin = Vec2{parentState.origin.x + corner.x * parentState.scaleX,
                        parentState.origin.y + corner.y * parentState.scaleY};
    state.scaleX = parentState.scaleX * m_scaleX;
    state.scaleY = parentState.scaleY * m_scaleY;

    const std::vector<Node*>& order = children();
    std::size_t i = 0;
    // The list is sorted, so this loop stops at the first child with z 0 or more. Negative ones go
    // behind the node's own picture, the rest in front.
    for (; i < order.size() && order[i]->m_zOrder < 0; ++i) order[i]->visit(renderer, state);
    draw(renderer, state);
    for (; i < order.size(); ++i) order[i]->visit(renderer, state);
}

}  // namespace engine
