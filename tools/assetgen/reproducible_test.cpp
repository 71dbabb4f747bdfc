// The same sources give the same bytes: two runs of the generator, one on a
// single thread and one on many, write identical files.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "manifest.h"

namespace assetgen {
namespace {

namespace fs = std::filesystem;

int runGenerator(const fs::path& out, const std::string& threads) {
    std::string command = std::string("\"") + ZUMPEL_ASSETGEN +
                          "\" --manifest \"" ZUMPEL_SOURCE_DIR
                          "/assets/manifest\" --sources \"" ZUMPEL_SOURCE_DIR
                          "/assets\" --font \"" ZUMPEL_ASSET_FONT "\" --out \"" +
                          out.string() + "\" --threads " + threads;
    // One of each kind of output: vector art, text, SVG, a digit strip, both sound formats.
    for (const char* only : {"game/new_block/block_pm_2.png", "game/guest/panda_03.png", "tuto/finger_01.png",
                             "result/no_score.png", "game/newgame/t_ready.png", "sound/se02_pang.ogg",
                             "sound/bgm1.ogg", "sound/se16_eat.mp3"}) {
        command += std::string(" --only ") + only;
    }
    command += " > /dev/null";
    return std::system(command.c_str());
}

TEST(AssetGenerator, SameSourcesGiveTheSameBytes) {
    fs::path base = fs::temp_directory_path() / ("assetgen-repro-" + std::to_string(::getpid()));
    fs::remove_all(base);
    ASSERT_EQ(runGenerator(base / "a", "1"), 0);
    ASSERT_EQ(runGenerator(base / "b", "8"), 0);
    int compared = 0;
    for (const auto& file : fs::recursive_directory_iterator(base / "a")) {
        if (!file.is_regular_file()) continue;
        fs::path other = base / "b" / fs::relative(file.path(), base / "a");
        auto a = readFile(file.path().string());
        auto b = readFile(other.string());
        ASSERT_TRUE(a && b) << other;
        EXPECT_TRUE(*a == *b) << fs::relative(file.path(), base / "a") << " differs between runs";
        ++compared;
    }
    EXPECT_EQ(compared, 8);
    fs::remove_all(base);
}

}  // namespace
}  // namespace assetgen
