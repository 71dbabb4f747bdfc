/*
 * Runs the path lookup and the file reading against real files in a temporary directory that is
 * made and removed around each test. The FileUtils instance and the language folder are shared by
 * the whole process and outlive a test, so a test that depends on the roots or the writable
 * directory sets them first.
 */
#include "engine/file_utils.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/asset_path.h"

namespace {

namespace fs = std::filesystem;

class Files : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's files.
        m_dir = fs::temp_directory_path() / ("zumpel-files-" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // Writes a file under the test directory, with its parent folders, and returns its full path.
    // The stream is a temporary, so the file is flushed and closed before the path is returned.
    std::string make(const std::string& relative, const std::string& bytes) {
        const fs::path path = m_dir / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    fs::path m_dir;
};

TEST_F(Files, WritablePathIsThePerUserDirectoryUnlessOverridden) {
    engine::FileUtils& files = engine::FileUtils::shared();
    // SDL composes the per-user directory from XDG_DATA_HOME on Linux.
    ::setenv("XDG_DATA_HOME", m_dir.c_str(), 1);
    // Drops an earlier override, so the next writablePath() asks SDL again, now with the changed
    // environment.
    files.setWritablePath("");
    const std::string standard = files.writablePath();
    // Searching backwards from position 0 can match only at the start, so this checks the prefix.
    EXPECT_EQ(standard.rfind(m_dir.string(), 0), 0u) << standard;
    EXPECT_EQ(standard.back(), '/');
    EXPECT_TRUE(fs::is_directory(standard));

    files.setWritablePath((m_dir / "data/deeper").string());
    EXPECT_EQ(files.writablePath(), (m_dir / "data/deeper").string() + "/");
    EXPECT_TRUE(fs::is_directory(m_dir / "data/deeper"));
}

TEST_F(Files, DefaultAssetRootIsBesideTheExecutable) {
    engine::FileUtils& files = engine::FileUtils::shared();
    const std::string executableDir = fs::canonical("/proc/self/exe").parent_path().string();
    files.setAssetRoots({});
    ASSERT_EQ(files.assetRoots().size(), 1u);
    EXPECT_EQ(files.assetRoots()[0], executableDir + "/assets/");
}

TEST_F(Files, AssetsAreFoundUnderTheFirstRootThatHoldsThem) {
    engine::FileUtils& files = engine::FileUtils::shared();
    make("a/sound/bgm1.ogg", "first");
    make("b/sound/bgm1.ogg", "second");
    const std::string onlyInB = make("b/fonts/GodoB.ttf", "font");
    // Makes "game" name a directory under the first root; the lookup below must not report it as
    // an asset.
    fs::create_directories(m_dir / "a/game");
    files.setAssetRoots({(m_dir / "a").string(), (m_dir / "b").string() + "/"});

    EXPECT_EQ(files.fullPathForFilename("sound/bgm1.ogg"), (m_dir / "a/sound/bgm1.ogg").string());
    EXPECT_EQ(files.fullPathForFilename("fonts/GodoB.ttf"), onlyInB);
    EXPECT_EQ(files.fullPathForFilename(onlyInB), onlyInB);
    EXPECT_EQ(files.fullPathForFilename("sound/none.ogg"), "");
    EXPECT_EQ(files.fullPathForFilename("game"), "");
    EXPECT_EQ(files.fullPathForFilename(""), "");
}

TEST_F(Files, AssetsInTheLanguageFolderStandInForTheirOwnPaths) {
    engine::FileUtils& files = engine::FileUtils::shared();
    const std::string english = make("a/game/t_end.png", "en");
    const std::string englishOnly = make("a/game/t_ready.png", "en");
    const std::string chinese = make("b/lang/zh/game/t_end.png", "zh");
    files.setAssetRoots({(m_dir / "a").string(), (m_dir / "b").string()});

    engine::setAssetLanguageFolder("lang/zh/");
    EXPECT_EQ(engine::assetFullPath("game/t_end.png"), chinese);  // even from a later root
    EXPECT_EQ(engine::assetFullPath("game/t_ready.png"), englishOnly);
    EXPECT_EQ(engine::assetFullPath(english), english);
    EXPECT_EQ(engine::assetFullPath("game/none.png"), "game/none.png");

    // Also puts the process-wide folder back for the tests that follow.
    engine::setAssetLanguageFolder("");
    EXPECT_EQ(engine::assetFullPath("game/t_end.png"), english);
}

TEST_F(Files, GetFileDataReadsTheWholeFile) {
    engine::FileUtils& files = engine::FileUtils::shared();
    // 100000 bytes need at least seven reads of 16384, and the pattern includes zero bytes, so a
    // reader that stops after one chunk or at a zero byte fails.
    std::string bytes(100000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
    const std::string path = make("big.bin", bytes);
    EXPECT_EQ(files.getFileData(path), bytes);
    // An empty file is a success with no bytes, unlike the missing file and the directory below.
    EXPECT_EQ(files.getFileData(make("empty.bin", "")), "");
    EXPECT_EQ(files.getFileData((m_dir / "none.bin").string()), std::nullopt);
    EXPECT_EQ(files.getFileData(m_dir.string()), std::nullopt);
}

}  // namespace
