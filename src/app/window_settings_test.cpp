/*
 * Checks the settings file through real files in a temporary directory: a full round trip, the
 * fall back to defaults on bad input, and the choice of path from the environment. The fixture
 * gives each test a clean start, and the path test puts back the variables it changes.
 */
#include "app/window_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class WindowSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::path(testing::TempDir()) / "window_settings_test";
        // Clears what an interrupted run may have left. The directory is not made again here, so
        // the first test also shows that writing creates it.
        fs::remove_all(m_dir);
        m_path = (m_dir / "zumpel" / "window.conf").string();
    }
    void TearDown() override { fs::remove_all(m_dir); }

    void writeFile(const std::string& text) const {
        fs::create_directories(fs::path(m_path).parent_path());
        // The unnamed stream closes at the end of the statement, so the text is on disk before a
        // test reads it.
        std::ofstream(m_path) << text;
    }

    fs::path m_dir;
    std::string m_path;
};

TEST_F(WindowSettingsTest, WrittenSettingsReadBackAndMissingMeansDefaults) {
    std::string problem;
    const app::WindowSettings missing = app::readWindowSettings(m_path, problem);
    EXPECT_NE(problem.find("no settings"), std::string::npos) << problem;
    EXPECT_FALSE(missing.muted);
    EXPECT_FALSE(missing.fullscreen);
    EXPECT_EQ(missing.place.width, 0);
    EXPECT_FALSE(missing.place.position);

    app::WindowSettings settings;
    settings.muted = true;
    settings.fullscreen = true;
    // The negative x checks that offsets keep their sign, for a window partly off the left edge.
    settings.place = {432, 720, SDL_Point{-20, 35}};
    settings.music = false;
    settings.hint = false;
    settings.language = "zh";
    settings.announced = true;
    ASSERT_TRUE(app::writeWindowSettings(m_path, settings, problem)) << problem;
    const app::WindowSettings read = app::readWindowSettings(m_path, problem);
    EXPECT_EQ(problem, "");
    EXPECT_TRUE(read.muted);
    EXPECT_TRUE(read.fullscreen);
    EXPECT_EQ(read.place.width, 432);
    EXPECT_EQ(read.place.height, 720);
    ASSERT_TRUE(read.place.position);
    EXPECT_EQ(read.place.position->x, -20);
    EXPECT_EQ(read.place.position->y, 35);
    EXPECT_FALSE(read.music);
    // Left at its default of true among flags that were changed, so a mix-up between keys would
    // show.
    EXPECT_TRUE(read.effects);
    EXPECT_FALSE(read.hint);
    EXPECT_EQ(read.language, "zh");
    EXPECT_TRUE(read.announced);
    // The side file must be gone, having been renamed onto the real one.
    EXPECT_FALSE(fs::exists(m_path + ".new"));
    EXPECT_TRUE(missing.music && missing.effects && missing.hint && !missing.announced);
    EXPECT_EQ(missing.language, "");
}

TEST_F(WindowSettingsTest, AnyLineNotUnderstoodGivesAllTheDefaults) {
    // Each text opens with a valid muted=1, so a false muted afterwards proves that earlier good
    // lines are dropped too. The second lines cover a flag outside 0 and 1, a size below 1,
    // trailing letters, x without y, an unknown key, a line without "=", a number too big for int
    // and a language not in the catalogue.
    const char* files[] = {
        "muted=1\nfullscreen=yes\n",
        "muted=1\nwidth=0\n",
        "muted=1\nwidth=480px\n",
        "muted=1\nx=10\n",
        "muted=1\ncolour=red\n",
        "muted=1\n\x01\x02\xff\n",
        "muted=1\nheight=99999999999\n",
        "muted=1\nlanguage=fr\n",
        "muted=1\nhint=2\n",
    };
    for (const char* text : files) {
        writeFile(text);
        std::string problem;
        const app::WindowSettings read = app::readWindowSettings(m_path, problem);
        EXPECT_FALSE(problem.empty()) << text;
        EXPECT_FALSE(read.muted) << text;
        EXPECT_EQ(read.place.width, 0) << text;
    }
    writeFile("# a comment\n\nmuted=1\n");
    std::string problem;
    EXPECT_TRUE(app::readWindowSettings(m_path, problem).muted);
    EXPECT_EQ(problem, "");
}

TEST_F(WindowSettingsTest, PathFollowsXdgThenHome) {
    const char* savedConfig = std::getenv("XDG_CONFIG_HOME");
    const char* savedHome = std::getenv("HOME");
    // Copied at once, because setenv may invalidate the text getenv points to. The old pointers
    // serve afterwards only to tell whether a variable was set.
    const std::string config = savedConfig != nullptr ? savedConfig : "";
    const std::string home = savedHome != nullptr ? savedHome : "";
    setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(app::windowSettingsPath(), "/tmp/cfg/zumpel/window.conf");
    setenv("XDG_CONFIG_HOME", "relative/cfg", 1);  // not absolute: ignored
    EXPECT_EQ(app::windowSettingsPath(), "/home/player/.config/zumpel/window.conf");
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("HOME");
    EXPECT_EQ(app::windowSettingsPath(), "");
    // A variable that was not set before needs nothing here, as it has just been unset.
    if (savedConfig != nullptr) setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    if (savedHome != nullptr) setenv("HOME", home.c_str(), 1);
}

}  // namespace
