#include "app/script.h"

#include "host/answers.h"
#include "host/callbacks.h"
#include "host/request.h"

#include <charconv>
#include <limits>
#include <cmath>
#include <sstream>

namespace app {

namespace {

constexpr double kFramesPerSecond = 60.0;

std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string word;
    while (in >> word) words.push_back(word);
    return words;
}

template <typename T>
bool parseNumber(const std::string& text, T& out) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+') ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end;
}

bool parseFinite(const std::string& text, double& out) {
    return parseNumber(text, out) && std::isfinite(out);
}

class LineParser {
public:
    LineParser(int number, std::vector<std::string> words) : m_number(number), m_words(std::move(words)) {}

    std::variant<Command, ScriptError> parse() {
        const std::string& name = m_words[0];
        if (name == "wait") return parseWait();
        if (name == "frames") return parseFrames();
        if (name == "clock") return parseClock();
        if (name == "tap") return parseTap();
        if (name == "drag") return parseDrag();
        if (name == "touch") return parseTouch();
        if (name == "key") return parseKey();
        if (name == "background" || name == "foreground") {
            if (auto e = arity(1, 1)) return *e;
            return Command{BackgroundCommand{name == "background"}};
        }
        if (name == "host") return parseHost();
        if (name == "answer") return parseAnswer();
        if (name == "dump") return parseDump();
        if (name == "shot") return parseShot();
        if (name == "bot") return parseBot();
        if (name == "expect") return parseExpect();
        return error("unknown command '" + name + "'");
    }

private:
    ScriptError error(const std::string& message) const { return ScriptError{m_number, message}; }

    std::optional<ScriptError> arity(std::size_t min, std::size_t max) const {
        if (m_words.size() < min) return error("'" + m_words[0] + "' is missing an argument");
        if (m_words.size() > max) return error("'" + m_words[0] + "' has too many arguments");
        return std::nullopt;
    }

    std::optional<ScriptError> number(std::size_t index, float& out) const {
        double value = 0;
        if (!parseFinite(m_words[index], value)) return error("'" + m_words[index] + "' is not a number");
        out = static_cast<float>(value);
        return std::nullopt;
    }

    std::optional<ScriptError> integer(std::size_t index, int& out, int min) const {
        if (!parseNumber(m_words[index], out)) return error("'" + m_words[index] + "' is not a whole number");
        if (out < min) return error("'" + m_words[index] + "' must be at least " + std::to_string(min));
        return std::nullopt;
    }

    std::variant<Command, ScriptError> parseWait() {
        if (auto e = arity(2, 2)) return *e;
        double seconds = 0;
        if (!parseFinite(m_words[1], seconds) || seconds < 0 || seconds > 1e7)
            return error("'" + m_words[1] + "' is not a number of seconds");
        return Command{WaitCommand{framesForSeconds(seconds)}};
    }

    std::variant<Command, ScriptError> parseFrames() {
        if (auto e = arity(2, 2)) return *e;
        WaitCommand wait;
        if (auto e = integer(1, wait.frames, 0)) return *e;
        return Command{wait};
    }

    std::variant<Command, ScriptError> parseClock() {
        if (auto e = arity(2, 2)) return *e;
        const std::string& arg = m_words[1];
        ClockCommand clock;
        if (arg == "hold") {
            clock.kind = ClockCommand::Kind::Hold;
            return Command{clock};
        }
        if (arg.size() < 2 || (arg[0] != '+' && arg[0] != '=' && arg[0] != '-'))
            return error("clock takes +S, -S, =T or hold");
        clock.kind = arg[0] == '=' ? ClockCommand::Kind::Set : ClockCommand::Kind::Advance;
        const std::string digits = arg.substr(1);
        if (!parseNumber(digits, clock.seconds) || digits[0] == '+' || digits[0] == '-')
            return error("'" + arg + "' is not a whole number of seconds");
        if (arg[0] == '-') clock.seconds = -clock.seconds;
        return Command{clock};
    }

    std::variant<Command, ScriptError> parseTap() {
        if (auto e = arity(3, 3)) return *e;
        TapCommand tap;
        if (auto e = number(1, tap.x)) return *e;
        if (auto e = number(2, tap.y)) return *e;
        return Command{tap};
    }

    std::variant<Command, ScriptError> parseDrag() {
        if (auto e = arity(5, 6)) return *e;
        DragCommand drag;
        if (auto e = number(1, drag.x0)) return *e;
        if (auto e = number(2, drag.y0)) return *e;
        if (auto e = number(3, drag.x1)) return *e;
        if (auto e = number(4, drag.y1)) return *e;
        if (m_words.size() == 6) {
            if (auto e = integer(5, drag.moves, 1)) return *e;
        }
        return Command{drag};
    }

    std::variant<Command, ScriptError> parseTouch() {
        if (auto e = arity(4, 4)) return *e;
        TouchCommand touch;
        const std::string& phase = m_words[1];
        if (phase == "down") {
            touch.phase = TouchCommand::Phase::Down;
        } else if (phase == "move") {
            touch.phase = TouchCommand::Phase::Move;
        } else if (phase == "up") {
            touch.phase = TouchCommand::Phase::Up;
        } else {
            return error("touch takes down, move or up");
        }
        if (auto e = number(2, touch.x)) return *e;
        if (auto e = number(3, touch.y)) return *e;
        return Command{touch};
    }

    std::variant<Command, ScriptError> parseKey() {
        if (auto e = arity(2, 2)) return *e;
        if (m_words[1] != "back") return error("unknown key '" + m_words[1] + "' (only 'back')");
        return Command{BackKeyCommand{}};
    }

    std::variant<Command, ScriptError> parseHost() {
        if (auto e = arity(2, 3)) return *e;
        HostCommand host{m_words[1], 0};
        if (!host::callbackByName(host.name)) return error("unknown host call-back '" + host.name + "'");
        if (m_words.size() == 3) {
            if (auto e = integer(2, host.arg, std::numeric_limits<int>::min())) return *e;
        }
        return Command{host};
    }

    std::variant<Command, ScriptError> parseAnswer() {
        if (auto e = arity(3, 3)) return *e;
        if (!host::isRequestName(m_words[1])) return error("unknown request '" + m_words[1] + "'");
        if (!host::answersFor(m_words[1])) return error("'" + m_words[1] + "' asks nothing to answer");
        if (m_words[2] != "yes" && m_words[2] != "no") return error("answer takes yes or no");
        return Command{AnswerCommand{m_words[1], m_words[2] == "yes"}};
    }

    std::variant<Command, ScriptError> parseDump() {
        if (auto e = arity(1, 2)) return *e;
        DumpCommand dump;
        if (m_words.size() == 2) {
            const std::string& what = m_words[1];
            if (what == "nodes") {
                dump.nodes = true;
            } else if (what == "board") {
                dump.board = true;
            } else if (what == "all") {
                dump.nodes = dump.board = true;
            } else {
                return error("dump takes nodes, board or all");
            }
        }
        return Command{dump};
    }

    std::variant<Command, ScriptError> parseShot() {
        if (auto e = arity(2, 2)) return *e;
        const std::string& path = m_words[1];
        if (path.size() < 5 || path.substr(path.size() - 4) != ".png") return error("shot needs a .png file");
        return Command{ShotCommand{path}};
    }

    std::variant<Command, ScriptError> parseBot() {
        if (auto e = arity(2, 2)) return *e;
        BotCommand bot;
        if (auto e = integer(1, bot.moves, 0)) return *e;
        return Command{bot};
    }

    std::variant<Command, ScriptError> parseExpect() {
        if (m_words.size() < 4) return error("expect takes PATH OP VALUE");
        ExpectCommand expect;
        expect.path = m_words[1];
        expect.op = m_words[2];
        static const char* const kOps[] = {"==", "!=", "<", "<=", ">", ">="};
        bool known = false;
        for (const char* op : kOps) known = known || expect.op == op;
        if (!known) return error("unknown comparison '" + expect.op + "'");
        std::string value;
        for (std::size_t i = 3; i < m_words.size(); ++i) value += (i > 3 ? " " : "") + m_words[i];
        expect.value = nlohmann::json::parse(value, nullptr, false);
        if (expect.value.is_discarded()) return error("'" + value + "' is not a JSON value");
        return Command{expect};
    }

    int m_number;
    std::vector<std::string> m_words;
};

bool compareValues(const nlohmann::json& actual, const std::string& op, const nlohmann::json& expected) {
    if (op == "==") return actual == expected;
    if (op == "!=") return actual != expected;
    if (!actual.is_number() || !expected.is_number()) return false;
    const double a = actual.get<double>();
    const double b = expected.get<double>();
    if (op == "<") return a < b;
    if (op == "<=") return a <= b;
    if (op == ">") return a > b;
    return a >= b;
}

}  // namespace

std::string ScriptError::describe() const {
    return "script line " + std::to_string(line) + ": " + message;
}

int framesForSeconds(double seconds) { return static_cast<int>(std::llround(seconds * kFramesPerSecond)); }

std::variant<std::vector<ScriptLine>, ScriptError> parseScript(std::istream& in) {
    std::vector<ScriptLine> lines;
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        ++number;
        std::string code = text.substr(0, text.find('#'));
        std::vector<std::string> words = splitWords(code);
        if (words.empty()) continue;
        LineParser parser(number, std::move(words));
        auto parsed = parser.parse();
        if (auto* error = std::get_if<ScriptError>(&parsed)) return *error;
        lines.push_back(ScriptLine{number, text, std::get<Command>(std::move(parsed))});
    }
    return lines;
}

std::optional<nlohmann::json> lookupPath(const nlohmann::json& root, const std::string& path) {
    const nlohmann::json* node = &root;
    std::size_t i = 0;
    while (i < path.size()) {
        if (path[i] == '.') {
            ++i;
            continue;
        }
        if (path[i] == '[') {
            const std::size_t close = path.find(']', i);
            if (close == std::string::npos) return std::nullopt;
            std::size_t index = 0;
            const std::string digits = path.substr(i + 1, close - i - 1);
            auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
            if (ec != std::errc() || ptr != digits.data() + digits.size()) return std::nullopt;
            if (!node->is_array() || index >= node->size()) return std::nullopt;
            node = &(*node)[index];
            i = close + 1;
            continue;
        }
        const std::size_t end = path.find_first_of(".[", i);
        const std::string key = path.substr(i, end == std::string::npos ? std::string::npos : end - i);
        i = end == std::string::npos ? path.size() : end;
        // "length" of an array is its size, so scripts can count requests.
        if (key == "length" && node->is_array() && i == path.size()) return nlohmann::json(node->size());
        if (!node->is_object() || !node->contains(key)) return std::nullopt;
        node = &(*node)[key];
    }
    return *node;
}

std::string checkExpectation(const nlohmann::json& last, const ExpectCommand& expect) {
    const std::optional<nlohmann::json> actual = lookupPath(last, expect.path);
    if (!actual) return expect.path + " is not in the last output";
    if (compareValues(*actual, expect.op, expect.value)) return "";
    return "expected " + expect.path + " " + expect.op + " " + expect.value.dump() + ", got " + actual->dump();
}

}  // namespace app
