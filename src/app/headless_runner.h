#pragma once
// The headless mode: no window, a fixed 60 frames per second of virtual
// time run as fast as the CPU allows, a virtual wall clock, and a script of
// commands (see README) read and checked before the first frame.

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>

namespace app {

struct HeadlessOptions {
    std::string dataDirectory;   // where the save files live
    std::string assetDirectory;  // empty = beside the executable
    long long clockStart = 0;    // the wall-clock second at launch
};

// Exit codes of a run.
inline constexpr int kRunOk = 0;
inline constexpr int kRunFailed = 1;     // an expect failed or a command could not be done
inline constexpr int kRunBadScript = 2;  // the script did not parse; nothing ran

// Runs a script; JSON lines go to `out`, messages to `err`. Its include
// lines name files in includeDir. afterEachFrame, if set, runs after every
// frame (tests look at each frame with it).
int runHeadless(const HeadlessOptions& options, std::istream& script, std::ostream& out, std::ostream& err,
                const std::filesystem::path& includeDir = ".",
                const std::function<void()>& afterEachFrame = {});

// The same from a file; a directory or a file that cannot be read is a bad script.
int runHeadlessFile(const HeadlessOptions& options, const std::string& path, std::ostream& out,
                    std::ostream& err);

}  // namespace app
