/*
 * Reads the time from a replaceable function, or from the system clock while none is set.
 */
#include "state/wall_clock.h"

#include <ctime>
#include <utility>

namespace {

std::function<int()>& source() {
    // Built on first call, so static initializers elsewhere may use it.
    static std::function<int()> s_source;
    return s_source;
}

}  // namespace

int wallClockNow() {
    if (source()) return source()();
    return static_cast<int>(std::time(nullptr));
}

void setWallClockSource(std::function<int()> newSource) { source() = std::move(newSource); }
