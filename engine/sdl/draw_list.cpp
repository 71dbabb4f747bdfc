#include "engine/sdl/draw_list.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine::sdl {

namespace {

// Past this many differing commands a frame is drawn whole: the search for
// what the frames share costs more than it could save.
constexpr int kMaxEdits = 400;
// Neighbouring areas are drawn as one when that adds no more than this many
// pixels; at most kMaxAreas are drawn apart.
constexpr long kMergeSlack = 32 * 32;
constexpr std::size_t kMaxAreas = 8;
// More changed commands than this are taken as one area around them all,
// which keeps joining them cheap.
constexpr std::size_t kMaxJoined = 64;
// Drawing most of the canvas in parts costs more than drawing it once.
constexpr double kWholeShare = 0.6;

long pixels(const SDL_Rect& r) { return static_cast<long>(r.w) * r.h; }

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect u{};
    SDL_UnionRect(&a, &b, &u);
    return u;
}

bool holds(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// Marks the commands of a and b that belong to one longest sequence both
// share (Myers' difference search); false if they differ in more than
// kMaxEdits commands.
bool markShared(const DrawCommand* a, int n, const DrawCommand* b, int m, std::vector<bool>& sharedA,
                std::vector<bool>& sharedB) {
    const int most = std::min(n + m, kMaxEdits);
    const int offset = most + 1;
    std::vector<int> v(static_cast<std::size_t>(2 * most + 3), 0);
    std::vector<std::vector<int>> trace;
    int found = -1;
    for (int d = 0; d <= most && found < 0; ++d) {
        trace.push_back(v);
        for (int k = -d; k <= d; k += 2) {
            const bool down = k == -d || (k != d && v[offset + k - 1] < v[offset + k + 1]);
            int x = down ? v[offset + k + 1] : v[offset + k - 1] + 1;
            int y = x - k;
            while (x < n && y < m && a[x] == b[y]) ++x, ++y;
            v[offset + k] = x;
            if (x >= n && y >= m) {
                found = d;
                break;
            }
        }
    }
    if (found < 0) return false;
    int x = n;
    int y = m;
    for (int d = found; d >= 0; --d) {
        const std::vector<int>& before = trace[static_cast<std::size_t>(d)];
        const int k = x - y;
        int startX = 0;
        int startY = 0;
        if (d > 0) {
            const bool down = k == -d || (k != d && before[offset + k - 1] < before[offset + k + 1]);
            const int previousK = down ? k + 1 : k - 1;
            const int previousX = before[offset + previousK];
            const int previousY = previousX - previousK;
            // The edit ends where the shared run before (x, y) starts.
            startX = down ? previousX : previousX + 1;
            startY = down ? previousY + 1 : previousY;
            while (x > startX && y > startY) sharedA[--x] = true, sharedB[--y] = true;
            x = previousX;
            y = previousY;
        } else {
            while (x > 0 && y > 0) sharedA[--x] = true, sharedB[--y] = true;
        }
    }
    return true;
}

// Joins areas that overlap or nearly touch, then the cheapest pairs until
// few enough remain.
void merge(std::vector<SDL_Rect>& areas) {
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < areas.size() && !joined; ++i) {
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                const SDL_Rect u = unite(areas[i], areas[j]);
                if (SDL_HasIntersection(&areas[i], &areas[j]) ||
                    pixels(u) <= pixels(areas[i]) + pixels(areas[j]) + kMergeSlack) {
                    areas[i] = u;
                    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                    break;
                }
            }
        }
    }
    while (areas.size() > kMaxAreas) {
        std::size_t bestI = 0;
        std::size_t bestJ = 1;
        long bestCost = -1;
        for (std::size_t i = 0; i < areas.size(); ++i) {
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                const long cost = pixels(unite(areas[i], areas[j])) - pixels(areas[i]) - pixels(areas[j]);
                if (bestCost < 0 || cost < bestCost) bestCost = cost, bestI = i, bestJ = j;
            }
        }
        areas[bestI] = unite(areas[bestI], areas[bestJ]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(bestJ));
    }
}

// Grows each area over the commands that must be drawn whole; true if one grew.
bool holdWholeCommands(std::vector<SDL_Rect>& areas, const DrawList& after, const SDL_Rect& canvas) {
    bool grew = false;
    for (SDL_Rect& area : areas) {
        for (bool again = true; again;) {
            again = false;
            for (const DrawCommand& command : after) {
                if (command.cutsExactly) continue;
                const SDL_Rect whole = command.area();
                SDL_Rect reach{};
                if (!SDL_IntersectRect(&whole, &canvas, &reach) || !SDL_HasIntersection(&reach, &area) ||
                    holds(area, reach))
                    continue;
                area = unite(area, reach);
                again = grew = true;
            }
        }
    }
    return grew;
}

}  // namespace

SDL_Rect DrawCommand::area() const {
    // Wider by the fractions SDL's truncation may keep, and never empty, as a
    // fill of less than a pixel still sets one.
    const int left = static_cast<int>(std::floor(target.x));
    const int top = static_cast<int>(std::floor(target.y));
    const int right = std::max(left + 1, static_cast<int>(std::ceil(target.x + target.w)));
    const int bottom = std::max(top + 1, static_cast<int>(std::ceil(target.y + target.h)));
    return SDL_Rect{left, top, right - left, bottom - top};
}

bool operator==(const DrawCommand& a, const DrawCommand& b) {
    return a.texture == b.texture && a.textureSerial == b.textureSerial && a.source.x == b.source.x &&
           a.source.y == b.source.y && a.source.w == b.source.w && a.source.h == b.source.h &&
           a.target.x == b.target.x && a.target.y == b.target.y && a.target.w == b.target.w &&
           a.target.h == b.target.h && a.color == b.color && a.flipX == b.flipX;
}

std::vector<SDL_Rect> changedAreas(const DrawList& before, const DrawList& after, SDL_Rect canvas) {
    // The commands both frames start and end with are shared as they stand.
    std::size_t prefix = 0;
    while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix]) ++prefix;
    std::size_t suffix = 0;
    while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    const int n = static_cast<int>(before.size() - prefix - suffix);
    const int m = static_cast<int>(after.size() - prefix - suffix);
    std::vector<bool> sharedBefore(static_cast<std::size_t>(n), false);
    std::vector<bool> sharedAfter(static_cast<std::size_t>(m), false);
    if (!markShared(before.data() + prefix, n, after.data() + prefix, m, sharedBefore, sharedAfter))
        return {canvas};

    std::vector<SDL_Rect> areas;
    const auto add = [&](const DrawCommand& command) {
        const SDL_Rect whole = command.area();
        SDL_Rect onCanvas{};
        if (SDL_IntersectRect(&whole, &canvas, &onCanvas)) areas.push_back(onCanvas);
    };
    for (int i = 0; i < n; ++i) {
        if (!sharedBefore[static_cast<std::size_t>(i)]) add(before[prefix + static_cast<std::size_t>(i)]);
    }
    for (int i = 0; i < m; ++i) {
        if (!sharedAfter[static_cast<std::size_t>(i)]) add(after[prefix + static_cast<std::size_t>(i)]);
    }
    if (areas.empty()) return {};
    if (areas.size() > kMaxJoined) {
        SDL_Rect around = areas.front();
        for (const SDL_Rect& area : areas) around = unite(around, area);
        areas.assign(1, around);
    }
    do merge(areas);
    while (holdWholeCommands(areas, after, canvas));

    long drawn = 0;
    for (const SDL_Rect& area : areas) drawn += pixels(area);
    if (static_cast<double>(drawn) > kWholeShare * static_cast<double>(pixels(canvas))) return {canvas};
    return areas;
}

}  // namespace engine::sdl
