#include "app/virtual_clock.h"

namespace app {

namespace {

constexpr long long kFramesPerSecond = 60;

}  // namespace

int VirtualClock::now() const {
    const long long second = m_base + (m_held ? 0 : m_frames / kFramesPerSecond);
    return static_cast<int>(second);
}

void VirtualClock::set(long long second) {
    m_base = second;
    m_frames = 0;
}

void VirtualClock::hold() {
    set(now());
    m_held = true;
}

}  // namespace app
