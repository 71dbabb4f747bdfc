/*
 * Turns float seconds into whole ticks by trying exact candidates first, a fraction 1/n and then
 * whole microseconds, before plain rounding.
 */
#include "engine/ticks.h"

#include <cmath>

namespace engine {

namespace {

// A float carries 24 bits: values within this relative distance of a
// candidate are that candidate.
constexpr double kFloatTolerance = 1.2e-7;
constexpr double kMicrosecondsPerSecond = 1e6;
constexpr Ticks kTicksPerMicrosecond = kTicksPerSecond / 1'000'000;

bool near(double value, double candidate) {
    return std::fabs(value - candidate) <= std::fabs(candidate) * kFloatTolerance;
}

}  // namespace

Ticks toTicks(float seconds) {
    const double s = seconds;
    if (s <= 0) return 0;
    if (s < 1) {
        const double n = std::round(1 / s);
        const auto whole = static_cast<Ticks>(n);
        // For 1/60 n is 60 and the result 150150000. For 0.3 n is 3, but 0.9 is not near 1, so
        // microseconds decide: 300000 * 9009 = 2702700000.
        if (whole > 0 && kTicksPerSecond % whole == 0 && near(s * n, 1)) return kTicksPerSecond / whole;
    }
    const double micros = std::round(s * kMicrosecondsPerSecond);
    if (near(s * kMicrosecondsPerSecond, micros)) return static_cast<Ticks>(micros) * kTicksPerMicrosecond;
    return std::llround(s * static_cast<double>(kTicksPerSecond));
}

}  // namespace engine
