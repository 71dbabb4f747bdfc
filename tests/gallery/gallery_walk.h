#pragma once
// A walk through the game for the gallery, built up line by line. Where a
// state comes after a time that depends on play (a banner in place, the end
// of a cascade, the result), the walk is run to find the first moment that
// shows it and then continues from there: every run starts from the same
// fixture and random seed, so it replays the same game.

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "gallery_run.h"

namespace gallery {

using DumpTest = std::function<bool(const nlohmann::json& nodes)>;

// A state to advance to: the first moment at which `test` holds, looked for
// for at most `seconds` after the stop before; `shot` names its picture
// (none when empty).
struct Stop {
    DumpTest test;
    std::string shot;
    double seconds = 5;
};

class GalleryWalk {
public:
    // Starts from a script below tests/gallery/ (its fixture line included).
    explicit GalleryWalk(const std::string& scriptName);

    void add(const std::string& line) { m_lines.push_back(line); }
    // A `dump nodes` and the shot that goes with it.
    void shot(const std::string& name);
    // Advances through the stops in turn, looking every `stepFrames` frames,
    // with one run of the walk for all of them; false, with the walk left as
    // it was, if one is not reached.
    bool advanceThrough(const std::vector<Stop>& stops, int stepFrames = 6);

    // The walk so far, on a fresh copy of the fixture.
    GalleryRun run() const;
    const std::vector<std::string>& lines() const { return m_lines; }
    const std::string& problems() const { return m_problems; }

private:
    std::vector<std::string> m_lines;
    std::string m_problems;
};

// A sprite of this image is shown (at this x, when x is given).
bool showsSprite(const nlohmann::json& nodes, const std::string& image, double x = -1);

}  // namespace gallery
