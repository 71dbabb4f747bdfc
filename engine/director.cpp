/*
 * Runs one scene with an overlay above it: advances game time, draws when something has changed
 * and routes input. stepFrame() destroys removed nodes only after the hook and the scheduler have
 * run, so a call-back can replace the scene it belongs to. Changes to the picture set a dirty flag
 * that drawNow() clears. Input goes to a visible modal layer of the overlay if there is one, and
 * otherwise to the overlay and the scene.
 */
#include "engine/director.h"

#include <algorithm>

#include "engine/scheduler.h"

namespace engine {

namespace {

// Front-most first; only subtrees that hold a layer are entered.
Layer* findModal(Node* node) {
    if (node->touchNodeCount() == 0 || !node->isVisible()) return nullptr;
    const std::vector<Node*>& children = node->children();
    // Children are asked before the node itself, so a modal layer nested in another one wins.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (Layer* found = findModal(*it)) return found;
    }
    // The cast below relies on nodes with a touch role being layers.
    if (node->touchRole() == Node::TouchRole::None) return nullptr;
    auto* layer = static_cast<Layer*>(node);
    return layer->isModal() ? layer : nullptr;
}

}  // namespace

// The scheduler must outlive the director: nodes still in the scene at exit
// unregister from it as they are destroyed. Made during the director's own
// construction, it is destroyed after it.
Director::Director() { Scheduler::shared(); }

Director& Director::shared() {
    static Director director;
    return director;
}

void Director::setBackend(GraphicsBackend* backend) {
    // Textures belong to the backend that made them.
    if (backend != m_backend) TextureCache::shared().removeAll();
    m_backend = backend;
    m_dirty = true;
}

void Director::setDesignResolution(Size size) {
    m_designSize = size;
    m_dirty = true;
}

void Director::setFrameSize(Size pixels) {
    m_frameSize = pixels;
    m_dirty = true;
}

// With a 960 x 1600 window and the 480 x 800 design, pixel (240, 400) becomes (120, 600): both
// axes are halved and y is flipped. A frame size of zero uses a scale of 1 to avoid dividing by
// it.
Vec2 Director::framePointToDesign(Vec2 pixel) const {
    const float sx = m_frameSize.width > 0 ? m_designSize.width / m_frameSize.width : 1;
    const float sy = m_frameSize.height > 0 ? m_designSize.height / m_frameSize.height : 1;
    return Vec2{pixel.x * sx, m_designSize.height - pixel.y * sy};
}

void Director::runWithScene(std::unique_ptr<Scene> scene) {
    // The old scene stops running before the new one starts. A null scene just leaves none.
    retireScene();
    m_scene = std::move(scene);
    if (m_scene) m_scene->setRunning(true);
    m_dirty = true;
}

void Director::retireScene() {
    if (!m_scene) return;
    m_scene->setRunning(false);
    // The old scene may be running the call-back that replaced it.
    Node::retire(std::move(m_scene));
}

Node* Director::overlay() {
    if (!m_overlay) {
        m_overlay = Layer::create();
        // No running parent passes the state on to the overlay, so it is set here.
        m_overlay->setRunning(true);
    }
    return m_overlay.get();
}

void Director::setFrameStartHook(std::function<void()> hook) { m_frameStartHook = std::move(hook); }

void Director::stepFrame(float dt) {
    if (!m_ended && m_frameStartHook) m_frameStartHook();
    // Both flags are read after the hook, which may itself pause or end the run.
    if (!m_ended && !m_paused) {
        // A stall of 2 seconds advances the game by 0.25, and a negative dt by nothing.
        const Ticks ticks = toTicks(std::clamp(dt, 0.0f, kMaxFrameDt));
        Scheduler::shared().update(ticks);
        // Added after the update, so call-backs inside it still see the game time of the frame
        // before.
        m_gameTicks += ticks;
    }
    if (m_ended) retireScene();
    // Also done while paused or ended, so that nodes removed by input do not pile up.
    Node::destroyRemovedNodes();
}

std::optional<double> Director::secondsUntilDue() const {
    if (m_paused || m_ended) return std::nullopt;
    const std::optional<Ticks> ticks = Scheduler::shared().ticksUntilDue();
    if (!ticks) return std::nullopt;
    return toSeconds(*ticks);
}

// Without a backend the flag stays set, and the first draw follows once there is one.
bool Director::needsRedraw() const { return m_dirty && m_backend != nullptr; }

bool Director::drawIfNeeded() {
    if (!needsRedraw()) return false;
    drawNow();
    return true;
}

void Director::drawNow() {
    if (m_backend == nullptr) return;
    ++m_framesDrawn;
    m_backend->beginFrame();
    Renderer& renderer = m_backend->renderer();
    renderer.clear(Color4B{0, 0, 0, 255});
    const DrawState root;
    if (m_scene) m_scene->visit(renderer, root);
    // Visited last so that it covers the scene.
    if (m_overlay) m_overlay->visit(renderer, root);
    m_backend->endFrame();
    m_dirty = false;
}

void Director::pause() { m_paused = true; }

void Director::resume() {
    m_paused = false;
    m_dirty = true;
}

// Only sets the flag, so it can be called from inside a call-back; stepFrame() then retires the
// scene.
void Director::end() { m_ended = true; }

// Looks in the overlay alone; a modal layer inside the scene has no effect here.
Layer* Director::shownModalLayer() const { return m_overlay ? findModal(m_overlay.get()) : nullptr; }

void Director::dispatch(TouchDispatcher::Phase phase, const Touches& touches) {
    std::vector<Node*> roots;
    if (Layer* modal = shownModalLayer()) {
        roots.push_back(modal);
    } else {
        // The overlay comes before the scene to get touches first; either may be null.
        for (Node* root : {static_cast<Node*>(m_overlay.get()), static_cast<Node*>(m_scene.get())}) {
            if (root != nullptr) roots.push_back(root);
        }
    }
    m_touches.dispatch(phase, touches, roots);
}

void Director::touchesBegan(const Touches& touches) { dispatch(TouchDispatcher::Phase::Began, touches); }
void Director::touchesMoved(const Touches& touches) { dispatch(TouchDispatcher::Phase::Moved, touches); }
void Director::touchesEnded(const Touches& touches) { dispatch(TouchDispatcher::Phase::Ended, touches); }
void Director::touchesCancelled(const Touches& touches) {
    dispatch(TouchDispatcher::Phase::Cancelled, touches);
}

void Director::backKey() {
    if (Layer* modal = shownModalLayer()) {
        modal->onBackKey();
        return;
    }
    if (!m_scene) return;
    // Only the first direct child with a touch role gets the key; deeper layers are not searched.
    for (const auto& child : m_scene->m_children) {
        if (child->touchRole() != Node::TouchRole::None) {
            static_cast<Layer*>(child.get())->onBackKey();
            return;
        }
    }
}

void Director::reloadGraphics() {
    TextureCache::shared().reloadAll();
    m_dirty = true;
}

void Director::reset() {
    retireScene();
    if (m_overlay) {
        m_overlay->setRunning(false);
        Node::retire(std::move(m_overlay));
    }
    // Nodes go before the scheduler is cleared, since they unregister from it as they are
    // destroyed.
    Node::destroyRemovedNodes();
    Scheduler::shared().clear();
    m_touches.clear();
    m_frameStartHook = nullptr;
    // The backend, the sizes and the count of drawn frames survive a reset.
    m_gameTicks = 0;
    m_paused = false;
    m_ended = false;
    m_dirty = true;
}

}  // namespace engine
