#pragma once
// The wall clock the rules read (whole seconds since the epoch). One seam, so
// the driver and tests can run the game on a virtual clock.

#include <functional>

int wallClockNow();

// An empty function restores the system clock.
void setWallClockSource(std::function<int()> source);
