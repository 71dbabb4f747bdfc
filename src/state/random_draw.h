#pragma once
// Every random draw of the game goes through here, on the system generator.
// The game never seeds it; tests may call srand48 first.

// lrand48() % n, for n > 0.
int drawRandom(int n);
