#include "gallery_walk.h"

#include <algorithm>
#include <cmath>

#include "state/test_temp_dir.h"

namespace gallery {

namespace {

constexpr int kFramesPerSecond = 60;
// Fine steps for short searches, at most this many dumps for long ones.
constexpr int kMinStepFrames = 3;
constexpr int kMaxSteps = 400;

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
        failed.errors = "could not write the fixture";
        return failed;
    }
    return runGallery(m_lines, data.path());
}

bool GalleryWalk::advanceUntil(const DumpTest& test, double seconds) {
    const int stepFrames =
        std::max(kMinStepFrames, static_cast<int>(std::ceil(seconds * kFramesPerSecond / kMaxSteps)));
    const int steps = static_cast<int>(std::ceil(seconds * kFramesPerSecond / stepFrames));
    GalleryWalk trial = *this;
    for (int i = 0; i < steps; ++i) {
        trial.add("frames " + std::to_string(stepFrames));
        trial.add("dump nodes");
    }
    const GalleryRun run = trial.run();
    std::vector<nlohmann::json> dumps;
    for (const nlohmann::json& line : run.json) {
        if (line.contains("sprites")) dumps.push_back(line);
    }
    const int before = nodeDumpLines(m_lines);
    for (int i = 0; i < steps && before + i < static_cast<int>(dumps.size()); ++i) {
        if (test(dumps[before + i])) {
            add("frames " + std::to_string(stepFrames * (i + 1)));
            return true;
        }
    }
    m_problems += "never reached the state looked for after line " + std::to_string(m_lines.size()) + ": " +
                  run.errors + "\n";
    return false;
}

bool showsSprite(const nlohmann::json& nodes, const std::string& image, double x) {
    for (const nlohmann::json& sprite : nodes["sprites"]) {
        if (sprite["image"] == image && (x < 0 || std::abs(sprite["x"].get<double>() - x) < 0.5)) return true;
    }
    return false;
}

}  // namespace gallery
