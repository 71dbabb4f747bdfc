/*
 * Checks that the table of globals, the reset, the save mirrors and the JSON dump agree. The
 * table-wide tests expand ZUMPEL_GLOBALS themselves, so a new entry is covered without editing
 * them; others spell out names and values, so a change to those in the table shows. They work on
 * the real globals, so each test begins by marking or resetting them.
 */
#include "state/globals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/globals_json.h"
#include "state/save_layout.h"

namespace {

// Gives a global a value unlike any start value and, where the type allows,
// unlike every other global's, so a dump entry that reads the wrong global
// shows.
void mark(int& v, int n) { v = 1000 + n; }
// Flags cannot be told apart, but true still differs from their start, which is false throughout
// the table.
void mark(bool& v, int) { v = true; }
// Stays within 100 to 199 so that it fits a byte: n = 250 gives 150.
void mark(unsigned char& v, int n) { v = static_cast<unsigned char>(100 + n % 100); }
void mark(std::string& v, int n) { v = "/data/" + std::to_string(n); }

// The dump's form of one value: flags as 0/1, bytes as numbers.
nlohmann::json dumped(int v) { return v; }
nlohmann::json dumped(bool v) { return v ? 1 : 0; }
nlohmann::json dumped(unsigned char v) { return static_cast<int>(v); }
nlohmann::json dumped(const std::string& v) { return v; }

// The counter also advances for each array element, so swapped int elements show up as well.
void markEveryGlobal() {
    int n = 0;
#define MARK_SCALAR(type, name, start) mark(name, ++n);
#define MARK_ARRAY(type, name, count, start) \
    for (auto& element : (name)) mark(element, ++n);
    ZUMPEL_GLOBALS(MARK_SCALAR, MARK_ARRAY)
#undef MARK_SCALAR
#undef MARK_ARRAY
}

}  // namespace

TEST(Globals, FreshStateHasEveryStartValueOfTheTable) {
    // Without this, a global the reset skipped could pass by still holding its initial zero.
    markEveryGlobal();
    initZumpel();
#define CHECK_SCALAR(type, name, start) EXPECT_EQ(name, start) << #name;
#define CHECK_ARRAY(type, name, count, start) \
    for (int i = 0; i < (count); ++i) EXPECT_EQ((name)[i], start) << #name << "[" << i << "]";
    ZUMPEL_GLOBALS(CHECK_SCALAR, CHECK_ARRAY)
#undef CHECK_SCALAR
#undef CHECK_ARRAY
}

TEST(Globals, StartValuesThatCallersRelyOn) {
    initZumpel();
    EXPECT_EQ(m_nHeartNum, 10);
    EXPECT_EQ(m_Item01Num, 2);
    EXPECT_EQ(m_Item02Num, 2);
    EXPECT_EQ(m_nBackKeyVisible, kBackIdle);
    EXPECT_EQ(m_nGamePlayFlag, phase::kPlay);
    EXPECT_EQ(ex_nPlayTime, 60);
    EXPECT_EQ(ex_cSound, 1);
    EXPECT_EQ(ex_cEffectSnd, 1);
    EXPECT_TRUE(g_strFileName.empty());
}

TEST(Globals, FreshMirrorsAreCopiesOfTheirWorkingValues) {
    initZumpel();
    const std::vector<const SaveFileLayout*> files = {&kHeartFile, &kTimeFile, &kProgressFile, &kTrophyFile,
                                                      &kTrophyNewFile};
    for (const SaveFileLayout* file : files) {
        // Taken anew for each file, so a failure names the file whose refresh changed something.
        const nlohmann::json before = globalsToJson();
        refreshMirrors(*file);
        EXPECT_EQ(globalsToJson(), before) << file->fileName;
    }
}

TEST(Globals, JsonHoldsEveryGlobalOfTheTableByName) {
    markEveryGlobal();
    const nlohmann::json j = globalsToJson();
    // Counts an array as one entry, as the dump does, so the final size comparison finds extra
    // keys.
    std::size_t globals = 0;
#define CHECK_SCALAR(type, name, start)      \
    ++globals;                               \
    ASSERT_TRUE(j.contains(#name)) << #name; \
    EXPECT_EQ(j.at(#name), dumped(name)) << #name;
#define CHECK_ARRAY(type, name, count, start)                                \
    ++globals;                                                               \
    ASSERT_TRUE(j.contains(#name)) << #name;                                 \
    ASSERT_EQ(j.at(#name).size(), static_cast<std::size_t>(count)) << #name; \
    for (int i = 0; i < (count); ++i)                                        \
        EXPECT_EQ(j.at(#name)[i], dumped((name)[i])) << #name << "[" << i << "]";
    ZUMPEL_GLOBALS(CHECK_SCALAR, CHECK_ARRAY)
#undef CHECK_SCALAR
#undef CHECK_ARRAY
    EXPECT_EQ(j.size(), globals) << "the dump holds a key that is no global";
    initZumpel();
}

TEST(Globals, JsonKeepsTheNamesAndFormsThatScriptsRead) {
    initZumpel();
    // Slot 4 is chapter 0, sub-mission 4 (0 * 5 + 4); five modes of five make the 25 below.
    m_nMissionSuccess[4] = true;
    const nlohmann::json j = globalsToJson();
    EXPECT_EQ(j.at("m_nHeartNum"), 10);
    EXPECT_EQ(j.at("m_nMissionSuccess").size(), 25u);
    EXPECT_EQ(j.at("m_nMissionSuccess")[4], 1);
    EXPECT_EQ(j.at("m_savePimoLock").size(), 8u);
    EXPECT_EQ(j.at("m_bTrophyNew").size(), 20u);
    EXPECT_EQ(j.at("ex_cSound"), 1);
    EXPECT_EQ(j.at("g_strTrophyNewName"), "");
}
