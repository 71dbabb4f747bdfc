#include "ui/segment_gauge.h"

#include <algorithm>

void SegmentGauge::show(int count) {
    count = std::clamp(count, 0, size());
    // At most one of these loops runs: going from 4 to 1 hides segments 1 to 3.
    for (int i = count; i < m_shown; ++i) m_segments[i]->setVisible(false);
    for (int i = m_shown; i < count; ++i) m_segments[i]->setVisible(true);
    m_shown = count;
}
