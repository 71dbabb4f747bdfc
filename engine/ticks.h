#pragma once
// Game time in whole ticks, so that timers and actions keep exact rates
// however many frames a second of game time is cut into. A second holds
// lcm(10^6, 720720) ticks: every microsecond and every 1/n second for
// n = 1..16 (and their products such as 1/60, 1/144, 1/50) is a whole
// number of ticks, and int64 still holds centuries.

#include <cstdint>

namespace engine {

using Ticks = std::int64_t;

inline constexpr Ticks kTicksPerSecond = 9'009'000'000;

// Seconds as a float stand for an exact value: a whole fraction 1/n of a
// second or a whole number of microseconds, whichever the float is within
// one rounding step of; anything else is rounded to the nearest tick.
Ticks toTicks(float seconds);

inline double toSeconds(Ticks ticks) { return static_cast<double>(ticks) / kTicksPerSecond; }

}  // namespace engine
