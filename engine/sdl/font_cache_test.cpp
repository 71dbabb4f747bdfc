/*
 * Checks FontCache against real files on disk. Widths and line skips are compared with those of a
 * second face of the same font, opened directly and resized in step, and unusable paths are judged
 * by the null result and by what reaches the log. The fixture gives each test a scratch directory
 * and routes log lines into m_log, so a test can count how often a failure was reported.
 */
#include "engine/sdl/font_cache.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/log.h"

namespace engine::sdl {
namespace {

const std::string kGameFont = ZUMPEL_BINARY_DIR "/assets/fonts/GodoB.ttf";

class FontCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // directory.
        m_dir = std::filesystem::temp_directory_path() / ("font_cache_test." + std::to_string(getpid()));
        std::filesystem::create_directories(m_dir);
        setLogSink([this](const std::string& line) { m_log.push_back(line); });
    }
    void TearDown() override {
        // The sink captures this fixture, so it has to go before m_log is destroyed.
        setLogSink(nullptr);
        std::filesystem::remove_all(m_dir);
    }

    std::filesystem::path m_dir;
    std::vector<std::string> m_log;
};

int widthOf(TTF_Font* font, const char* text) {
    int width = 0;
    int height = 0;
    // EXPECT and not ASSERT: a fatal assertion can only stand in a function that returns void.
    EXPECT_EQ(TTF_SizeUTF8(font, text, &width, &height), 0);
    return width;
}

TEST_F(FontCacheTest, OneFacePerFileMeasuresAsAFaceOpenedAtEachSize) {
    FontCache cache;
    TTF_Font* byName = TTF_OpenFont(kGameFont.c_str(), 18);
    ASSERT_NE(byName, nullptr);
    // 18 comes back after 30 and 15, so a cached face left at an earlier size would show in the
    // last round.
    for (const int size : {18, 30, 15, 18}) {
        TTF_Font* cached = cache.font(kGameFont, size);
        ASSERT_NE(cached, nullptr) << size;
        ASSERT_EQ(TTF_SetFontSize(byName, size), 0);
        for (const char* text : {"Tap to start", "Lv.1", "+995", "\xe4\xb8\xad\xe6\x96\x87"})
            EXPECT_EQ(widthOf(cached, text), widthOf(byName, text)) << text << " at " << size;
        EXPECT_EQ(TTF_FontLineSkip(cached), TTF_FontLineSkip(byName)) << size;
    }
    EXPECT_EQ(cache.font(kGameFont, 18), cache.font(kGameFont, 30)) << "one face per file";
    TTF_CloseFont(byName);
    EXPECT_TRUE(m_log.empty());
}

TEST_F(FontCacheTest, AFileThatIsNoFontIsLoggedOnceByNameAndStaysMissing) {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // cache opens the file.
    std::ofstream(m_dir / "notes.ttf") << "not a font";
    { const std::ofstream empty(m_dir / "empty.ttf"); }
    std::filesystem::create_directories(m_dir / "folder.ttf");
    FontCache cache;
    for (const char* name : {"absent.ttf", "notes.ttf", "empty.ttf", "folder.ttf"}) {
        const std::string path = (m_dir / name).string();
        m_log.clear();
        EXPECT_EQ(cache.font(path, 18), nullptr) << name;
        // Another size of the same path: a file is missing whatever size is asked for, so this
        // call must add no log line.
        EXPECT_EQ(cache.font(path, 20), nullptr) << name;
        ASSERT_EQ(m_log.size(), 1u) << name;
        // rfind from position 0 matches only at the start, which leaves the reason after the colon
        // free to vary.
        EXPECT_EQ(m_log[0].rfind("fonts: cannot open " + path + ": ", 0), 0u) << m_log[0];
    }
    EXPECT_NE(cache.font(kGameFont, 18), nullptr) << "a missing font leaves the others alone";
}

}  // namespace
}  // namespace engine::sdl
