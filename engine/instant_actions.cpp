/*
 * Actions that do their work in a single step and use up no time. start() re-arms an action, the
 * first step() after it calls execute() once, and the whole tick count is passed back for whatever
 * runs next. The concrete classes are local, so other code gets them through the factory functions
 * at the end.
 */
#include "engine/interval_action.h"
#include "engine/node.h"

namespace engine {

void InstantAction::start(Node* target) {
    Action::start(target);
    m_done = false;
}

Ticks InstantAction::step(Ticks dt) {
    if (!m_done) {
        // Set before execute(), so a callback that checks isDone() or steps the action again finds
        // it finished and does not run twice.
        m_done = true;
        execute();
    }
    return dt;
}

namespace {

class CallFunc : public InstantAction {
public:
    explicit CallFunc(std::function<void(Node*)> callback) : m_callback(std::move(callback)) {}

private:
    void execute() override {
        if (m_callback) m_callback(m_target);
    }
    std::function<void(Node*)> m_callback;
};

class SetVisible : public InstantAction {
public:
    explicit SetVisible(bool visible) : m_visible(visible) {}

private:
    void execute() override { m_target->setVisible(m_visible); }
    bool m_visible;
};

class Place : public InstantAction {
public:
    explicit Place(Vec2 position) : m_position(position) {}

private:
    void execute() override { m_target->setPosition(m_position); }
    Vec2 m_position;
};

class RemoveSelf : public InstantAction {
    void execute() override { m_target->removeFromParent(); }
};

}  // namespace

ActionPtr callFunc(std::function<void()> callback) {
    // Wrapping an empty function in the lambda would give CallFunc a callback that looks set but
    // throws when called.
    if (!callback) return std::make_unique<CallFunc>(nullptr);
    return std::make_unique<CallFunc>([callback = std::move(callback)](Node*) { callback(); });
}
ActionPtr callFuncN(std::function<void(Node*)> callback) {
    return std::make_unique<CallFunc>(std::move(callback));
}
// Only the pointer is kept, so what data points to must live until the action has run.
ActionPtr callFuncND(std::function<void(Node*, void*)> callback, void* data) {
    if (!callback) return std::make_unique<CallFunc>(nullptr);
    return std::make_unique<CallFunc>(
        [callback = std::move(callback), data](Node* node) { callback(node, data); });
}
ActionPtr show() { return std::make_unique<SetVisible>(true); }
ActionPtr hide() { return std::make_unique<SetVisible>(false); }
ActionPtr place(Vec2 position) { return std::make_unique<Place>(position); }
ActionPtr removeSelf() { return std::make_unique<RemoveSelf>(); }

}  // namespace engine
