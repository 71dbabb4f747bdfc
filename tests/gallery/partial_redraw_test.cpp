// Drawing only what changed must give the pixels of drawing every frame
// whole. The game runs headless through menus, tutorials and bot games;
// after every frame it is drawn in parts over the frame before, then drawn
// again whole, and the two canvases must be equal.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless_runner.h"
#include "engine/director.h"
#include "engine/sdl/headless_backend.h"
#include "gallery_run.h"

namespace {

// Each walk's HeadlessOptions gets this same start value, so it does not vary from one walk or run
// to the next.
constexpr long long kClockStart = 1767225600;

// The tally of one walk, added to by compareThisFrame on each frame. A frame counts as partial or
// unchanged but not both; the frames in neither count were drawn as one area of full canvas size.
struct FrameComparison {
    int frames = 0;
    int partialFrames = 0;  // frames drawn in parts (not whole, not unchanged)
    // Frames for which the first drawing reported no area at all. They are still compared, so a
    // change that the backend missed shows up as a difference.
    int unchangedFrames = 0;
    int differing = 0;
    // Where the first differing frame went wrong; later ones only raise the count.
    std::string firstDifference;
};

// The first pixel where the two canvases differ, as "x,y", or empty.
std::string firstDifference(SDL_Surface* a, SDL_Surface* b) {
    for (int y = 0; y < a->h; ++y) {
        // Rows are found by pitch, which may be more bytes than the width needs, and only w * 4
        // bytes are compared, so padding never counts as a difference. Both canvases must have
        // four bytes a pixel, and b must be at least as large as a.
        const auto* rowA = static_cast<const Uint8*>(a->pixels) + static_cast<std::ptrdiff_t>(y) * a->pitch;
        const auto* rowB = static_cast<const Uint8*>(b->pixels) + static_cast<std::ptrdiff_t>(y) * b->pitch;
        if (std::memcmp(rowA, rowB, static_cast<std::size_t>(a->w) * 4) == 0) continue;
        for (int x = 0; x < a->w; ++x) {
            if (std::memcmp(rowA + x * 4, rowB + x * 4, 4) != 0)
                return std::to_string(x) + "," + std::to_string(y);
        }
    }
    return {};
}

// Returns void because ASSERT_NE may only stand in a function that does. The order matters: draw
// in parts, keep a copy, invalidate, then draw the same frame whole.
void compareThisFrame(FrameComparison& result) {
    engine::Director& director = engine::Director::shared();
    auto* backend = dynamic_cast<engine::sdl::HeadlessBackend*>(director.backend());
    ASSERT_NE(backend, nullptr);
    backend->setPartialRedraw(true);
    director.drawNow();
    // Read before the second drawNow, so that the areas belong to the drawing in parts and not to
    // the whole redraw.
    const std::vector<SDL_Rect> areas = backend->lastAreas();
    SDL_Surface* live = backend->lastFrame();
    // The duplicate has pixels of its own, so the redraw below cannot change it. The surfaces
    // lastFrame returns are freed here by the caller.
    SDL_Surface* inParts = SDL_DuplicateSurface(live);
    SDL_FreeSurface(live);
    backend->invalidate();
    director.drawNow();
    SDL_Surface* whole = backend->lastFrame();
    ++result.frames;
    // On a 480 x 800 canvas a single 480x800 area counts as whole; a single 100x50 area, or two
    // areas of whatever size, count as parts.
    const bool drewAll = areas.size() == 1 && areas[0].w == whole->w && areas[0].h == whole->h;
    result.unchangedFrames += areas.empty() ? 1 : 0;
    result.partialFrames += !areas.empty() && !drewAll ? 1 : 0;
    const std::string at = firstDifference(inParts, whole);
    if (!at.empty()) {
        if (result.differing == 0) {
            std::ostringstream text;
            text << "frame " << result.frames << " pixel " << at << ", areas";
            for (const SDL_Rect& area : areas)
                text << " " << area.x << "," << area.y << " " << area.w << "x" << area.h;
            result.firstDifference = text.str();
        }
        ++result.differing;
    }
    SDL_FreeSurface(whole);
    SDL_FreeSurface(inParts);
}

// The script's lines without its shots (they write into the gallery).
std::string withoutShots(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        // Searching back from position 0 can match only at the start of the line, so "shot menu"
        // is dropped while a line with "shot " further in stays.
        if (line.rfind("shot ", 0) != 0) text += line + "\n";
    }
    return text;
}

struct Walk {
    const char* name;
    std::vector<std::string> script;
};

std::vector<Walk> walks() {
    const std::vector<std::string> botGame = {"wait 6.5",    "tap 240 400", "wait 0.3",
                                              "tap 240 484", "wait 0.3",    "tap 240 52",
                                              "wait 1",      "bot 10000",   "wait 12"};
    std::vector<std::string> ranking = {"# fixture: m_saveTutorialOk=1 m_saveTutoRankOk=1 m_nHeartNum=5",
                                        "seed 11"};
    // The ranking walk plays the shared taps after its own fixture and seed; the mission walk
    // spells out a longer way through the menus.
    ranking.insert(ranking.end(), botGame.begin(), botGame.end());
    std::vector<std::string> mission = {
        "# fixture: m_saveTutorialOk=1 m_saveTutoRankOk=1 m_nHeartNum=5 m_nBestScore=999999",
        "seed 5",
        "wait 6.5",
        "tap 240 400",
        "wait 0.5",
        "tap 240 398",
        "wait 0.5",
        "tap 240 544",
        "wait 0.5",
        "tap 240 52",
        "wait 1",
        "bot 10000",
        "wait 12"};
    return {{"first launch", gallery::readGalleryScript("first_run.zs")},
            {"menus and shops", gallery::readGalleryScript("menus.zs")},
            {"ranking game by the bot", ranking},
            {"first mission by the bot", mission}};
}

TEST(PartialRedraw, EveryFrameOfTheGameMatchesAWholeRedraw) {
    int changedFrames = 0;
    int partialFrames = 0;
    for (const Walk& walk : walks()) {
        SCOPED_TRACE(walk.name);
        // Each walk has its own data folder, emptied first, so that data left by a run that
        // stopped early cannot change how this one starts.
        const std::string dataDir = ZUMPEL_BINARY_DIR "/partial_redraw_data/" + std::string(walk.name);
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        ASSERT_TRUE(gallery::writeFixture(walk.script, dataDir));

        FrameComparison result;
        const app::HeadlessOptions options{dataDir, ZUMPEL_BINARY_DIR "/assets", kClockStart};
        std::istringstream script(withoutShots(walk.script));
        std::ostringstream out;
        std::ostringstream err;
        // The callback adds to result while runHeadless is running, so the counts are complete
        // only once it has returned.
        EXPECT_EQ(app::runHeadless(options, script, out, err, ZUMPEL_SOURCE_DIR "/tests/gallery",
                                   [&result] { compareThisFrame(result); }),
                  app::kRunOk)
            << err.str();
        EXPECT_EQ(result.differing, 0) << result.firstDifference;
        // Without a frame drawn in parts the comparison would pass and show nothing.
        EXPECT_GT(result.partialFrames, 0);
        // With 100 frames of which 30 are unchanged, 70 count as changed, and the check after the
        // loop then needs at least 36 partial ones, since 35 * 2 is not more than 70.
        changedFrames += result.frames - result.unchangedFrames;
        partialFrames += result.partialFrames;
        std::filesystem::remove_all(dataDir);
    }
    // Most frames that changed were drawn in parts, else the walks prove little.
    EXPECT_GT(partialFrames * 2, changedFrames);
}

}  // namespace
