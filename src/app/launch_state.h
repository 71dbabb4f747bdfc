#pragma once

// Launch steps 3 to 8: fresh globals, then each save file read in order and
// written afresh wherever its read fails.
void launchGameState();
