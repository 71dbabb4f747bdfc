#pragma once
// Base of the actions that take time: counts whole ticks, so the last step
// lands exactly on the duration and hands the rest of the frame on.

#include "engine/actions.h"

namespace engine {

class IntervalAction : public Action {
public:
    explicit IntervalAction(Ticks duration) : m_duration(duration > 0 ? duration : 0) {}
    void start(Node* target) override;
    Ticks step(Ticks dt) override;
    bool isDone() const override { return m_done; }

protected:
    virtual void onStart() {}
    // t runs from 0 to 1; the last call is exactly 1.
    virtual void update(double t) = 0;
    Ticks elapsed() const { return m_elapsed; }

private:
    Ticks m_duration;
    Ticks m_elapsed = 0;
    bool m_done = false;
};

// Base of the actions that happen at once, on their first step.
class InstantAction : public Action {
public:
    void start(Node* target) override;
    Ticks step(Ticks dt) override;
    bool isDone() const override { return m_done; }

protected:
    virtual void execute() = 0;

private:
    bool m_done = false;
};

}  // namespace engine
