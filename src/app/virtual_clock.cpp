/*
 * Keeps the time as a base second plus a count of frames, which now() joins at 60 frames to the
 * second.
 */
#include "app/virtual_clock.h"

#include <limits>

namespace app {

namespace {

constexpr long long kFramesPerSecond = 60;

long long saturatingAdd(long long a, long long b) {
    long long sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<long long>::max() : std::numeric_limits<long long>::min();
}

}  // namespace

void VirtualClock::advanceFrames(long long frames) { m_frames = saturatingAdd(m_frames, frames); }

void VirtualClock::advanceSeconds(long long seconds) { m_base = saturatingAdd(m_base, seconds); }

int VirtualClock::now() const {
    const long long second = saturatingAdd(m_base, m_held ? 0 : m_frames / kFramesPerSecond);
    return static_cast<int>(second);
}

void VirtualClock::set(long long second) {
    m_base = second;
    m_frames = 0;
}

void VirtualClock::hold() {
    set(now());
    // Must follow set(now()): once held, now() ignores the frames, and the seconds they had added
    // would be lost.
    m_held = true;
}

}  // namespace app
