#pragma once
// Runs the timers and actions of every node, in game-time ticks. Internal to
// the engine: nodes register here, the director calls update() once a frame.
//
// Order within a frame: actions first, then timers, each in registration
// order across all nodes. Work registered during a pass starts with the next
// frame. Entries removed during a pass are only marked and swept when the
// pass ends, so call-backs may stop, start, schedule and unschedule anything,
// including themselves.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/actions.h"
#include "engine/node.h"
#include "engine/ticks.h"

namespace engine {

class Scheduler {
public:
    // A timer fires at most this many times in one frame; a longer backlog is dropped.
    static constexpr int kMaxFiringsPerFrame = 64;

    static Scheduler& shared();

    // whileShown: the timer only changes what the node draws, so it fires
    // (and counts time) only while the node is shown, and a hidden node's
    // timer never makes a frame due.
    void schedule(Node* node, const std::string& key, Ticks interval, Node::TimerCallback callback,
                  bool whileShown = false);
    void unschedule(Node* node, const std::string& key);
    void unscheduleAll(Node* node);
    bool isScheduled(const Node* node, const std::string& key) const;

    Action* runAction(Node* node, std::unique_ptr<Action> action);
    void stopAction(Node* node, Action* action);
    void stopAllActions(Node* node);

    void update(Ticks dt);
    // Game time until the next update with work in it: 0 while an action
    // runs or a timer fires every frame, else until the first timer is due;
    // none when nothing is scheduled on a running node (timers that run
    // only while shown count only while their node is shown).
    std::optional<Ticks> ticksUntilDue() const;
    // Drops every timer and action (director reset).
    void clear();
    std::size_t timerCount() const { return m_timers.size(); }

private:
    struct Timer {
        Node* node;
        std::string key;
        Ticks interval;
        Ticks elapsed;
        // Shared so that a call-back that replaces or unschedules its own
        // timer keeps running until it returns.
        std::shared_ptr<Node::TimerCallback> callback;
        bool whileShown;
        bool alive;
        bool isAwake() const { return alive && (whileShown ? node->isShownOnScreen() : node->isRunning()); }
    };
    struct RunningAction {
        Node* node;
        std::unique_ptr<Action> action;
        bool alive;
    };

    void updateActions(Ticks dt);
    void updateTimers(Ticks dt);
    void fireTimer(std::size_t index, Ticks dt);
    void killTimer(Timer& timer);
    void killAction(RunningAction& entry);
    void sweepIfIdle();
    void sweep();

    std::vector<Timer> m_timers;
    std::vector<RunningAction> m_actions;
    bool m_updating = false;
    bool m_needsSweep = false;
};

}  // namespace engine
