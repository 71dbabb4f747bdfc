// shot_compare TOLERANCE REFERENCE_DIR OTHER_DIR
// Compares every PNG of REFERENCE_DIR with the one of the same name in
// OTHER_DIR, channel by channel (red, green, blue, alpha), and prints each
// shot's largest difference and how many pixels differ by more than
// TOLERANCE. Fails on a missing or differently sized shot and on any
// difference over TOLERANCE.

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The position is that of the first pixel over the tolerance, in rows from the top. It stays at
// -1, -1 while pixelsOver is zero.
struct Difference {
    int largest = 0;
    long long pixelsOver = 0;
    int firstX = -1;
    int firstY = -1;
};

// Returns null when the file cannot be read or converted; otherwise the caller owns the surface
// and frees it. RGBA32 fixes the byte order in memory as red, green, blue, alpha on every
// platform, which lets compare() index bytes directly.
SDL_Surface* loadRgba(const fs::path& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return rgba;
}

// Both surfaces must come from loadRgba() and have the same size, because the loops take their
// bounds from the first one alone.
Difference compare(const SDL_Surface* a, const SDL_Surface* b, int tolerance) {
    Difference d;
    for (int y = 0; y < a->h; ++y) {
        // Rows are stepped by each surface's own pitch, which may be larger than four bytes times
        // the width.
        const auto* rowA = static_cast<const Uint8*>(a->pixels) + static_cast<std::ptrdiff_t>(y) * a->pitch;
        const auto* rowB = static_cast<const Uint8*>(b->pixels) + static_cast<std::ptrdiff_t>(y) * b->pitch;
        for (int x = 0; x < a->w; ++x) {
            int pixel = 0;
            // A pixel counts by its worst channel, not by a sum: differences of 2, 0, 5 and 1 make
            // 5, which is over a tolerance of 4 but not of 5.
            for (int c = 0; c < 4; ++c) pixel = std::max(pixel, std::abs(rowA[x * 4 + c] - rowB[x * 4 + c]));
            d.largest = std::max(d.largest, pixel);
            // The count is raised only for a pixel over the tolerance, and its old value is zero
            // just once, so the position is stored for the first such pixel.
            if (pixel > tolerance && d.pixelsOver++ == 0) {
                d.firstX = x;
                d.firstY = y;
            }
        }
    }
    return d;
}

}  // namespace

int main(int argc, char** argv) {
    // Stays at -1 when the number of arguments is wrong or the text is not a number, so one test
    // below catches both cases and negative values.
    int tolerance = -1;
    if (argc == 4) std::from_chars(argv[1], argv[1] + std::char_traits<char>::length(argv[1]), tolerance);
    if (tolerance < 0) {
        std::fprintf(stderr, "usage: shot_compare TOLERANCE REFERENCE_DIR OTHER_DIR\n");
        return 2;
    }
    const fs::path reference = argv[2];
    const fs::path other = argv[3];
    std::vector<fs::path> shots;
    std::error_code ec;
    // With the error code, a directory that cannot be opened yields no entries instead of an
    // exception and ends in the message about no PNG.
    for (const fs::directory_entry& entry : fs::directory_iterator(reference, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".png") shots.push_back(entry.path().filename());
    }
    // Directory order is unspecified; sorting keeps the report the same from run to run.
    std::sort(shots.begin(), shots.end());
    if (shots.empty()) {
        std::fprintf(stderr, "shot_compare: no PNG in %s\n", reference.c_str());
        return 1;
    }
    int failed = 0;
    std::printf("%-40s %8s %12s\n", "shot", "largest", "pixels over");
    for (const fs::path& name : shots) {
        SDL_Surface* a = loadRgba(reference / name);
        SDL_Surface* b = loadRgba(other / name);
        if (a == nullptr || b == nullptr || a->w != b->w || a->h != b->h) {
            std::printf("%-40s %s\n", name.c_str(), b == nullptr ? "missing or unreadable" : "of another size");
            ++failed;
        } else {
            const Difference d = compare(a, b, tolerance);
            std::printf("%-40s %8d %12lld", name.c_str(), d.largest, d.pixelsOver);
            if (d.pixelsOver > 0) {
                std::printf("   first at (%d, %d) from the top left", d.firstX, d.firstY);
                ++failed;
            }
            std::printf("\n");
        }
        // SDL_FreeSurface ignores null, so shots that failed to load need no separate path.
        SDL_FreeSurface(a);
        SDL_FreeSurface(b);
    }
    std::printf("%zu shots, %d over the tolerance of %d per channel\n", shots.size(), failed, tolerance);
    return failed == 0 ? 0 : 1;
}
