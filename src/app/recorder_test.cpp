/*
 * Records a short session to a temporary file, reads the file back through app::parseScript and
 * compares the lines, which ties the recorder's output to what the script parser accepts. The
 * recorder lives in an inner scope, so its file is closed before the reading starts.
 */
#include "app/recorder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/script.h"

namespace {

TEST(Recorder, WritesAScriptTheHeadlessModeReplaysExactly) {
    const std::string path = testing::TempDir() + "recorder_test.zs";
    {
        // The seed is the largest int, which is also the upper bound the seed command takes.
        app::Recorder recorder(path, 2147483647, 1000);
        ASSERT_TRUE(recorder.ok());
        recorder.frameDone();
        recorder.frameDone();
        recorder.touchDown({100.25f, 200.5f});
        recorder.frameDone();
        recorder.touchMove({0.1f, 799.9f});
        recorder.touchUp({0.1f, 799.9f});
        recorder.wallClock(1000);  // unchanged: nothing written
        recorder.frameDone();
        recorder.wallClock(1001);
        recorder.backKey();
        recorder.background();
        recorder.foreground();
        recorder.exitGame();
    }
    std::ifstream in(path);
    auto parsed = app::parseScript(in);
    ASSERT_TRUE(std::holds_alternative<std::vector<app::ScriptLine>>(parsed))
        << std::get<app::ScriptError>(parsed).describe();
    std::vector<std::string> texts;
    for (const auto& line : std::get<std::vector<app::ScriptLine>>(parsed)) texts.push_back(line.text);
    // The recorder's '#' line is absent here because the parser drops lines that hold only a
    // comment. The two touches after "frames 1" share one frame, so no frames line stands between
    // them.
    const std::vector<std::string> expected = {
        "seed 2147483647",
        "clock hold",
        "clock =1000",
        "frames 2",
        "touch down 100.25 200.5",
        "frames 1",
        "touch move 0.1 799.9",
        "touch up 0.1 799.9",
        "frames 1",
        "clock =1001",
        "key back",
        "background",
        "foreground",
        "host exitGame",
    };
    EXPECT_EQ(texts, expected);
    // Touches read back as the very floats that were recorded.
    const auto& lines = std::get<std::vector<app::ScriptLine>>(parsed);
    // Index 6 is the "touch move" line. The text 0.1 is parsed as a double and narrowed, and must
    // land on 0.1f again.
    EXPECT_EQ(std::get<app::TouchCommand>(lines[6].command).x, 0.1f);
    EXPECT_EQ(std::get<app::TouchCommand>(lines[6].command).y, 799.9f);
    std::remove(path.c_str());
}

TEST(Recorder, ALongIdleStretchIsSplitIntoCommandsTheReplayTakes) {
    const std::string path = testing::TempDir() + "recorder_idle_test.zs";
    {
        app::Recorder recorder(path, 7, 1000);
        // 216005 idle frames are pending when the key arrives, five more than one command may ask
        // for.
        for (int i = 0; i < app::kMaxCommandFrames + 5; ++i) recorder.frameDone();
        recorder.backKey();
    }
    std::ifstream in(path);
    auto parsed = app::parseScript(in);
    ASSERT_TRUE(std::holds_alternative<std::vector<app::ScriptLine>>(parsed))
        << std::get<app::ScriptError>(parsed).describe();
    const auto& lines = std::get<std::vector<app::ScriptLine>>(parsed);
    // Seed, clock hold, clock =1000, two frames lines and the key make six, so the split wait sits
    // at indices 3 and 4.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(std::get<app::WaitCommand>(lines[3].command).frames, app::kMaxCommandFrames);
    EXPECT_EQ(std::get<app::WaitCommand>(lines[4].command).frames, 5);
    std::remove(path.c_str());
}

}  // namespace
