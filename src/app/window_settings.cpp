/*
 * Turns the window's settings into "key=value" text and back, and works out where that text is
 * kept. Reading fills a fresh struct line by line and drops it at the first line it can't take, so
 * a caller gets the whole file or plain defaults. Writing leaves out values that mean "default".
 * The on/off settings go through one table in both directions, which keeps the names read and
 * written the same.
 */
#include "app/window_settings.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>

#include "state/catalogue.h"

namespace app {

namespace {

namespace fs = std::filesystem;

constexpr int kMaxSide = 16384;
constexpr int kMaxOffset = 65536;

// The text must be a number from start to end. from_chars stops at the first character that does
// not fit, so "480px" ends early and is refused; empty text and values too big for an int come
// back as errors.
std::optional<int> parseInt(const std::string& text, int low, int high) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || stop != end || value < low || value > high) return std::nullopt;
    return value;
}

struct Flag {
    const char* key;
    bool WindowSettings::*member;
};
// Reader and writer both walk this table, so a new on/off setting needs one row here. The row
// order is the order of the lines written.
constexpr Flag kFlags[] = {
    {"muted", &WindowSettings::muted}, {"fullscreen", &WindowSettings::fullscreen},
    {"music", &WindowSettings::music}, {"effects", &WindowSettings::effects},
    {"hint", &WindowSettings::hint},   {"announced", &WindowSettings::announced},
};

// The pointer leads into the given settings and lives no longer than they do. Null only means the
// key is not an on/off one, so readLine goes on to the other keys.
bool* flagOf(WindowSettings& settings, const std::string& key) {
    for (const Flag& flag : kFlags) {
        if (key == flag.key) return &(settings.*flag.member);
    }
    return nullptr;
}

// Reads one "key=value" line into settings; false if it is not understood.
bool readLine(const std::string& line, WindowSettings& settings, std::optional<int>& x,
              std::optional<int>& y) {
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) return false;
    // Nothing is trimmed: "muted = 1" gives the key "muted " with a space, which matches no name.
    const std::string key = line.substr(0, equals);
    const std::string text = line.substr(equals + 1);
    if (bool* flag = flagOf(settings, key)) {
        const std::optional<int> value = parseInt(text, 0, 1);
        if (!value) return false;
        *flag = *value == 1;
        return true;
    }
    if (key == "language") {
        if (!isCatalogueLanguage(text)) return false;
        settings.language = text;
        return true;
    }
    if (key == "width" || key == "height") {
        // Zero is refused because a size of 0 x 0 stands for the window's own default.
        const std::optional<int> side = parseInt(text, 1, kMaxSide);
        if (!side) return false;
        (key == "width" ? settings.place.width : settings.place.height) = *side;
        return true;
    }
    if (key == "x" || key == "y") {
        // The two halves are held outside the settings until the whole file is read, because the
        // position is a single optional point and lines may come in any order.
        std::optional<int>& offset = key == "x" ? x : y;
        offset = parseInt(text, -kMaxOffset, kMaxOffset);
        return offset.has_value();
    }
    return false;
}

}  // namespace

std::string windowSettingsPath() {
    fs::path base;
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    // Relative values are to be ignored.
    if (config != nullptr && fs::path(config).is_absolute()) {
        base = config;
    } else if (home != nullptr && fs::path(home).is_absolute()) {
        base = fs::path(home) / ".config";
    } else {
        return {};
    }
    return (base / "zumpel" / "window.conf").string();
}

WindowSettings readWindowSettings(const std::string& path, std::string& problem) {
    problem.clear();
    std::ifstream in(path);
    if (!in) {
        problem = "no settings in " + path + " yet";
        return {};
    }
    WindowSettings settings;
    std::optional<int> x;
    std::optional<int> y;
    std::string line;
    // Skipped lines count too, so the number in the message matches the one an editor shows.
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        if (!readLine(line, settings, x, y)) {
            problem = path + " line " + std::to_string(number) + " is not understood";
            // Returns new defaults rather than the settings filled so far, so good lines before
            // the bad one have no effect.
            return {};
        }
    }
    if (x.has_value() != y.has_value()) {
        problem = path + " gives only one of x and y";
        return {};
    }
    if (x) settings.place.position = SDL_Point{*x, *y};
    return settings;
}

bool writeWindowSettings(const std::string& path, const WindowSettings& settings, std::string& problem) {
    problem.clear();
    const fs::path target(path);
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    if (error) {
        problem = "cannot make " + target.parent_path().string() + ": " + error.message();
        return false;
    }
    // Written aside and renamed, so a crash leaves the old file or the new one.
    const fs::path temporary = target.string() + ".new";
    {
        // The inner block closes the stream before the rename below.
        std::ofstream out(temporary, std::ios::trunc);
        out << "# zumpel window settings\n";
        for (const Flag& flag : kFlags) out << flag.key << "=" << (settings.*flag.member ? 1 : 0) << "\n";
        if (!settings.language.empty()) out << "language=" << settings.language << "\n";
        // An unset size must stay out of the file: the reader refuses "width=0" and would then
        // drop every other setting as well.
        if (settings.place.width > 0 && settings.place.height > 0) {
            out << "width=" << settings.place.width << "\nheight=" << settings.place.height << "\n";
        }
        if (settings.place.position) {
            out << "x=" << settings.place.position->x << "\ny=" << settings.place.position->y << "\n";
        }
        // Forces buffered text out so that a write error shows in the stream state. A failed open
        // is caught by the same test, since the stream stays failed.
        out.flush();
        if (!out) {
            problem = "cannot write " + temporary.string();
            return false;
        }
    }
    fs::rename(temporary, target, error);
    if (error) {
        problem = "cannot replace " + path + ": " + error.message();
        return false;
    }
    return true;
}

}  // namespace app
