#pragma once
// The headless driver's script: one command a line, '#' starts a comment.
// The whole script is parsed and checked before the first frame runs, so a
// bad line stops the run before anything happens.

#include <istream>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace app {

struct WaitCommand { int frames = 0; };  // wait S and frames N both become frames
struct ClockCommand {
    enum class Kind { Advance, Set, Hold } kind = Kind::Advance;
    long long seconds = 0;
};
struct TapCommand { float x = 0, y = 0; };
struct DragCommand { float x0 = 0, y0 = 0, x1 = 0, y1 = 0; int moves = 4; };
// touch down|move|up X Y: one touch event; recordings use these.
struct TouchCommand {
    enum class Phase { Down, Move, Up } phase = Phase::Down;
    float x = 0, y = 0;
};
struct BackKeyCommand {};
struct BackgroundCommand { bool background = true; };
struct HostCommand { std::string name; int arg = 0; };
struct AnswerCommand { std::string request; bool yes = false; };
struct DumpCommand { bool nodes = false; bool board = false; };
struct ShotCommand { std::string path; };
struct BotCommand { int moves = 0; };
// expect PATH OP VALUE: checks the last JSON line printed.
struct ExpectCommand {
    std::string path;
    std::string op;
    nlohmann::json value;
};

using Command = std::variant<WaitCommand, ClockCommand, TapCommand, DragCommand, TouchCommand, BackKeyCommand,
                             BackgroundCommand, HostCommand, AnswerCommand, DumpCommand, ShotCommand,
                             BotCommand, ExpectCommand>;

struct ScriptLine {
    int number = 0;
    std::string text;
    Command command;
};

struct ScriptError {
    int line = 0;
    std::string message;
    std::string describe() const;
};

// Parses a whole script; on the first bad line returns its error.
std::variant<std::vector<ScriptLine>, ScriptError> parseScript(std::istream& in);

// Frames of 1/60 s in S seconds of game time (rounded to the nearest frame).
int framesForSeconds(double seconds);

// Looks up a dotted path ("requests[0].name", "board.play[3][0]", "requests.length") in a JSON
// object; nullopt when it does not exist.
std::optional<nlohmann::json> lookupPath(const nlohmann::json& root, const std::string& path);

// Applies an expect check; returns an empty string when it holds, else why not.
std::string checkExpectation(const nlohmann::json& last, const ExpectCommand& expect);

}  // namespace app
