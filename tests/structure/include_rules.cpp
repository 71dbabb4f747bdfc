/*
 * Reads the quoted includes of the source folders from disk and reports those that break the
 * layering. One pass collects and sorts every include that resolves to a file in the tree. Two
 * checks then share that list: the first judges each include alone by the sides of its two files,
 * the second reduces the list to arrows between folders and looks for loops. Both append to the
 * same messages, so broken sides come before loops.
 */
#include "include_rules.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <tuple>

namespace fs = std::filesystem;

namespace {

// Folders whose sources are read; includes are resolved as the build's
// include paths do: src/ first, then the root.
const char* const kScannedFolders[] = {"src", "host", "engine"};

// The side a file is on decides what it may include. kDrawing takes whatever in src/ is neither
// rules, state nor app, so a new folder there is closed to hosts until sideOf says otherwise.
enum class Side { kRules, kEngine, kHost, kDriver, kDrawing };

// Compares whole path parts: "rules" is found in a/rules/x.h but not in a/rules_old/x.h.
bool hasPart(const fs::path& path, const std::string& part) {
    return std::any_of(path.begin(), path.end(), [&](const fs::path& p) { return p == part; });
}

Side sideOf(const fs::path& relative) {
    const std::string top = relative.begin()->string();
    if (top == "engine") return Side::kEngine;
    if (top == "host") return Side::kHost;
    const fs::path inSrc = relative.lexically_relative("src");
    const std::string subsystem = inSrc.begin()->string();
    // Only the folders are searched, not the file name. This comes before the app test, so a rules
    // folder inside app counts as rules: src/a/rules/a_rules.h is kRules, src/a/a_layer.cpp is
    // kDrawing.
    if (subsystem == "state" || hasPart(inSrc.parent_path(), "rules")) return Side::kRules;
    if (subsystem == "app") return Side::kDriver;
    return Side::kDrawing;
}

bool isTest(const fs::path& relative) {
    const std::string name = relative.filename().string();
    // "_test.cpp" is nine characters long; asking for more also keeps the subtraction from
    // wrapping round on short names.
    return name.size() > 9 && name.compare(name.size() - 9, 9, "_test.cpp") == 0;
}

struct Include {
    fs::path from;  // relative to the root
    int line;
    // The text between the quotes, kept for the messages; the resolved file is in to.
    std::string written;
    fs::path to;
};

std::vector<Include> readIncludes(const fs::path& root) {
    // Tied to the start of the line, so an include behind // is not matched, and neither is one in
    // angle brackets.
    static const std::regex kInclude(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<Include> includes;
    for (const char* folder : kScannedFolders) {
        // The iterator below throws on a folder that does not exist.
        if (!fs::is_directory(root / folder)) continue;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder)) {
            const fs::path ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            const fs::path from = entry.path().lexically_relative(root);
            std::ifstream in(entry.path());
            std::string text;
            for (int line = 1; std::getline(in, text); ++line) {
                std::smatch match;
                if (!std::regex_search(text, match, kInclude)) continue;
                const std::string written = match[1];
                // The first base that has the file wins: the including file's own folder, then
                // src/, then the root. An include found in none of them is left out of the list.
                for (const fs::path& base : {entry.path().parent_path(), root / "src", root}) {
                    if (fs::is_regular_file(base / written)) {
                        includes.push_back({from, line, written, fs::relative(base / written, root)});
                        break;
                    }
                }
            }
        }
    }
    // Directories are walked in no fixed order, so sorting keeps the messages the same from run to
    // run and puts the earliest include of each arrow first.
    std::sort(includes.begin(), includes.end(), [](const Include& a, const Include& b) {
        return std::tie(a.from, a.line) < std::tie(b.from, b.line);
    });
    return includes;
}

std::string where(const Include& include) {
    return include.from.string() + ":" + std::to_string(include.line) + " includes \"" + include.written +
           "\"";
}

// Test files are judged here like any other. Hosts may include the engine, rules, state and app;
// rules and state may include only their own side.
void checkSides(const std::vector<Include>& includes, std::vector<std::string>& breaks) {
    for (const Include& include : includes) {
        const Side from = sideOf(include.from);
        const Side to = sideOf(include.to);
        if (from == Side::kRules && to != Side::kRules) {
            breaks.push_back(where(include) + ": a rules or state file includes only rules and state");
        } else if (from == Side::kHost && to == Side::kDrawing) {
            breaks.push_back(where(include) + ": a host includes no screen and no UI kit");
        }
    }
}

// Strongly connected folders (Tarjan): every group of two or more folders
// that reach each other.
std::vector<std::set<fs::path>> folderLoops(const std::map<fs::path, std::set<fs::path>>& arrows) {
    // index numbers folders as they are first visited; low is the smallest number a folder is
    // known to reach among those on the stack. For b -> c -> d -> b the numbers are 0, 1, 2; d
    // sees b and gets low 0, which passes back to c and b.
    std::map<fs::path, int> index;
    std::map<fs::path, int> low;
    std::vector<fs::path> stack;
    std::set<fs::path> onStack;
    std::vector<std::set<fs::path>> loops;
    int next = 0;
    // A std::function, because the lambda has to call itself by name.
    std::function<void(const fs::path&)> visit = [&](const fs::path& folder) {
        index[folder] = low[folder] = next++;
        stack.push_back(folder);
        onStack.insert(folder);
        const auto out = arrows.find(folder);
        if (out != arrows.end()) {
            for (const fs::path& to : out->second) {
                if (!index.count(to)) {
                    visit(to);
                    low[folder] = std::min(low[folder], low[to]);
                } else if (onStack.count(to)) {
                    // Only folders still on the stack count. One already taken off belongs to a
                    // finished group, and its number would wrongly join this folder to it.
                    low[folder] = std::min(low[folder], index[to]);
                }
            }
        }
        // A folder that reaches an earlier one stays on the stack, to be taken off with that one's
        // group.
        if (low[folder] != index[folder]) return;
        std::set<fs::path> group;
        fs::path member;
        // Everything above the folder on the stack is in its group; in the example d, c and b come
        // off together.
        do {
            member = stack.back();
            stack.pop_back();
            onStack.erase(member);
            group.insert(member);
        } while (member != folder);
        // A folder alone is no loop.
        if (group.size() > 1) loops.push_back(group);
    };
    for (const auto& [folder, unused] : arrows) {
        if (!index.count(folder)) visit(folder);
    }
    return loops;
}

void checkLoops(const std::vector<Include>& includes, std::vector<std::string>& breaks) {
    std::map<fs::path, std::set<fs::path>> arrows;
    for (const Include& include : includes) {
        const fs::path from = include.from.parent_path();
        const fs::path to = include.to.parent_path();
        // Includes within one folder make no arrow, and test files are left out, so a save test
        // may reach back without closing a loop.
        if (!isTest(include.from) && from != to) arrows[from].insert(to);
    }
    for (const std::set<fs::path>& loop : folderLoops(arrows)) {
        std::string names;
        for (const fs::path& folder : loop) names += (names.empty() ? "" : ", ") + folder.string();
        std::string message = "folders include each other (" + names + "):";
        // One include for each arrow inside the loop, so the message shows where to cut.
        std::set<std::pair<fs::path, fs::path>> shown;
        for (const Include& include : includes) {
            const fs::path from = include.from.parent_path();
            const fs::path to = include.to.parent_path();
            // The same filter as for the arrows, narrowed to this loop, so each line shown is part
            // of what closes it.
            if (isTest(include.from) || from == to || !loop.count(from) || !loop.count(to)) continue;
            // The insert succeeds only the first time a pair of folders comes up, which, the list
            // being sorted, is its earliest include.
            if (shown.insert({from, to}).second) message += "\n    " + where(include);
        }
        breaks.push_back(message);
    }
}

}  // namespace

std::vector<std::string> includeRuleBreaks(const fs::path& root) {
    const std::vector<Include> includes = readIncludes(root);
    std::vector<std::string> breaks;
    checkSides(includes, breaks);
    checkLoops(includes, breaks);
    return breaks;
}
