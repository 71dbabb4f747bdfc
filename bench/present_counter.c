/* Preloaded into the game by window_bench.sh: counts the frames the window
 * shows (SDL_RenderPresent calls) and writes the count to $PRESENT_LOG, at
 * most every quarter second, so the game itself carries no counter. */
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static long presents;
static double lastWrite;

static void writeCount(void) {
    const char* path = getenv("PRESENT_LOG");
    FILE* f = path ? fopen(path, "w") : NULL;
    if (f) {
        fprintf(f, "%ld\n", presents);
        fclose(f);
    }
}

void SDL_RenderPresent(void* renderer) {
    static void (*real)(void*) = NULL;
    if (!real) real = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    ++presents;
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    const double now = (double)t.tv_sec + (double)t.tv_nsec / 1e9;
    if (now - lastWrite > 0.25) {
        lastWrite = now;
        writeCount();
    }
    real(renderer);
}
