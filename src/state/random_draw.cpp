/*
 * Draws 0 to n - 1, as lrand48() is never negative.
 */
#include "state/random_draw.h"

#include <cstdlib>

int drawRandom(int n) { return static_cast<int>(lrand48() % n); }
