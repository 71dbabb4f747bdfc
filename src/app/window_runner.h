#pragma once

#include "app/options.h"

namespace app {

// The window mode: plays until the game ends itself or the window closes.
// Returns the process exit code.
int runWindow(const Options& options);

}  // namespace app
