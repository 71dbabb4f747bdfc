/*
 * Tests the include rules on the real source tree and on small trees written to a temporary
 * folder. The real tree must give no message. A small sound tree must give none either; each case
 * then adds a few files to it and must give exactly one message with the expected beginning.
 * Because the rules read from disk, the small trees become real files first.
 */
#include "include_rules.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "state/test_temp_dir.h"

namespace {

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST(IncludeRules, TheTreeKeepsThem) {
    const std::vector<std::string> breaks = includeRuleBreaks(ZUMPEL_SOURCE_DIR);
    EXPECT_TRUE(breaks.empty()) << joined(breaks);
}

// A small tree: path -> the headers it includes.
using Tree = std::map<std::string, std::vector<std::string>>;

// The messages are complete before dir goes out of scope at the return, so nothing returned
// depends on the temporary files.
std::vector<std::string> breaksOf(const Tree& tree) {
    TestTempDir dir;
    for (const auto& [path, includes] : tree) {
        // Joined as plain text, so dir.path() has to end in a separator.
        const std::filesystem::path file = dir.path() + path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file);
        for (const std::string& include : includes) out << "#include \"" << include << "\"\n";
        // An angle-bracket include in each file, which the reader has to pass over.
        out << "#include <vector>\n";
    }
    return includeRuleBreaks(dir.path());
}

// Beside every case: a layer on its rules, a host on the state, the engine.
const Tree kSoundTree = {
    {"src/state/globals.h", {}},
    {"src/a/rules/a_rules.h", {"state/globals.h"}},
    {"src/a/a_layer.cpp", {"a/rules/a_rules.h", "engine/node.h", "ui/kit.h"}},
    {"src/ui/kit.h", {"engine/node.h"}},
    {"host/host.cpp", {"state/globals.h", "engine/node.h"}},
    {"engine/node.h", {}},
    // A test may reach back: the state's save test drives a subsystem's rules.
    {"src/state/save_test.cpp", {"a/rules/a_rules.h"}},
};

TEST(IncludeRules, EachBrokenArrowIsNamed) {
    // Checked first, so that a message in a case below can only come from the files the case adds.
    ASSERT_TRUE(breaksOf(kSoundTree).empty()) << joined(breaksOf(kSoundTree));
    const struct {
        const char* what;
        Tree added;
        std::string message;
    } cases[] = {
        {"two rules folders include each other",
         {{"src/b/rules/b_rules.h", {"a/rules/a_rules.h"}},
          {"src/a/rules/a_rules.cpp", {"b/rules/b_rules.h"}}},
         "folders include each other (src/a/rules, src/b/rules):\n"
         "    src/a/rules/a_rules.cpp:1 includes \"b/rules/b_rules.h\"\n"
         "    src/b/rules/b_rules.h:1 includes \"a/rules/a_rules.h\""},
        {"a loop round three folders",
         {{"src/b/b.h", {"c/c.h"}}, {"src/c/c.h", {"d/d.h"}}, {"src/d/d.h", {"b/b.h"}}},
         "folders include each other (src/b, src/c, src/d):"},
        {"a rules file on the engine",
         {{"src/b/rules/b.cpp", {"engine/node.h"}}},
         "src/b/rules/b.cpp:1 includes \"engine/node.h\": a rules or state file includes only rules and "
         "state"},
        {"the state on the UI kit",
         {{"src/state/s.cpp", {"state/globals.h", "ui/kit.h"}}},
         "src/state/s.cpp:2 includes \"ui/kit.h\": a rules or state file includes only rules and state"},
        {"a rules test on a screen",
         {{"src/a/rules/a_test.cpp", {"a/a_layer.cpp"}}},
         "src/a/rules/a_test.cpp:1 includes \"a/a_layer.cpp\": a rules or state file includes only rules and "
         "state"},
        {"a host on a screen",
         {{"src/screens/main_layer.h", {"engine/node.h"}}, {"host/callbacks.cpp", {"screens/main_layer.h"}}},
         "host/callbacks.cpp:1 includes \"screens/main_layer.h\": a host includes no screen and no UI kit"},
    };
    for (const auto& c : cases) {
        Tree tree = kSoundTree;
        // Insert leaves existing paths as they are, so a case must add new paths; it cannot
        // replace a file of the sound tree.
        tree.insert(c.added.begin(), c.added.end());
        const std::vector<std::string> breaks = breaksOf(tree);
        ASSERT_EQ(breaks.size(), 1u) << c.what << "\n" << joined(breaks);
        // Only the beginning is compared, so the three-folder case can leave out the includes
        // listed after its first line.
        EXPECT_EQ(breaks[0].substr(0, c.message.size()), c.message) << c.what;
    }
}

}  // namespace
