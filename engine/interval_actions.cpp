/*
 * Actions that play out on a node over a span of ticks. start() stores the target, resets the
 * clock and calls onStart(), where an action can note the node's current state. While the action
 * runs, step() turns the elapsed ticks into a fraction and passes it to update(). Moves, scales
 * and fades work out their value from the stored start and end, not from the previous step, so
 * rounding does not build up.
 */
#include <algorithm>
#include <cmath>

#include "engine/interval_action.h"
#include "engine/node.h"
#include "engine/sprite.h"

namespace engine {

void Action::start(Node* target) { m_target = target; }

void IntervalAction::start(Node* target) {
    Action::start(target);
    m_elapsed = 0;
    m_done = false;
    // Called last, so overrides can rely on m_target and a zeroed clock.
    onStart();
}

Ticks IntervalAction::step(Ticks dt) {
    if (m_done) return dt;
    m_elapsed += dt;
    // With a duration of 100 and 90 elapsed, a step of 30 reaches 120: the action ends on exactly
    // 1.0 and returns 20 for what follows. A zero duration fails this test on the first step, so
    // it finishes at once, hands back the whole dt and does not reach the division.
    if (m_elapsed < m_duration) {
        update(static_cast<double>(m_elapsed) / static_cast<double>(m_duration));
        return 0;
    }
    const Ticks left = m_elapsed - m_duration;
    m_elapsed = m_duration;
    m_done = true;
    update(1.0);
    return left;
}

namespace {

float lerp(float from, float to, double t) {
    // Returns the target itself, as the float sum below can miss it by a rounding error.
    if (t >= 1) return to;
    return static_cast<float>(from + (to - from) * t);
}

Vec2 lerp(Vec2 from, Vec2 to, double t) { return Vec2{lerp(from.x, to.x, t), lerp(from.y, to.y, t)}; }

class MoveTo : public IntervalAction {
public:
    MoveTo(float duration, Vec2 to, bool relative)
        : IntervalAction(toTicks(duration)), m_to(to), m_relative(relative) {}

private:
    void onStart() override {
        m_from = m_target->position();
        // The end is fixed here: moveBy (10, 0) from (5, 5) ends at (15, 5), and positions set by
        // other code during the run are overwritten.
        m_end = m_relative ? m_from + m_to : m_to;
    }
    void update(double t) override { m_target->setPosition(lerp(m_from, m_end, t)); }

    Vec2 m_to;
    bool m_relative;
    Vec2 m_from;
    Vec2 m_end;
};

class ScaleTo : public IntervalAction {
public:
    ScaleTo(float duration, float scaleX, float scaleY)
        : IntervalAction(toTicks(duration)), m_toX(scaleX), m_toY(scaleY) {}

private:
    void onStart() override {
        m_fromX = m_target->scaleX();
        m_fromY = m_target->scaleY();
    }
    void update(double t) override {
        m_target->setScaleX(lerp(m_fromX, m_toX, t));
        m_target->setScaleY(lerp(m_fromY, m_toY, t));
    }

    float m_toX;
    float m_toY;
    float m_fromX = 1;
    float m_fromY = 1;
};

// fadeIn and fadeOut always run the whole range; fadeTo starts where the node is.
class Fade : public IntervalAction {
public:
    Fade(float duration, int from, int to) : IntervalAction(toTicks(duration)), m_fixedFrom(from), m_to(to) {}

private:
    // A negative fixed start stands for the node's present opacity; fadeTo passes -1.
    void onStart() override { m_from = m_fixedFrom >= 0 ? m_fixedFrom : m_target->opacity(); }
    void update(double t) override {
        const double value = t >= 1 ? m_to : m_from + (m_to - m_from) * t;
        // Halfway through fadeOut the value is 127.5, which lround() turns into 128; a bare cast
        // would cut it to 127.
        m_target->setOpacity(static_cast<std::uint8_t>(std::lround(value)));
    }

    int m_fixedFrom;
    int m_to;
    int m_from = 255;
};

class Delay : public IntervalAction {
public:
    explicit Delay(float duration) : IntervalAction(toTicks(duration)) {}

private:
    void update(double) override {}
};

class Animate : public IntervalAction {
public:
    Animate(std::vector<SpriteFrame> frames, Ticks perFrame, bool restore)
        : IntervalAction(perFrame * static_cast<Ticks>(frames.size())),
          m_frames(std::move(frames)),
          m_perFrame(perFrame),
          m_restore(restore) {}

private:
    void onStart() override {
        // A target that is no Sprite leaves this null, and the action then only takes its time.
        m_sprite = dynamic_cast<Sprite*>(m_target);
        m_shown = -1;
        if (m_sprite != nullptr) m_original = SpriteFrame{m_sprite->texturePath(), m_sprite->textureRect()};
    }
    void update(double t) override {
        if (m_sprite == nullptr || m_frames.empty()) return;
        if (t >= 1 && m_restore) {
            show(m_original);
            return;
        }
        const Ticks last = static_cast<Ticks>(m_frames.size()) - 1;
        // With three frames of 10 ticks, 25 elapsed gives frame 2; the closing 30 would give 3, so
        // the index is capped. With no time per frame the last picture is chosen at once.
        const Ticks index = m_perFrame > 0 ? std::min(elapsed() / m_perFrame, last) : last;
        // Sets the texture only when the frame changes, not on every step.
        if (index == m_shown) return;
        m_shown = index;
        show(m_frames[static_cast<std::size_t>(index)]);
    }
    void show(const SpriteFrame& frame) {
        if (frame.rect.width > 0 && frame.rect.height > 0) {
            m_sprite->setTexture(frame.path, frame.rect);
        } else {
            m_sprite->setTexture(frame.path);
        }
    }

    std::vector<SpriteFrame> m_frames;
    Ticks m_perFrame;
    bool m_restore;
    Sprite* m_sprite = nullptr;
    SpriteFrame m_original;
    Ticks m_shown = -1;
};

}  // namespace

ActionPtr moveTo(float duration, Vec2 position) {
    return std::make_unique<MoveTo>(duration, position, false);
}
ActionPtr moveBy(float duration, Vec2 delta) { return std::make_unique<MoveTo>(duration, delta, true); }
ActionPtr scaleTo(float duration, float scale) { return std::make_unique<ScaleTo>(duration, scale, scale); }
ActionPtr scaleTo(float duration, float scaleX, float scaleY) {
    return std::make_unique<ScaleTo>(duration, scaleX, scaleY);
}
ActionPtr fadeTo(float duration, std::uint8_t opacity) {
    return std::make_unique<Fade>(duration, -1, opacity);
}
ActionPtr fadeIn(float duration) { return std::make_unique<Fade>(duration, 0, 255); }
ActionPtr fadeOut(float duration) { return std::make_unique<Fade>(duration, 255, 0); }
ActionPtr delayTime(float duration) { return std::make_unique<Delay>(duration); }
ActionPtr animate(std::vector<SpriteFrame> frames, float delayPerFrame, bool restoreOriginalFrame) {
    return std::make_unique<Animate>(std::move(frames), toTicks(delayPerFrame), restoreOriginalFrame);
}

}  // namespace engine
