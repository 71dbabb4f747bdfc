#pragma once
// The headless driver's script: one command a line, '#' starts a comment.
// The whole script is parsed and checked before the first frame runs, so a
// bad line stops the run before anything happens. Two lines shape the
// script rather than run: "include FILE" reads FILE's lines in its place,
// and "repeat N" ... "end" runs the lines between N times.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <istream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace app {

// Bounds of every number a script may give, so that any line is checked
// before the first frame and no single command runs for hours.
inline constexpr int kMaxCommandSeconds = 3600;  // game time one wait or frames may ask for
inline constexpr int kMaxCommandFrames = kMaxCommandSeconds * 60;
inline constexpr int kMaxDragMoves = 1000;
inline constexpr int kMaxBotMoves = 10000;
inline constexpr double kMaxCoordinate = 10000;             // design points, either sign
inline constexpr long long kMaxClockSecond = 2147483647;    // the range of --clock
inline constexpr int kMaxExpectDepth = 64;                  // nesting of [ and { in an expect value
inline constexpr std::size_t kMaxLineBytes = 64 * 1024;     // one line, without its newline
inline constexpr int kMaxRepeat = 10000;                    // times of one repeat block
inline constexpr int kMaxIncludeDepth = 8;                  // include within include
inline constexpr std::size_t kMaxScriptCommands = 1000000;  // after includes and repeats

struct WaitCommand {
    int frames = 0;
};  // wait S and frames N both become frames
struct ClockCommand {
    enum class Kind { Advance, Set, Hold } kind = Kind::Advance;
    long long seconds = 0;
};
struct TapCommand {
    float x = 0, y = 0;
};
struct DragCommand {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int moves = 4;
};
// touch down|move|up X Y: one touch event; recordings use these.
struct TouchCommand {
    enum class Phase { Down, Move, Up } phase = Phase::Down;
    float x = 0, y = 0;
};
// key back: the device back key; key escape: the desktop's Esc (escape_key.h).
struct BackKeyCommand {
    bool escape = false;
};
// seed N: seeds the random draw (recordings of the window start with it).
struct SeedCommand {
    int seed = 0;
};
struct BackgroundCommand {
    bool background = true;
};
struct HostCommand {
    std::string name;
    int arg = 0;
};
struct AnswerCommand {
    std::string request;
    bool yes = false;
};
struct DumpCommand {
    bool nodes = false;
    bool board = false;
};
struct ShotCommand {
    std::string path;
};
struct BotCommand {
    int moves = 0;
};
// expect PATH OP VALUE: checks the last JSON line printed.
struct ExpectCommand {
    std::string path;
    std::string op;
    nlohmann::json value;
};

using Command = std::variant<WaitCommand, ClockCommand, TapCommand, DragCommand, TouchCommand, BackKeyCommand,
                             BackgroundCommand, HostCommand, AnswerCommand, DumpCommand, ShotCommand,
                             BotCommand, ExpectCommand, SeedCommand>;

struct ScriptLine {
    std::int64_t number = 0;
    std::string file;  // the included file the line comes from; empty: the script itself
    std::string text;
    Command command;
    // "script line N", or "FILE line N" for a line of an included file.
    std::string place() const;
};

struct ScriptError {
    std::int64_t line = 0;  // 0: the script as a whole (it could not be read)
    std::string message;
    std::string file;  // as in ScriptLine
    std::string describe() const;
};

// Parses a whole script; on the first bad line returns its error. A leading
// UTF-8 byte-order mark is skipped; a stream that fails while reading is an
// error, and so is a line longer than kMaxLineBytes. include FILE is read
// from includeDir (the folder of the script; a file an include names looks
// beside itself); without one an include is a bad line.
std::variant<std::vector<ScriptLine>, ScriptError> parseScript(
    std::istream& in, const std::optional<std::filesystem::path>& includeDir = std::nullopt);

// Frames of 1/60 s in S seconds of game time (rounded to the nearest frame).
int framesForSeconds(double seconds);

// A script word as echoed in a message: control characters shown as '?' and
// a long word cut, so that a bad line never floods the terminal.
inline constexpr std::size_t kMaxEchoedBytes = 80;
std::string shownWord(const std::string& word, std::size_t maxBytes = kMaxEchoedBytes);
// The same in quotes.
std::string quoteWord(const std::string& word);

}  // namespace app
