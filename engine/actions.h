#pragma once
// Actions change a node over time. A node owns the actions it runs; an action
// finishes exactly at its duration (the last step lands on the end value),
// and an instant action runs on the first step after it starts. Call-backs
// may remove their own node or add others.

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/ticks.h"
#include "engine/types.h"

namespace engine {

class Node;

class Action {
public:
    virtual ~Action() = default;
    // Called once when the action starts on its target.
    virtual void start(Node* target);
    // Advances by dt; once done, returns the part of dt left over (which a
    // sequence hands to the next action), otherwise 0.
    virtual Ticks step(Ticks dt) = 0;
    virtual bool isDone() const = 0;
    virtual void stop() {}
    Node* target() const { return m_target; }
    void setTag(int tag) { m_tag = tag; }
    int tag() const { return m_tag; }

protected:
    Node* m_target = nullptr;

private:
    int m_tag = -1;
};

using ActionPtr = std::unique_ptr<Action>;

// Interval actions take `duration` seconds, counted in whole ticks (ticks.h).
ActionPtr moveTo(float duration, Vec2 position);
ActionPtr moveBy(float duration, Vec2 delta);
ActionPtr scaleTo(float duration, float scale);
ActionPtr scaleTo(float duration, float scaleX, float scaleY);
// fadeTo starts from the node's opacity; fadeIn always runs 0 to 255 and
// fadeOut 255 to 0, whatever the opacity was.
ActionPtr fadeTo(float duration, std::uint8_t opacity);
ActionPtr fadeIn(float duration);
ActionPtr fadeOut(float duration);
ActionPtr delayTime(float duration);

// One frame of a frame animation: a picture file and its pixel rectangle
// (an empty rectangle = the whole picture).
struct SpriteFrame {
    std::string path;
    Rect rect;
};
// Shows each frame for `delayPerFrame` seconds on a Sprite target.
ActionPtr animate(std::vector<SpriteFrame> frames, float delayPerFrame, bool restoreOriginalFrame = false);

// Instant actions.
ActionPtr callFunc(std::function<void()> callback);
ActionPtr callFuncN(std::function<void(Node*)> callback);
ActionPtr callFuncND(std::function<void(Node*, void*)> callback, void* data);
ActionPtr show();
ActionPtr hide();
ActionPtr place(Vec2 position);
ActionPtr removeSelf();

// Composition.
ActionPtr sequence(std::vector<ActionPtr> actions);
template <typename... A>
ActionPtr sequence(A&&... actions) {
    std::vector<ActionPtr> list;
    (list.push_back(std::forward<A>(actions)), ...);
    return sequence(std::move(list));
}
ActionPtr spawn(std::vector<ActionPtr> actions);
template <typename... A>
ActionPtr spawn(A&&... actions) {
    std::vector<ActionPtr> list;
    (list.push_back(std::forward<A>(actions)), ...);
    return spawn(std::move(list));
}
ActionPtr repeat(ActionPtr action, int times);
ActionPtr repeatForever(ActionPtr action);

}  // namespace engine
