/*
 * Checks the areas changedAreas reports between two hand-built frames, using plain command lists
 * with no window or renderer. Small builders make the commands, and the resulting rectangles are
 * turned into one string, so each expectation pins position, size, count and order together. One
 * table covers single edits between small scenes; the other tests cover clipping at the canvas
 * edge and the joining of many changes.
 */
#include "engine/sdl/draw_list.h"

#include <gtest/gtest.h>

#include <string>

namespace engine::sdl {
namespace {

constexpr SDL_Rect kCanvas{0, 0, 480, 800};

// A copy of texture `id` at (x, y), w x h, unscaled unless told.
DrawCommand copyAt(std::uint64_t id, float x, float y, float w, float h, bool exact = true) {
    DrawCommand command;
    command.textureSerial = id;
    command.source = SDL_Rect{0, 0, static_cast<int>(w), static_cast<int>(h)};
    command.target = SDL_FRect{x, y, w, h};
    command.cutsExactly = exact;
    return command;
}

DrawCommand background() {
    DrawCommand fill;
    fill.target = SDL_FRect{0, 0, 480, 800};
    fill.cutsExactly = true;
    return fill;
}

// Gives "x,y wxh" per area, separated by spaces; no areas give an empty string.
std::string text(const std::vector<SDL_Rect>& areas) {
    std::string out;
    for (const SDL_Rect& a : areas) {
        out += (out.empty() ? "" : " ") + std::to_string(a.x) + "," + std::to_string(a.y) + " " +
               std::to_string(a.w) + "x" + std::to_string(a.h);
    }
    return out;
}

struct Case {
    const char* what;
    DrawList before;
    DrawList after;
    std::string areas;
};

TEST(ChangedAreas, CoverWhatWentAndWhatCame) {
    const DrawList scene = {background(), copyAt(1, 10, 10, 20, 20), copyAt(2, 200, 300, 40, 40),
                            copyAt(3, 400, 700, 30, 30)};
    DrawList moved = scene;
    // The old place spans x 200 to 240 and the new one 204 to 244, so their union is 44 wide.
    moved[2] = copyAt(2, 204, 300, 40, 40);
    DrawList recoloured = scene;
    recoloured[3].color = Color4B{255, 255, 255, 128};
    DrawList added = scene;
    added.insert(added.begin() + 2, copyAt(4, 100, 100, 10, 10));
    DrawList swapped = scene;
    std::swap(swapped[1], swapped[2]);
    DrawList twoApart = scene;
    twoApart[1] = copyAt(1, 10, 12, 20, 20);
    twoApart[3] = copyAt(3, 400, 702, 30, 30);
    // A scaled picture under the moving one is drawn whole, so the area grows over it.
    DrawList overScaled = {background(), copyAt(9, 180, 280, 100, 100, false), copyAt(2, 200, 300, 40, 40)};
    DrawList overScaledMoved = overScaled;
    overScaledMoved[2] = copyAt(2, 204, 300, 40, 40);
    DrawList halfway = scene;
    // Edges round outwards: 10.5 to 30.5 covers 10 to 31, hence 21 pixels.
    halfway[1] = copyAt(1, 10.5f, 10.25f, 20, 20);
    DrawList mostOfIt = scene;
    // 480x600 is 75% of the canvas, above the 60% share at which the whole canvas is returned.
    mostOfIt.push_back(copyAt(5, 0, 0, 480, 600));

    const Case cases[] = {
        {"the same frame", scene, scene, ""},
        {"one picture moved", scene, moved, "200,300 44x40"},
        {"opacity changed", scene, recoloured, "400,700 30x30"},
        {"a picture came", scene, added, "100,100 10x10"},
        {"a picture went", added, scene, "100,100 10x10"},
        // One of the two is drawn again where it stands, now after the other.
        {"two swapped in the order", scene, swapped, "10,10 20x20"},
        {"two apart moved", scene, twoApart, "10,10 20x22 400,700 30x32"},
        {"over a scaled picture", overScaled, overScaledMoved, "180,280 100x100"},
        {"at fractions of a pixel", scene, halfway, "10,10 21x21"},
        {"most of the canvas", scene, mostOfIt, "0,0 480x800"},
        {"a scene from nothing", DrawList{}, scene, "0,0 480x800"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text(changedAreas(c.before, c.after, kCanvas)), c.areas) << c.what;
    }
}

TEST(ChangedAreas, AreasStayOnTheCanvas) {
    // The union runs from x -20 to 22 and y 790 to 830; cut to the canvas, 22x10 remains.
    const DrawList before = {background(), copyAt(1, -20, 790, 40, 40)};
    const DrawList after = {background(), copyAt(1, -18, 790, 40, 40)};
    EXPECT_EQ(text(changedAreas(before, after, kCanvas)), "0,790 22x10");
}

TEST(ChangedAreas, ManyChangesAreDrawnAsOneArea) {
    DrawList before = {background()};
    DrawList after = {background()};
    // 100 small pictures each moved one pixel, in a band of the canvas.
    for (int i = 0; i < 100; ++i) {
        const float x = static_cast<float>((i % 10) * 40);
        const float y = static_cast<float>(200 + (i / 10) * 30);
        before.push_back(copyAt(static_cast<std::uint64_t>(10 + i), x, y, 8, 8));
        after.push_back(copyAt(static_cast<std::uint64_t>(10 + i), x + 1, y, 8, 8));
    }
    const std::vector<SDL_Rect> areas = changedAreas(before, after, kCanvas);
    ASSERT_EQ(areas.size(), 1u);
    // The 200 differing commands stay within the search's 400 edits but exceed the 64 joined
    // singly. Right edge: 360 + 1 + 8 = 369; height: 270 + 8 = 278.
    EXPECT_EQ(text(areas), "0,200 369x278");
}

}  // namespace
}  // namespace engine::sdl
