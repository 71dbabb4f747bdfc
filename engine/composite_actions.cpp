/*
 * Builds actions out of other actions: one after another, all at once, or repeated. A composite
 * owns its parts, starts them on its own target and hands elapsed time down through step(), which
 * returns the time a finished action did not need. Passing that remainder on within the same step
 * keeps chains exact whatever the frame length.
 */
#include <algorithm>

#include "engine/actions.h"

namespace engine {

namespace {

// Composites run their parts on their own target. stop() may arrive from a
// call-back inside a part; the composite then runs no further part.
class Composite : public Action {
public:
    explicit Composite(std::vector<ActionPtr> parts) : m_parts(std::move(parts)) {
        // Null parts are dropped here, so the loops below need no check; repeating a null action
        // leaves no parts and is done at once.
        std::erase(m_parts, nullptr);
    }
    void stop() override {
        m_stopped = true;
        for (auto& part : m_parts) part->stop();
    }

protected:
    std::vector<ActionPtr> m_parts;
    bool m_stopped = false;
};

class Sequence : public Composite {
public:
    using Composite::Composite;

    void start(Node* target) override {
        Action::start(target);
        m_index = 0;
        m_stopped = false;
        // Later parts start only when their turn comes, after the earlier ones have acted on the
        // target.
        if (!m_parts.empty()) m_parts.front()->start(target);
    }

    Ticks step(Ticks dt) override {
        Ticks left = dt;
        while (m_index < m_parts.size()) {
            Action& part = *m_parts[m_index];
            // With parts of 3 and 4 ticks, a step of 5 finishes the first, and the second starts
            // and uses the other 2. The next step of 5 then returns 3.
            left = part.step(left);
            if (m_stopped || !part.isDone()) return 0;
            ++m_index;
            if (m_index < m_parts.size()) m_parts[m_index]->start(m_target);
        }
        return left;
    }

    bool isDone() const override { return m_index >= m_parts.size(); }

private:
    std::size_t m_index = 0;
};

class Spawn : public Composite {
public:
    using Composite::Composite;

    void start(Node* target) override {
        Action::start(target);
        m_stopped = false;
        for (auto& part : m_parts) part->start(target);
    }

    Ticks step(Ticks dt) override {
        // The spawn ends with the part that ends last; what is left after it
        // is the smallest remainder of the parts that ended in this step.
        Ticks left = dt;
        for (auto& part : m_parts) {
            // A finished part must not be stepped again.
            if (part->isDone()) continue;
            const Ticks partLeft = part->step(dt);
            if (m_stopped) return 0;
            // Parts of 3 and 5 ticks stepped by 6 leave 3 and 1, so the spawn returns 1.
            left = std::min(left, partLeft);
        }
        return isDone() ? left : 0;
    }

    bool isDone() const override {
        return std::all_of(m_parts.begin(), m_parts.end(),
                           [](const ActionPtr& part) { return part->isDone(); });
    }
};

class Repeat : public Composite {
public:
    // times < 0: for ever.
    Repeat(ActionPtr action, int times) : Composite(vectorOf(std::move(action))), m_times(times) {}

    void start(Node* target) override {
        Action::start(target);
        m_stopped = false;
        m_count = 0;
        if (!m_parts.empty()) m_parts.front()->start(target);
    }

    Ticks step(Ticks dt) override {
        // Also covers a repeat without parts, for which front() would be invalid.
        if (isDone()) return dt;
        Action& part = *m_parts.front();
        Ticks left = dt;
        while (true) {
            const Ticks before = left;
            left = part.step(left);
            if (m_stopped || !part.isDone()) return 0;
            // Counted before the restart, so the part is not started again after its last round. A
            // counted repeat of a part that takes no time runs all its rounds in one step.
            ++m_count;
            if (isDone()) return left;
            part.start(m_target);
            // A part that takes no time repeats once per step, not without end.
            if (m_times < 0 && left == before) return 0;
        }
    }

    bool isDone() const override { return m_parts.empty() || (m_times >= 0 && m_count >= m_times); }

private:
    static std::vector<ActionPtr> vectorOf(ActionPtr action) {
        std::vector<ActionPtr> parts;
        parts.push_back(std::move(action));
        return parts;
    }
    int m_times;
    int m_count = 0;
};

}  // namespace

ActionPtr sequence(std::vector<ActionPtr> actions) { return std::make_unique<Sequence>(std::move(actions)); }
ActionPtr spawn(std::vector<ActionPtr> actions) { return std::make_unique<Spawn>(std::move(actions)); }
ActionPtr repeat(ActionPtr action, int times) {
    // Negative counts become 0, because below zero Repeat runs for ever.
    return std::make_unique<Repeat>(std::move(action), std::max(times, 0));
}
ActionPtr repeatForever(ActionPtr action) { return std::make_unique<Repeat>(std::move(action), -1); }

}  // namespace engine
