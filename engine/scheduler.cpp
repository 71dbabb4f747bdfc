/*
 * Keeps the timers and actions of all nodes in two flat lists and runs them from update(), actions
 * before timers. Stopping an entry only marks it dead and lowers its node's count; sweep() erases
 * it later, at once when no pass is running and otherwise when update() ends. Indices therefore
 * stay valid during a pass, while references do not, since call-backs may append to the lists.
 */
#include "engine/scheduler.h"

#include <algorithm>

namespace engine {

Scheduler& Scheduler::shared() {
    static Scheduler scheduler;
    return scheduler;
}

void Scheduler::schedule(Node* node, const std::string& key, Ticks interval, Node::TimerCallback callback,
                         bool whileShown) {
    auto shared = std::make_shared<Node::TimerCallback>(std::move(callback));
    // A live timer with the same key is changed in place: it keeps its turn in the firing order
    // and the time it has already counted.
    for (Timer& timer : m_timers) {
        if (timer.alive && timer.node == node && timer.key == key) {
            timer.interval = interval;
            timer.callback = std::move(shared);
            timer.whileShown = whileShown;
            return;
        }
    }
    m_timers.push_back(Timer{node, key, interval, 0, std::move(shared), whileShown, true});
    ++node->m_timerCount;
}

void Scheduler::unschedule(Node* node, const std::string& key) {
    for (Timer& timer : m_timers) {
        if (timer.alive && timer.node == node && timer.key == key) killTimer(timer);
    }
    sweepIfIdle();
}

void Scheduler::unscheduleAll(Node* node) {
    // The node's own count spares a scan of every timer in the game when it has none.
    if (node->m_timerCount == 0) return;
    for (Timer& timer : m_timers) {
        if (timer.alive && timer.node == node) killTimer(timer);
    }
    sweepIfIdle();
}

bool Scheduler::isScheduled(const Node* node, const std::string& key) const {
    return std::any_of(m_timers.begin(), m_timers.end(), [&](const Timer& timer) {
        return timer.alive && timer.node == node && timer.key == key;
    });
}

Action* Scheduler::runAction(Node* node, std::unique_ptr<Action> action) {
    if (!action) return nullptr;
    Action* raw = action.get();
    // Started before it joins the list, so its first step comes with a later pass over the
    // actions.
    raw->start(node);
    m_actions.push_back(RunningAction{node, std::move(action), true});
    ++node->m_actionCount;
    return raw;
}

void Scheduler::stopAction(Node* node, Action* action) {
    for (RunningAction& entry : m_actions) {
        if (entry.alive && entry.node == node && entry.action.get() == action) {
            entry.action->stop();
            killAction(entry);
        }
    }
    sweepIfIdle();
}

void Scheduler::stopAllActions(Node* node) {
    if (node->m_actionCount == 0) return;
    for (RunningAction& entry : m_actions) {
        if (entry.alive && entry.node == node) {
            entry.action->stop();
            killAction(entry);
        }
    }
    sweepIfIdle();
}

void Scheduler::update(Ticks dt) {
    m_updating = true;
    updateActions(dt);
    updateTimers(dt);
    m_updating = false;
    if (m_needsSweep) sweep();
}

std::optional<Ticks> Scheduler::ticksUntilDue() const {
    // A running action needs a step every frame, so nothing can be due sooner.
    for (const RunningAction& entry : m_actions) {
        if (entry.alive && entry.node->isRunning()) return 0;
    }
    std::optional<Ticks> due;
    for (const Timer& timer : m_timers) {
        if (!timer.isAwake()) continue;
        // Elapsed time can exceed the interval when schedule() has just shortened it; the clamp
        // reports such a timer as due now. With 100 ticks and 40 elapsed, 60 are left.
        const Ticks left = std::max<Ticks>(0, timer.interval - timer.elapsed);
        if (!due || left < *due) due = left;
    }
    return due;
}

void Scheduler::updateActions(Ticks dt) {
    // The count is taken once, so actions added by a call-back wait for the next frame.
    const std::size_t count = m_actions.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Re-read the entry after each step: call-backs may grow the vector.
        if (!m_actions[i].alive || !m_actions[i].node->isRunning()) continue;
        // The action itself stays put when the vector grows, and a stopped one is not destroyed
        // before the sweep, so this pointer outlasts the step.
        Action* action = m_actions[i].action.get();
        action->step(dt);
        // The step may have stopped its own action; killing it again would lower the node's count
        // twice.
        if (m_actions[i].alive && action->isDone()) killAction(m_actions[i]);
    }
}

void Scheduler::updateTimers(Ticks dt) {
    const std::size_t count = m_timers.size();
    for (std::size_t i = 0; i < count; ++i) fireTimer(i, dt);
}

void Scheduler::fireTimer(std::size_t index, Ticks dt) {
    {
        // The block ends the life of this reference before any call-back in the loop below can
        // grow the vector and leave it dangling.
        Timer& timer = m_timers[index];
        if (!timer.isAwake()) return;
        if (timer.interval <= 0) {
            // This copy keeps the function alive if the call-back replaces its own timer.
            const auto callback = timer.callback;
            (*callback)(static_cast<float>(toSeconds(dt)));
            return;
        }
        timer.elapsed += dt;
    }
    // Fires once for each whole interval and carries the rest: with interval 100, 90 elapsed and a
    // frame of 120, the total of 210 fires twice and leaves 10.
    for (int fired = 0;; ++fired) {
        Timer& timer = m_timers[index];
        // Checked before each firing, because the previous call-back may have unscheduled the
        // timer or hidden or removed its node.
        if (!timer.isAwake() || timer.elapsed < timer.interval) return;
        if (fired == kMaxFiringsPerFrame) {
            // Drops the backlog but keeps the phase: interval 10 with 1005 elapsed fires 64 times,
            // and the 365 left become 5.
            timer.elapsed %= timer.interval;
            return;
        }
        // Settled before the call, since the reference may no longer be valid after it.
        timer.elapsed -= timer.interval;
        const auto callback = timer.callback;
        (*callback)(static_cast<float>(toSeconds(timer.interval)));
    }
}

// Callers check alive first, so the count drops once per timer. The node is written to, so it must
// still exist.
void Scheduler::killTimer(Timer& timer) {
    timer.alive = false;
    --timer.node->m_timerCount;
    m_needsSweep = true;
}

void Scheduler::killAction(RunningAction& entry) {
    entry.alive = false;
    --entry.node->m_actionCount;
    m_needsSweep = true;
}

void Scheduler::sweepIfIdle() {
    if (!m_updating && m_needsSweep) sweep();
}

void Scheduler::sweep() {
    // Cleared first, because destroying the actions below may stop further entries and set it
    // again.
    m_needsSweep = false;
    std::erase_if(m_timers, [](const Timer& timer) { return !timer.alive; });
    // Destroy stopped actions only once the list is consistent again: their
    // call-backs may own nodes whose destruction comes back here.
    std::vector<std::unique_ptr<Action>> dead;
    for (RunningAction& entry : m_actions) {
        if (!entry.alive) dead.push_back(std::move(entry.action));
    }
    std::erase_if(m_actions, [](const RunningAction& entry) { return !entry.alive; });
    dead.clear();
}

// Marks every entry before sweeping so that the nodes' counts return to zero. Unlike
// stopAllActions(), it does not call stop() on the actions.
void Scheduler::clear() {
    for (Timer& timer : m_timers) {
        if (timer.alive) killTimer(timer);
    }
    for (RunningAction& entry : m_actions) {
        if (entry.alive) killAction(entry);
    }
    sweep();
}

}  // namespace engine
