/* Preloaded into the game by window_bench.sh: counts the frames the window
 * shows (SDL_RenderPresent calls, and SDL_UpdateWindowSurfaceRects calls of
 * frames drawn in parts) and writes "COUNT FIRST_NS" to
 * $PRESENT_LOG, FIRST_NS being the wall-clock time of the first frame shown
 * (for the launch time), at once for the first frame and then at most every
 * quarter second, so the game itself carries no counter. */
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static long presents;
static long long firstShown;
static double lastWrite;

static void writeCount(void) {
    const char* path = getenv("PRESENT_LOG");
    FILE* f = path ? fopen(path, "w") : NULL;
    if (f) {
        fprintf(f, "%ld %lld\n", presents, firstShown);
        fclose(f);
    }
}

static void countFrame(void) {
    ++presents;
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    const double now = (double)t.tv_sec + (double)t.tv_nsec / 1e9;
    if (presents == 1) {
        struct timespec wall;
        clock_gettime(CLOCK_REALTIME, &wall);
        firstShown = (long long)wall.tv_sec * 1000000000LL + wall.tv_nsec;
    }
    if (presents == 1 || now - lastWrite > 0.25) {
        lastWrite = now;
        writeCount();
    }
}

void SDL_RenderPresent(void* renderer) {
    static void (*real)(void*) = NULL;
    if (!real) real = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    real(renderer);
    countFrame();
}

int SDL_UpdateWindowSurfaceRects(void* window, const void* rects, int count) {
    static int (*real)(void*, const void*, int) = NULL;
    if (!real) real = (int (*)(void*, const void*, int))dlsym(RTLD_NEXT, "SDL_UpdateWindowSurfaceRects");
    const int result = real(window, rects, count);
    countFrame();
    return result;
}
