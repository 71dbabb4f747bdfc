#pragma once
// Wall-clock seconds live in signed 32-bit words (the save files' format and
// wallClockNow()). From January 2038 the second no longer fits, so a word
// holds the second modulo 2^32 and intervals are taken modulo 2^32: exact for
// any two moments less than 68 years apart, on either side of 2038.

#include <cstdint>

// Seconds from `earlier` to `later`; negative when `later` comes first.
constexpr int secondsBetween(int earlier, int later) {
    return static_cast<int>(static_cast<std::uint32_t>(later) - static_cast<std::uint32_t>(earlier));
}

// The time word `seconds` after `word`.
constexpr int addSeconds(int word, int seconds) {
    return static_cast<int>(static_cast<std::uint32_t>(word) + static_cast<std::uint32_t>(seconds));
}
