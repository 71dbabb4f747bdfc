#pragma once
// Command-line options of the zumpel driver.

#include <optional>
#include <string>
#include <vector>

namespace app {

// 2026-01-01 00:00:00 UTC: headless runs start here unless --clock says otherwise.
inline constexpr long long kDefaultClockStart = 1767225600;

struct Options {
    bool help = false;
    bool headless = false;
    std::string scriptPath;      // headless: the script, "-" = standard input
    std::string dataDirectory;   // empty = the per-user data directory (window mode)
    std::string assetDirectory;  // empty = assets/ beside the executable
    std::string recordPath;      // window mode: write what the player did as a script
    std::string language;        // --lang: a shipped language; empty = the locale's
    long long clockStart = kDefaultClockStart;
};

struct OptionsResult {
    std::optional<Options> options;
    std::string error;  // set when options is empty
};

OptionsResult parseOptions(const std::vector<std::string>& args);

// The text of --help; defaultDataDirectory is where window-mode saves go.
std::string usage(const std::string& defaultDataDirectory);

}  // namespace app
