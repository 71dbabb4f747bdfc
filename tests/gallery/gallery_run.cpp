/*
 * Runs gallery scripts through the headless driver inside the test process and hands back what the
 * tests inspect. writeFixture has to fill the data directory before runGallery starts the driver
 * on it. runGallery rewrites the shot lines to full paths, feeds the text to app::runHeadless,
 * then parses the printed JSON and matches shots to dumps by counting. exchangeDrag reads the
 * board printed by one run and returns a script line for the next. The catalogue's current
 * language decides the output directory, so it has to be set first.
 */
#include "gallery_run.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/headless_runner.h"
#include "engine/asset_path.h"
#include "engine/sdl/gpu_canvas.h"
#include "play/board/rules/board_geometry.h"
#include "state/catalogue.h"

extern char** environ;

namespace gallery {

namespace {

constexpr long long kClockStart = 1767225600;  // 2026-01-01, the driver's default
constexpr long kRandomSeed = 20260101;
constexpr float kDragPoints = 20;  // past the board's drag threshold
constexpr int kPlayCellState = 1;

std::string trimmed(const std::string& line) {
    const auto first = line.find_first_not_of(" \t\r");
    // A blank line has to stop here: substr with npos as its start would throw std::out_of_range.
    if (first == std::string::npos) return {};
    const auto last = line.find_last_not_of(" \t\r");
    return line.substr(first, last - first + 1);
}

bool isNodesDump(const std::string& line) { return line == "dump nodes" || line == "dump all"; }

// The marker must start the line, and the first such line wins. "# fixture: A=1 B=2" gives {"A=1",
// "B=2"}; no marker and a marker without words both give an empty list.
std::vector<std::string> fixtureFields(const std::vector<std::string>& script) {
    const std::string marker = "# fixture:";
    for (const std::string& line : script) {
        if (line.rfind(marker, 0) != 0) continue;
        std::vector<std::string> fields;
        std::istringstream words(line.substr(marker.size()));
        for (std::string word; words >> word;) fields.push_back(word);
        return fields;
    }
    return {};
}

int pieceAt(const nlohmann::json& play, int row, int col) {
    if (row < 0 || row >= kBoardRows || col < 0 || col >= kBoardCols) return -1;
    const nlohmann::json& cell = play[cellAt(row, col)];
    const int code = cell[0].get<int>();
    return isPiece(code) && cell[1].get<int>() == kPlayCellState ? code : -1;
}

// Pieces of `code` in a line through (row, col) along (dr, dc), both ways.
int runLength(const std::vector<std::vector<int>>& codes, int row, int col, int dr, int dc) {
    const int code = codes[row][col];
    // Starts at 1 for the cell itself, since both directions begin one step away from it.
    int length = 1;
    for (int sign : {-1, 1}) {
        for (int r = row + sign * dr, c = col + sign * dc;
             r >= 0 && r < kBoardRows && c >= 0 && c < kBoardCols && codes[r][c] == code;
             r += sign * dr, c += sign * dc) {
            ++length;
        }
    }
    return length;
}

// Pieces in the lines of three or more through (row, col).
int lineLength(const std::vector<std::vector<int>>& codes, int row, int col) {
    // Cells without a playable piece all hold -1, so neighbouring ones would otherwise count as a
    // run of equal codes.
    if (codes[row][col] < 0) return 0;
    int pieces = 0;
    for (const auto& [dr, dc] : {std::pair{0, 1}, std::pair{1, 0}}) {
        const int run = runLength(codes, row, col, dr, dc);
        // A piece where two lines cross counts in both: a row of 3 meeting a column of 4 gives 7.
        if (run >= 3) pieces += run;
    }
    return pieces;
}

}  // namespace

int nodeDumpLines(const std::vector<std::string>& script) {
    int count = 0;
    for (const std::string& line : script) count += isNodesDump(trimmed(line));
    return count;
}

RunLanguage galleryLanguage() {
    const std::string& code = catalogueLanguage();
    return {code, code == kBaseLanguage ? "" : ZUMPEL_BINARY_DIR "/assets/" + languageFolder(code),
            engine::assetFullPath};
}

std::string galleryDirectory() {
    const std::string& language = catalogueLanguage();
    const std::optional<std::string> gpu = engine::sdl::GpuCanvas::requestedDriver();
    // Every form ends in a slash because callers append the file name directly.
    const std::string dir = ZUMPEL_BINARY_DIR "/gallery/" + (gpu ? *gpu + "/" : std::string()) +
                            (language == kBaseLanguage ? std::string() : language + "/");
    std::filesystem::create_directories(dir);
    return dir;
}

std::vector<std::string> readGalleryScript(const std::string& name) {
    // A file that cannot be opened gives an empty script, not an error.
    std::ifstream in(ZUMPEL_SOURCE_DIR "/tests/gallery/" + name);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool writeFixture(const std::vector<std::string>& script, const std::string& dataDir) {
    const std::vector<std::string> fields = fixtureFields(script);
    if (fields.empty()) return true;
    std::vector<std::string> args = {ZUMPEL_SAVE_FIXTURE, dataDir};
    args.insert(args.end(), fields.begin(), fields.end());
    std::vector<char*> argv;
    // These pointers reach into the strings of args, so args must not change from here until the
    // spawn; the closing null marks the end of the list.
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    // A child ended by a signal counts as a failure, just like a non-zero exit code.
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

GalleryRun runGallery(const std::vector<std::string>& script, const std::string& dataDir) {
    GalleryRun run;
    const std::string dir = galleryDirectory();
    std::ostringstream text;
    std::string previous;
    int nodeDumps = 0;
    // For each shot, the index of the last node dump before it: dump, shot, dump, shot gives {0,
    // 1}. A shot ahead of every dump gets -1 and keeps null nodes.
    std::vector<int> dumpOfShot;
    for (std::size_t i = 0; i < script.size(); ++i) {
        const std::string line = trimmed(script[i]);
        if (line.rfind("shot ", 0) == 0) {
            const std::string name = trimmed(line.substr(5));
            if (!isNodesDump(previous)) {
                run.errors +=
                    "line " + std::to_string(i + 1) + ": shot " + name + " without a dump nodes before it\n";
            }
            run.shots.push_back({name, dir + name, nullptr});
            dumpOfShot.push_back(nodeDumps - 1);
            text << "shot " << dir << name << "\n";
        } else {
            if (isNodesDump(line)) ++nodeDumps;
            text << script[i] << "\n";
        }
        // Blank lines and comments are passed over, so they may stand between a dump and its shot.
        if (!line.empty() && line[0] != '#') previous = line;
    }

    // The generator's state is shared by the whole process, so it is seeded again for each run;
    // otherwise a replay would depend on the runs before it.
    srand48(kRandomSeed);
    std::istringstream in(text.str());
    std::ostringstream out;
    std::ostringstream err;
    run.exitCode = app::runHeadless({dataDir, ZUMPEL_BINARY_DIR "/assets", kClockStart}, in, out, err);
    run.errors += err.str();

    std::vector<nlohmann::json> dumps;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] != '{') continue;
        run.json.push_back(nlohmann::json::parse(line));
        // Counting works only if each line that isNodesDump accepts prints one object with
        // "sprites", in script order.
        if (run.json.back().contains("sprites")) dumps.push_back(run.json.back());
    }
    for (std::size_t s = 0; s < run.shots.size(); ++s) {
        const int d = dumpOfShot[s];
        if (d >= 0 && d < static_cast<int>(dumps.size())) run.shots[s].nodes = dumps[d];
    }
    return run;
}

std::optional<std::string> exchangeDrag(const nlohmann::json& board) {
    const nlohmann::json& play = board["play"];
    std::vector<std::vector<int>> codes(kBoardRows, std::vector<int>(kBoardCols));
    for (int r = 0; r < kBoardRows; ++r) {
        for (int c = 0; c < kBoardCols; ++c) codes[r][c] = pieceAt(play, r, c);
    }
    // Right and down neighbours, row 0 at the top; the exchange that lines
    // up the most pieces, the first of those in cell order.
    int best = 0;
    std::optional<std::string> drag;
    for (int r = 0; r < kBoardRows; ++r) {
        for (int c = 0; c < kBoardCols; ++c) {
            for (const auto& [dr, dc] : {std::pair{0, 1}, std::pair{1, 0}}) {
                const int r2 = r + dr;
                const int c2 = c + dc;
                // Looking only right and down tries each pair once. The bounds come first because
                // they guard the read of codes[r2][c2].
                if (r2 >= kBoardRows || c2 >= kBoardCols || codes[r][c] < 0 || codes[r2][c2] < 0) continue;
                std::swap(codes[r][c], codes[r2][c2]);
                const int pieces = lineLength(codes, r, c) + lineLength(codes, r2, c2);
                std::swap(codes[r][c], codes[r2][c2]);
                // An exchange that lines up nothing scores 0 and is dropped here too; on a tie the
                // earlier one stays.
                if (pieces <= best) continue;
                best = pieces;
                const int cell = cellAt(r, c);
                const float x = static_cast<float>(cellCentreX(cell));
                const float y = static_cast<float>(cellCentreY(cell));
                std::ostringstream line;
                // y grows upwards while rows count downwards, so the neighbour below (dr = 1) is
                // reached by taking 20 from y.
                line << "drag " << x << " " << y << " " << x + kDragPoints * dc << " "
                     << y - kDragPoints * dr;
                drag = line.str();
            }
        }
    }
    return drag;
}

}  // namespace gallery
