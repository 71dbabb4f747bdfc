#include "app/script.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

std::variant<std::vector<app::ScriptLine>, app::ScriptError> parse(const std::string& text) {
    std::istringstream in(text);
    return app::parseScript(in);
}

TEST(Script, ParsesEveryCommand) {
    auto result = parse(
        "# a comment line\n"
        "wait 0.5\n"
        "frames 3   # trailing comment\n"
        "clock +600\n"
        "clock =1767225600\n"
        "clock hold\n"
        "tap 240 400\n"
        "drag 10 20 30 40\n"
        "drag 10 20 30 40 8\n"
        "touch down 1 2\n"
        "key back\n"
        "background\n"
        "foreground\n"
        "host saveGold 3\n"
        "host okHeart\n"
        "answer doNoHeart yes\n"
        "dump\n"
        "dump nodes\n"
        "dump board\n"
        "dump all\n"
        "shot out/title.png\n"
        "bot 20\n"
        "expect requests[0].name == \"doExitToast\"\n");
    ASSERT_TRUE(std::holds_alternative<std::vector<app::ScriptLine>>(result));
    const auto& lines = std::get<std::vector<app::ScriptLine>>(result);
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_EQ(lines[0].number, 2);
    EXPECT_EQ(std::get<app::WaitCommand>(lines[0].command).frames, 30);
    EXPECT_EQ(std::get<app::WaitCommand>(lines[1].command).frames, 3);
    EXPECT_EQ(std::get<app::ClockCommand>(lines[2].command).seconds, 600);
    EXPECT_EQ(std::get<app::ClockCommand>(lines[3].command).kind, app::ClockCommand::Kind::Set);
    EXPECT_EQ(std::get<app::ClockCommand>(lines[4].command).kind, app::ClockCommand::Kind::Hold);
    EXPECT_EQ(std::get<app::DragCommand>(lines[6].command).moves, 4);
    EXPECT_EQ(std::get<app::DragCommand>(lines[7].command).moves, 8);
    EXPECT_EQ(std::get<app::HostCommand>(lines[12].command).arg, 3);
    EXPECT_TRUE(std::get<app::AnswerCommand>(lines[14].command).yes);
    EXPECT_TRUE(std::get<app::DumpCommand>(lines[18].command).nodes);
    EXPECT_TRUE(std::get<app::DumpCommand>(lines[18].command).board);
    EXPECT_EQ(std::get<app::ExpectCommand>(lines[21].command).value, "doExitToast");
}

TEST(Script, BadLinesNameTheirLine) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"jump 3", "unknown command 'jump'"},
        {"wait", "'wait' is missing an argument"},
        {"wait abc", "'abc' is not a number of seconds"},
        {"wait -1", "'-1' is not a number of seconds"},
        {"wait nan", "'nan' is not a number of seconds"},
        {"frames 2.5", "'2.5' is not a whole number"},
        {"tap 10", "'tap' is missing an argument"},
        {"tap 10 2x", "'2x' is not a number"},
        {"tap 1 2 3", "'tap' has too many arguments"},
        {"drag 1 2 3 4 0", "'0' must be at least 1"},
        {"clock 600", "clock takes +S, -S, =T or hold"},
        {"clock +6.5", "'+6.5' is not a whole number of seconds"},
        {"key home", "unknown key 'home' (only 'back')"},
        {"touch press 1 2", "touch takes down, move or up"},
        {"answer doNoHeart maybe", "answer takes yes or no"},
        {"answer doTeleport yes", "unknown request 'doTeleport'"},
        {"answer doExitToast yes", "'doExitToast' asks nothing to answer"},
        {"host okBanana", "unknown host call-back 'okBanana'"},
        {"host saveGold x", "'x' is not a whole number"},
        {"dump everything", "dump takes nodes, board or all"},
        {"shot picture.jpg", "shot needs a .png file"},
        {"expect m_nHeartNum ~ 3", "unknown comparison '~'"},
        {"expect m_nHeartNum == three", "'three' is not a JSON value"},
    };
    for (const auto& c : cases) {
        auto result = parse("wait 1\n\n" + std::string(c.text) + "\nwait 1\n");
        ASSERT_TRUE(std::holds_alternative<app::ScriptError>(result)) << c.text;
        const auto& error = std::get<app::ScriptError>(result);
        EXPECT_EQ(error.line, 3) << c.text;
        EXPECT_EQ(error.message, c.message) << c.text;
    }
}

TEST(Script, ExpectationsLookUpPathsAndCompare) {
    const nlohmann::json last = nlohmann::json::parse(
        R"({"screen": 10, "requests": [{"name": "doNoHeart", "arg": 0}], "board": {"play": [[1, 1, 0]]}})");
    const struct {
        const char* path;
        const char* op;
        const char* value;
        bool holds;
    } cases[] = {
        {"screen", "==", "10", true},        {"screen", "!=", "10", false},
        {"screen", "<", "11", true},         {"screen", ">=", "11", false},
        {"requests[0].name", "==", "\"doNoHeart\"", true},
        {"requests.length", "==", "1", true}, {"board.play[0][1]", "==", "1", true},
        {"requests[1].name", "==", "\"x\"", false}, {"nothing", "==", "0", false},
        {"requests[0].name", "<", "3", false},
    };
    for (const auto& c : cases) {
        app::ExpectCommand expect{c.path, c.op, nlohmann::json::parse(c.value)};
        EXPECT_EQ(app::checkExpectation(last, expect).empty(), c.holds) << c.path << " " << c.op << " " << c.value;
    }
    EXPECT_EQ(app::checkExpectation(last, {"screen", "==", 11}), "expected screen == 11, got 10");
    EXPECT_EQ(app::checkExpectation(last, {"nothing", "==", 0}), "nothing is not in the last output");
}

}  // namespace
