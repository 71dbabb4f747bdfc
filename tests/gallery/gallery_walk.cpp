/*
 * Keeps a growing script and finds out, by running it, how long to wait for states whose time is
 * not known beforehand. advanceThrough runs a copy with many short steps and dumps, then adds to
 * the real script only the frames up to each match. The result holds because every run writes the
 * fixture anew and replays the same game.
 */
#include "gallery_walk.h"

#include <cmath>

#include "state/test_temp_dir.h"

namespace gallery {

namespace {

constexpr int kFramesPerSecond = 60;

}  // namespace

GalleryWalk::GalleryWalk(const std::string& scriptName) : m_lines(readGalleryScript(scriptName)) {}

void GalleryWalk::shot(const std::string& name) {
    add("dump nodes");
    add("shot " + name);
}

GalleryRun GalleryWalk::run() const {
    TestTempDir data;
    if (!writeFixture(m_lines, data.path())) {
        GalleryRun failed;
        // exitCode stays at -1, so a caller that expects 0 fails with this message.
        failed.errors = "could not write the fixture";
        return failed;
    }
    return runGallery(m_lines, data.path());
}

bool GalleryWalk::advanceThrough(const std::vector<Stop>& stops, int stepFrames) {
    // One run long enough for every stop to come at the end of its window.
    std::vector<int> windows;
    GalleryWalk trial = *this;
    for (const Stop& stop : stops) {
        windows.push_back(static_cast<int>(std::ceil(stop.seconds * kFramesPerSecond / stepFrames)));
        for (int i = 0; i < windows.back(); ++i) {
            trial.add("frames " + std::to_string(stepFrames));
            trial.add("dump nodes");
        }
    }
    const GalleryRun run = trial.run();
    std::vector<const nlohmann::json*> dumps;
    for (const nlohmann::json& line : run.json) {
        if (line.contains("sprites")) dumps.push_back(&line);
    }
    // Drops the dumps that the walk's own lines print, so index 0 is the first look of the search;
    // min covers a run that stopped early.
    dumps.erase(dumps.begin(), dumps.begin() + std::min<std::size_t>(dumps.size(), nodeDumpLines(m_lines)));

    std::vector<std::string> lines;
    std::size_t next = 0;  // the first dump after the last stop found
    for (std::size_t s = 0; s < stops.size(); ++s) {
        std::size_t found = next;
        const std::size_t end = std::min(dumps.size(), next + windows[s]);
        while (found < end && !stops[s].test(*dumps[found])) ++found;
        if (found == end) {
            m_problems += "stop " + std::to_string(s + 1) + " of " + std::to_string(stops.size()) +
                          " not reached after script line " + std::to_string(m_lines.size()) + ". " +
                          run.errors + "\n";
            return false;
        }
        // One line stands for all the steps up to the match: with steps of 6, next 0 and found 9
        // it is "frames 60".
        lines.push_back("frames " + std::to_string(stepFrames * static_cast<int>(found + 1 - next)));
        if (!stops[s].shot.empty()) {
            lines.push_back("dump nodes");
            lines.push_back("shot " + stops[s].shot);
        }
        next = found + 1;
    }
    m_lines.insert(m_lines.end(), lines.begin(), lines.end());
    return true;
}

bool showsSprite(const nlohmann::json& nodes, const std::string& image, double x) {
    for (const nlohmann::json& sprite : nodes["sprites"]) {
        if (sprite["image"] == image && (x < 0 || std::abs(sprite["x"].get<double>() - x) < 0.5)) return true;
    }
    return false;
}

}  // namespace gallery
