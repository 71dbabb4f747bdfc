/*
 * Checks the script parser and the expect checks on small inputs written into the tests. Script
 * text goes in as a stream and comes back as either a list of commands or a single error, so a
 * test first asserts which of the two it holds: std::get throws on the wrong one. The include
 * cases write real files to a temporary directory, and two stream buffers supply input that is too
 * long to store or that breaks off. Error texts are compared word for word in many cases, so
 * rewording a parser message means changing it here too. The last test passes commands straight to
 * checkExpectation without parsing a script.
 */
#include "app/script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <streambuf>

#include "app/script_expect.h"
#include "state/test_temp_dir.h"

namespace {

// Passes no directory, which is why the "include a.zs" case below expects a refusal instead of a
// missing file; the include test calls parseScript with a directory itself.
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
    // 0.5 s at 60 frames a second is 30 frames. Both wait and frames end as a WaitCommand that
    // counts frames, so the next check reads its 3 from the same field.
    EXPECT_EQ(std::get<app::WaitCommand>(lines[0].command).frames, 30);
    EXPECT_EQ(std::get<app::WaitCommand>(lines[1].command).frames, 3);
    EXPECT_EQ(std::get<app::ClockCommand>(lines[2].command).seconds, 600);
    EXPECT_EQ(std::get<app::ClockCommand>(lines[3].command).kind, app::ClockCommand::Kind::Set);
    EXPECT_EQ(std::get<app::ClockCommand>(lines[4].command).kind, app::ClockCommand::Kind::Hold);
    // A drag without a fifth number gets 4 moves; the one after it asks for 8.
    EXPECT_EQ(std::get<app::DragCommand>(lines[6].command).moves, 4);
    EXPECT_EQ(std::get<app::DragCommand>(lines[7].command).moves, 8);
    EXPECT_EQ(std::get<app::HostCommand>(lines[12].command).arg, 3);
    EXPECT_TRUE(std::get<app::AnswerCommand>(lines[14].command).yes);
    // Entry 18 is "dump all", which sets both flags where "dump nodes" and "dump board" name one
    // part each.
    EXPECT_TRUE(std::get<app::DumpCommand>(lines[18].command).nodes);
    EXPECT_TRUE(std::get<app::DumpCommand>(lines[18].command).board);
    // The value was parsed as JSON, so the quotes of the script line mark it as a string and are
    // not part of it.
    EXPECT_EQ(std::get<app::ExpectCommand>(lines[21].command).value, "doExitToast");
}

TEST(Script, BadLinesNameTheirLine) {
    // Several cases sit one step past a limit that TakesTheEndsOfEveryRange accepts, such as
    // 216001 frames against 216000, so a limit that changes has to change in both tests. The
    // deeply nested value makes a line of 60017 bytes, below the 65536 a line may have, so it is
    // the depth that gets it refused and not the length.
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {"jump 3", "unknown command 'jump'"},
        {"wait", "'wait' is missing an argument"},
        {"wait abc", "'abc' is not a number of seconds in 0..3600"},
        {"wait -1", "'-1' is not a number of seconds in 0..3600"},
        {"wait nan", "'nan' is not a number of seconds in 0..3600"},
        {"wait 1e7", "'1e7' is not a number of seconds in 0..3600"},
        {"wait 3600.01", "'3600.01' is not a number of seconds in 0..3600"},
        {"frames 2.5", "'2.5' is not a whole number in 0..216000"},
        {"frames 216001", "'216001' is not a whole number in 0..216000"},
        {"frames 2147483647", "'2147483647' is not a whole number in 0..216000"},
        {"tap 10", "'tap' is missing an argument"},
        {"tap 10 2x", "'2x' is not a coordinate in -10000..10000"},
        {"tap 10 1e9", "'1e9' is not a coordinate in -10000..10000"},
        {"tap 1 2 3", "'tap' has too many arguments"},
        {"touch move -10000.5 0", "'-10000.5' is not a coordinate in -10000..10000"},
        {"drag 1 2 3 4 0", "'0' is not a whole number in 1..1000"},
        {"drag 1 2 3 4 2000000000", "'2000000000' is not a whole number in 1..1000"},
        {"drag 1 2 3 2000000000", "'2000000000' is not a coordinate in -10000..10000"},
        {"clock 600", "clock takes +S, -S, =T or hold"},
        {"clock +6.5", "'+6.5' is not a whole number of seconds in 0..2147483647"},
        {"clock +9223372036854775807",
         "'+9223372036854775807' is not a whole number of seconds in 0..2147483647"},
        {"clock -2147483648", "'-2147483648' is not a whole number of seconds in 0..2147483647"},
        {"clock =2147483648", "'=2147483648' is not a second since 1970 in 0..2147483647"},
        {"clock =-1", "'=-1' is not a second since 1970 in 0..2147483647"},
        {"key home", "unknown key 'home' (only 'back' or 'escape')"},
        {"touch press 1 2", "touch takes down, move or up"},
        {"answer doNoHeart maybe", "answer takes yes or no"},
        {"answer doTeleport yes", "unknown request 'doTeleport'"},
        {"answer doExitToast yes", "'doExitToast' asks nothing to answer"},
        {"host okBanana", "unknown host call-back 'okBanana'"},
        {"host saveGold x", "'x' is not a whole number in -2147483648..2147483647"},
        {"host saveGold 2147483648", "'2147483648' is not a whole number in -2147483648..2147483647"},
        {"bot 10001", "'10001' is not a whole number in 0..10000"},
        {"dump everything", "dump takes nodes, board or all"},
        {"shot picture.jpg", "shot needs a .png file"},
        {"expect m_nHeartNum ~ 3", "unknown comparison '~'"},
        {"expect m_nHeartNum ==", "expect takes PATH OP VALUE"},
        {"expect labels[text=x == 3", "expect takes PATH OP VALUE"},
        {"expect m_nHeartNum == three", "'three' is not a JSON value"},
        {"expect screen == " + std::string(30000, '[') + std::string(30000, ']'),
         "the value nests deeper than 64 levels"},
        // Echoed words are cut to a readable length and show no control characters.
        {std::string(app::kMaxLineBytes, 'x'), "unknown command '" + std::string(80, 'x') + "...'"},
        {std::string(app::kMaxLineBytes + 1, 'x'), "longer than 65536 bytes"},
        {"repeat", "repeat takes a number of times"},
        {"repeat 0", "'0' is not a whole number of times in 1..10000"},
        {"repeat 10001", "'10001' is not a whole number of times in 1..10000"},
        {"end", "end without repeat"},
        {"repeat 2 3", "repeat takes a number of times"},
        {"include", "include takes one file"},
        {"include a.zs", "include needs a script read from a file or standard input"},
        {"ju\x1b[2Jmp", "unknown command 'ju?[2Jmp'"},
    };
    for (const auto& c : cases) {
        // The blank second line counts too, which puts the bad line at 3. The valid waits around
        // it show that one bad line turns the whole result into an error.
        auto result = parse("wait 1\n\n" + c.text + "\nwait 1\n");
        // Only the first 80 characters of a case are printed, as some of these lines run to 64
        // KiB.
        ASSERT_TRUE(std::holds_alternative<app::ScriptError>(result)) << c.text.substr(0, 80);
        const auto& error = std::get<app::ScriptError>(result);
        EXPECT_EQ(error.line, 3) << c.text.substr(0, 80);
        EXPECT_EQ(error.message, c.message) << c.text.substr(0, 80);
    }
}

TEST(Script, TakesTheEndsOfEveryRange) {
    auto result = parse(
        "\xEF\xBB\xBFwait 3600\n"  // a byte-order mark before the first command
        "frames 216000\n"
        "clock =2147483647\n"
        "clock -2147483647\n"
        "tap -10000 10000\n"
        "drag 0 0 1 1 1000\n"
        "host saveGold -2147483648\n"
        "bot 10000\n"
        "expect labels[text=TIME UP!].x   ==   \"a  b\"  \n"
        "expect screen == " +
        std::string(64, '[') + std::string(64, ']') + "\n");
    // The streamed part is evaluated only when the assertion fails, so std::get for the error is
    // not reached after a successful parse.
    ASSERT_TRUE(std::holds_alternative<std::vector<app::ScriptLine>>(result))
        << std::get<app::ScriptError>(result).describe();
    const auto& lines = std::get<std::vector<app::ScriptLine>>(result);
    ASSERT_EQ(lines.size(), 10u);
    // 3600 s times 60 frames is 216000, the same ceiling that the frames command has.
    EXPECT_EQ(std::get<app::WaitCommand>(lines[0].command).frames, 216000);
    EXPECT_EQ(std::get<app::ClockCommand>(lines[2].command).seconds, 2147483647);
    // The distance is limited to 2147483647 in both directions, so the lowest move is one above
    // the smallest int; the bad lines include -2147483648.
    EXPECT_EQ(std::get<app::ClockCommand>(lines[3].command).seconds, -2147483647);
    EXPECT_EQ(std::get<app::TapCommand>(lines[4].command).x, -10000.0f);
    // Written as a subtraction because 2147483648 does not fit an int, and negating that literal
    // would give a wider type.
    EXPECT_EQ(std::get<app::HostCommand>(lines[6].command).arg, -2147483647 - 1);
    // A selection in the path may hold spaces; the value is taken as written.
    const auto& expect = std::get<app::ExpectCommand>(lines[8].command);
    EXPECT_EQ(expect.path, "labels[text=TIME UP!].x");
    EXPECT_EQ(expect.op, "==");
    // The two spaces inside the quotes survive, while those around the operator and at the end of
    // the line are dropped.
    EXPECT_EQ(expect.value, "a  b");
}

// The commands of a parsed script, as the words of their lines.
std::vector<std::string> texts(const std::vector<app::ScriptLine>& lines) {
    std::vector<std::string> out;
    for (const app::ScriptLine& line : lines) out.push_back(line.place() + " " + line.text);
    return out;
}

TEST(Script, RepeatUnrollsItsBlockAndNests) {
    auto result = parse(
        "repeat 2\n"
        "  wait 1\n"
        "  repeat 3  # nested\n"
        "    clock +1\n"
        "  end\n"
        "end\n"
        "dump\n");
    ASSERT_TRUE(std::holds_alternative<std::vector<app::ScriptLine>>(result))
        << std::get<app::ScriptError>(result).describe();
    // Each outer pass gives one wait and three clock moves, so the list has 2 * (1 + 3) = 8
    // entries and then the dump. A repeated command keeps the line number it was written on.
    const std::vector<std::string> want = {
        "script line 2   wait 1",     "script line 4     clock +1", "script line 4     clock +1",
        "script line 4     clock +1", "script line 2   wait 1",     "script line 4     clock +1",
        "script line 4     clock +1", "script line 4     clock +1", "script line 7 dump",
    };
    EXPECT_EQ(texts(std::get<std::vector<app::ScriptLine>>(result)), want);

    // The error names the line that opened the block, 2, and not the end of the text where the
    // missing end is noticed.
    auto open = parse("wait 1\nrepeat 2\nwait 1\n");
    ASSERT_TRUE(std::holds_alternative<app::ScriptError>(open));
    EXPECT_EQ(std::get<app::ScriptError>(open).describe(), "script line 2: repeat without end");
    // Blocks that multiply past the bound are refused before anything runs.
    auto huge = parse("repeat 10000\nrepeat 10000\nwait 0\nend\nend\n");
    // Each count is within its own range of 1..10000, but together they make 100000000 commands,
    // so the bound has to hold for the product.
    ASSERT_TRUE(std::holds_alternative<app::ScriptError>(huge));
    EXPECT_EQ(std::get<app::ScriptError>(huge).message, "the script runs more than 1000000 commands");
}

TEST(Script, IncludeReadsAFileBesideTheScriptInPlace) {
    TestTempDir dir;
    std::filesystem::create_directories(dir.path() + "lib");
    // The temporary stream closes at the end of its statement, so the text is in the file before
    // the parser opens it. The nested include says tap.zs without lib/, so it must be looked up
    // beside start.zs and not beside the main script.
    std::ofstream(dir.path() + "lib/start.zs") << "# the first steps\nwait 6.5\ninclude tap.zs\n";
    std::ofstream(dir.path() + "lib/tap.zs") << "tap 240 400\n";
    std::ofstream(dir.path() + "lib/bad.zs") << "wait 1\njump\n";
    std::ofstream(dir.path() + "lib/open.zs") << "repeat 2\nwait 1\n";
    // A file that includes itself would recurse without end if the depth had no bound.
    std::ofstream(dir.path() + "lib/loop.zs") << "include loop.zs\n";

    std::istringstream in("include lib/start.zs\nrepeat 2\ninclude lib/tap.zs\nend\ndump\n");
    auto result = app::parseScript(in, dir.path());
    ASSERT_TRUE(std::holds_alternative<std::vector<app::ScriptLine>>(result))
        << std::get<app::ScriptError>(result).describe();
    const std::vector<std::string> want = {
        "'lib/start.zs' line 2 wait 6.5",
        "'lib/tap.zs' line 1 tap 240 400",
        "'lib/tap.zs' line 1 tap 240 400",
        "'lib/tap.zs' line 1 tap 240 400",
        "script line 5 dump",
    };
    EXPECT_EQ(texts(std::get<std::vector<app::ScriptLine>>(result)), want);

    // A fault inside an included file is reported with that file's name and line; a file that
    // cannot be read is reported at the include line that asked for it.
    const struct {
        const char* script;
        std::string error;
    } cases[] = {
        {"include lib/bad.zs\n", "'lib/bad.zs' line 2: unknown command 'jump'"},
        // A block opens and closes in one file.
        {"include lib/open.zs\nend\n", "'lib/open.zs' line 1: repeat without end"},
        {"wait 1\ninclude lib/none.zs\n",
         "script line 2: cannot read 'lib/none.zs': No such file or directory"},
        {"include lib\n", "script line 1: 'lib' is a directory"},
        {"include lib/loop.zs\n", "'lib/loop.zs' line 1: includes nest deeper than 8 files"},
        {"include lib/tap.zs lib/tap.zs\n", "script line 1: include takes one file"},
    };
    for (const auto& c : cases) {
        std::istringstream bad(c.script);
        auto parsed = app::parseScript(bad, dir.path());
        ASSERT_TRUE(std::holds_alternative<app::ScriptError>(parsed)) << c.script;
        EXPECT_EQ(std::get<app::ScriptError>(parsed).describe(), c.error) << c.script;
    }
}

// Newlines without end, cheaply, then one last line: a line counter of 32
// bits would wrap before it.
class BlankLines : public std::streambuf {
public:
    // The chunk is filled once here and not written again, so a refill only resets pointers. That
    // keeps billions of lines cheap.
    BlankLines(std::int64_t count, std::string last) : m_left(count), m_last(std::move(last)) {
        std::fill(std::begin(m_chunk), std::end(m_chunk), '\n');
    }

private:
    // The stream calls this when its current characters are used up. It must set the next range
    // and return that range's first character without consuming it.
    int_type underflow() override {
        if (m_left > 0) {
            // With 2^31 + 1 newlines, 32768 calls hand out a full chunk of 65536 and one more
            // hands out the single newline left.
            const std::int64_t n = std::min<std::int64_t>(m_left, sizeof m_chunk);
            m_left -= n;
            setg(m_chunk, m_chunk, m_chunk + n);
            return traits_type::to_int_type('\n');
        }
        if (m_last.empty()) return traits_type::eof();
        // m_tail is still empty here, so the swap also empties m_last and the next call reports
        // the end. The characters have to stay in a member because the stream goes on reading from
        // them after this returns.
        m_tail.swap(m_last);
        setg(m_tail.data(), m_tail.data(), m_tail.data() + m_tail.size());
        return traits_type::to_int_type(m_tail[0]);
    }

    std::int64_t m_left;
    std::string m_last;
    std::string m_tail;
    char m_chunk[1 << 16];
};

TEST(Script, LinesAreCountedPastTwoToThe31) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    // The same counter as in the plain build, where these two billion lines
    // take seconds; a sanitizer makes them minutes.
    GTEST_SKIP() << "two billion lines, run in the plain build";
#endif
    BlankLines buffer((std::int64_t{1} << 31) + 1, "jump\n");
    std::istream in(&buffer);
    auto result = app::parseScript(in);
    ASSERT_TRUE(std::holds_alternative<app::ScriptError>(result));
    EXPECT_EQ(std::get<app::ScriptError>(result).describe(),
              "script line 2147483650: unknown command 'jump'");
}

// A stream that fails while it is read, as a disk error would.
class FailingBuffer : public std::streambuf {
    // An istream catches what its buffer throws and sets badbit, passing the exception on only if
    // asked to. The parser therefore just sees its input stop, and has to tell this from a normal
    // end.
    int_type underflow() override { throw std::runtime_error("EIO"); }
};

TEST(Script, AReadErrorIsAnErrorNotAnEmptyScript) {
    FailingBuffer buffer;
    std::istream in(&buffer);
    auto result = app::parseScript(in);
    ASSERT_TRUE(std::holds_alternative<app::ScriptError>(result));
    EXPECT_EQ(std::get<app::ScriptError>(result).describe(), "script: reading stopped at line 1: read error");
}

TEST(Script, SeedAndEscapeKey) {
    auto result = parse("seed 0\nseed 2147483647\nkey escape\nkey back\n");
    ASSERT_TRUE(std::holds_alternative<std::vector<app::ScriptLine>>(result));
    const auto& lines = std::get<std::vector<app::ScriptLine>>(result);
    EXPECT_EQ(std::get<app::SeedCommand>(lines[1].command).seed, 2147483647);
    // Both key names give the same command type; this flag is what keeps them apart.
    EXPECT_TRUE(std::get<app::BackKeyCommand>(lines[2].command).escape);
    EXPECT_FALSE(std::get<app::BackKeyCommand>(lines[3].command).escape);
    // These check the refusal but not its wording: below zero, past the largest int, a fraction,
    // no number, one too many.
    for (const char* bad : {"seed -1", "seed 2147483648", "seed 1.5", "seed", "seed 1 2"}) {
        EXPECT_TRUE(std::holds_alternative<app::ScriptError>(parse(std::string(bad) + "\n"))) << bad;
    }
}

TEST(Script, ExpectationsLookUpPathsAndCompare) {
    // Two labels share both text and y, so selecting by either finds more than one and x has to
    // tell them apart. The third item carries the picture that @buyButton must resolve to.
    const nlohmann::json last = nlohmann::json::parse(R"({
        "screen": 10, "requests": [{"name": "doNoHeart", "arg": 0}], "board": {"play": [[1, 1, 0]]},
        "labels": [{"text": "TIME UP!", "x": 240, "y": 400}, {"text": "100", "x": 345.5, "y": 180},
                   {"text": "100", "x": 100, "y": 180}],
        "items": [{"image": "a.png", "enabled": true}, {"image": "b.png", "enabled": false},
                  {"image": "item/newitem/new_menu_144.png", "enabled": true}]})");
    // holds is false for a comparison that fails as well as for a path that gives no value:
    // "screen >= 11" finds 10, while "nothing" finds no value at all. Comparing a string with <
    // against a number does not hold either.
    const struct {
        const char* path;
        const char* op;
        const char* value;
        bool holds;
    } cases[] = {
        {"screen", "==", "10", true},
        {"screen", "!=", "10", false},
        {"screen", "<", "11", true},
        {"screen", ">=", "11", false},
        {"requests[0].name", "==", "\"doNoHeart\"", true},
        {"requests.length", "==", "1", true},
        {"board.play[0][1]", "==", "1", true},
        {"requests[1].name", "==", "\"x\"", false},
        {"nothing", "==", "0", false},
        {"requests[0].name", "<", "3", false},
        // Selections by a field's text, number or truth.
        {"labels[text=TIME UP!].x", "==", "240", true},
        {"labels[text=100].length", "==", "2", true},
        {"labels[text=100][1].x", "==", "100", true},
        {"labels[text=100][x=345.5].y", "==", "180", true},
        {"labels[x=345.5].text", "==", "\"100\"", true},
        {"items[enabled=false].image", "==", "\"b.png\"", true},
        {"items[image=a.png]", "==", R"({"image": "a.png", "enabled": true})", true},
        {"items[image=c.png].length", "==", "0", true},
        {"labels[text=100].x", "==", "345.5", false},
        {"labels[text=TIME UP].x", "==", "240", false},
        {"screen[text=10]", "==", "10", false},
        // A picture by its name in the asset ids.
        {"items[image=@buyButton].enabled", "==", "true", true},
        {"items[image=@levelUpButton].length", "==", "0", true},
    };
    for (const auto& c : cases) {
        // Parsing the third column as JSON keeps the types apart: 10 becomes a number and a quoted
        // name a string.
        app::ExpectCommand expect{c.path, c.op, nlohmann::json::parse(c.value)};
        EXPECT_EQ(app::checkExpectation(last, expect).empty(), c.holds)
            << c.path << " " << c.op << " " << c.value;
    }
    // The table above only tells whether a reason came back; from here on the reason itself is
    // checked.
    EXPECT_EQ(app::checkExpectation(last, {"screen", "==", 11}), "expected screen == 11, got 10");
    EXPECT_EQ(app::checkExpectation(last, {"nothing", "==", 0}), "nothing is not in the last output");
    EXPECT_EQ(app::checkExpectation(last, {"labels[text=100].x", "==", 1}),
              "labels[text=100] selects 2 elements");
    // Two matches have the indexes 0 and 1, so [2] is out of range and the message gives the
    // number found.
    EXPECT_EQ(app::checkExpectation(last, {"labels[text=100][2].x", "==", 1}),
              "labels[text=100] selects 2 elements");
    // An unknown name is an error of its own, unlike @levelUpButton above, which is known but
    // matches no item and so counts 0.
    EXPECT_EQ(app::checkExpectation(last, {"items[image=@buy].enabled", "==", true}),
              "'@buy' names no picture");
    // A field must match in full: "1" does not select "100", so the second selection has nothing
    // to narrow. The message quotes the path through both.
    EXPECT_EQ(app::checkExpectation(last, {"labels[text=1][y=180].x", "==", 1}),
              "labels[text=1][y=180] selects nothing in the last output");
    // A long path from the script is cut in the message like any echoed word.
    EXPECT_EQ(app::checkExpectation(last, {std::string(5000, 'p'), "==", 1}),
              std::string(80, 'p') + "... is not in the last output");
}

}  // namespace
