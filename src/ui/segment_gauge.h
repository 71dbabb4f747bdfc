#pragma once
// A gauge drawn as a row of segment sprites of which the first n are shown.
// It remembers n, so showing a new count touches only the segments between
// the old count and the new one: a gauge redrawn every tick at the same
// count costs nothing.

#include <vector>

#include "engine/sprite.h"

class SegmentGauge {
public:
    // Appends a segment; it must be hidden, as a gauge starts empty.
    void add(engine::Sprite* segment) { m_segments.push_back(segment); }
    engine::Sprite* segment(int i) const { return m_segments[i]; }
    int size() const { return static_cast<int>(m_segments.size()); }

    // Shows segments [0, count) and hides the rest; count is clamped to the row.
    void show(int count);
    int shown() const { return m_shown; }

private:
    std::vector<engine::Sprite*> m_segments;
    int m_shown = 0;
};
