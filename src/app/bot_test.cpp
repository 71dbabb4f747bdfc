// The driver's `bot N` end to end: the built-in player in a real game.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless_runner.h"
#include "state/game_ids.h"
#include "state/globals.h"
#include "state/save_files.h"
#include "state/test_temp_dir.h"

namespace {

// The saved state of a player past the tutorials.
void writeFixture(const std::string& dir) {
    // The run under test launches its own GameApp, which resets the globals and reads the save
    // files again, so the fixture reaches it only through the files written here. The reads come
    // first because each writer needs the path that its reader composes.
    initZumpel();
    setSaveDirectory(dir);
    zumpelHeartRead();
    zumpelTimeRead();
    zumpelSaveFileRead();
    zumpelSaveTrophyRead();
    zumpelSaveTrophyNewRead();
    // Set after the reads, which could otherwise overwrite them, and before the writes that carry
    // them to disk.
    m_saveTutorialOk = 1;
    m_saveTutoRankOk = 1;
    zumpelHeartWrite();
    zumpelTimeWrite();
    zumpelSaveFileWrite();
    zumpelSaveTrophyWrite();
    zumpelSaveTrophyNewWrite();
    flushSaveFiles();
}

// Keeps the lines that start with a brace and parses each; a malformed one makes parse throw,
// which fails the test.
std::vector<nlohmann::json> jsonLines(const std::string& text) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.front() == '{') lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
}

TEST(BotPlayer, MovesByTouchesInARankingGameAndScores) {
    TestTempDir dir;
    writeFixture(dir.path());
    // Logo, title, the ranking row, the item shop's start, then play.
    std::istringstream script(
        "wait 6.5\ntap 240 400\nwait 0.3\ntap 240 484\nwait 0.3\ntap 240 52\nwait 1\n"
        "bot 6\ndump\n");
    std::ostringstream out;
    std::ostringstream err;
    const int rc = app::runHeadless({dir.path(), ZUMPEL_BINARY_DIR "/assets", 1767225600}, script, out, err);
    ASSERT_EQ(rc, app::kRunOk) << err.str();
    const std::vector<nlohmann::json> lines = jsonLines(out.str());
    // Waits and taps print nothing, so the output is the bot's report followed by the dump.
    ASSERT_EQ(lines.size(), 2u) << out.str();
    const nlohmann::json& bot = lines[0]["bot"];
    EXPECT_EQ(bot["moves"], 6);
    EXPECT_GE(bot["bombs"].get<int>(), 0);
    const nlohmann::json& dump = lines[1];
    EXPECT_EQ(dump["screen"], 7);
    EXPECT_EQ(dump["m_nGamePlayFlag"], phase::kPlay) << "stopped with the board settled in play";
    EXPECT_GT(dump["m_nNowScore"].get<int>(), 0);
    EXPECT_LT(dump["ex_nPlayTime"].get<int>(), 60);
}

}  // namespace
