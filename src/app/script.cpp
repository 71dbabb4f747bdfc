/*
 * Turns script text into a flat list of checked commands, or into the first error met.
 * ScriptReader pulls raw lines through readLine, cuts comments, handles include, repeat and end
 * itself, and gives other lines to a LineParser, which picks a parse function by the first word.
 * An included file gets a reader of its own that appends to the same list, and a closing repeat
 * block copies its lines there, so the command limit covers the unrolled script. Errors travel as
 * return values: an empty optional means success, and a filled one ends the reading.
 */
#include "app/script.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>

#include "host/answers.h"
#include "host/callbacks.h"
#include "state/requests.h"

namespace app {

namespace {

constexpr double kFramesPerSecond = 60.0;
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string word;
    while (in >> word) words.push_back(word);
    return words;
}

// The whole text must be the number: "12x" stops from_chars before the end and fails, and so does
// an empty text. from_chars takes no leading plus, so one is stepped over first. After a failure
// `out` may already hold the part that was read.
template <typename T>
bool parseNumber(const std::string& text, T& out) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+') ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end;
}

// from_chars also reads "inf" and "nan" into a double. A NaN would slip through the callers' range
// checks, because each comparison with it is false.
bool parseFinite(const std::string& text, double& out) {
    return parseNumber(text, out) && std::isfinite(out);
}

// The newline is left out because readLine ends a line there.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// How deep [ and { nest in a JSON text, outside its strings.
int jsonDepth(const std::string& text) {
    int depth = 0, deepest = 0;
    bool inString = false;
    // Brackets inside a string do not count: [{"a":"]]"}] gives 2. The scan does not check that
    // brackets match; the JSON parser refuses such text afterwards.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Steps over the escaped character, so that \" does not end the string. A backslash at
            // the very end moves i past the size, which the loop condition stops.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

// expect PATH OP VALUE, split on the raw line: a selection in the path may
// hold spaces ("labels[text=TIME UP!].x") and the value is the rest as written.
struct ExpectWords {
    std::string path, op, value;
};

// For "expect labels[text=TIME UP!].x == 5" the path is "labels[text=TIME UP!].x", the operator
// "==" and the value "5". Missing parts come back empty and are left to parseExpect to refuse.
ExpectWords splitExpect(const std::string& code) {
    std::size_t i = 0;
    auto skipSpace = [&] {
        while (i < code.size() && isSpace(code[i])) ++i;
    };
    auto word = [&] {
        const std::size_t start = i;
        while (i < code.size() && !isSpace(code[i])) ++i;
        return code.substr(start, i - start);
    };
    skipSpace();
    word();  // "expect"
    skipSpace();
    ExpectWords out;
    const std::size_t start = i;
    while (i < code.size() && !isSpace(code[i])) {
        if (code[i] == '[') {
            const std::size_t close = code.find(']', i);
            // An unclosed bracket takes the rest of the line as path, which leaves the operator
            // and value empty.
            if (close == std::string::npos) {
                i = code.size();
                break;
            }
            // Lands on the closing bracket; the step below moves past it, and the path goes on
            // until a space outside brackets.
            i = close;
        }
        ++i;
    }
    out.path = code.substr(start, i - start);
    skipSpace();
    out.op = word();
    skipSpace();
    std::size_t end = code.size();
    while (end > i && isSpace(code[end - 1])) --end;
    out.value = i < end ? code.substr(i, end - i) : "";
    return out;
}

// Parses one line that is neither blank nor include, repeat or end. The word list must not be
// empty, since parse() reads its first word unchecked; ScriptReader::line returns early for blank
// lines. The raw text is kept beside the words because expect needs its spaces.
class LineParser {
public:
    LineParser(std::int64_t number, std::string code, std::vector<std::string> words)
        : m_number(number), m_code(std::move(code)), m_words(std::move(words)) {}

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
        if (name == "seed") return parseSeed();
        return error("unknown command " + quoteWord(name));
    }

private:
    // The file name stays empty here; ScriptReader::line builds the error again with the name of
    // the file it is reading.
    ScriptError error(const std::string& message) const { return ScriptError{m_number, message, {}}; }

    // The counts include the command word, so arity(2, 2) means one argument. It has to run before
    // a parse function reads m_words[1] and beyond, as those reads are not checked.
    std::optional<ScriptError> arity(std::size_t min, std::size_t max) const {
        if (m_words.size() < min) return error(quoteWord(m_words[0]) + " is missing an argument");
        if (m_words.size() > max) return error(quoteWord(m_words[0]) + " has too many arguments");
        return std::nullopt;
    }

    // A design point coordinate; touches may fall off the canvas, not off any screen.
    std::optional<ScriptError> coordinate(std::size_t index, float& out) const {
        // The range is checked on the double, before narrowing to float, so a huge number is
        // refused rather than converted.
        double value = 0;
        if (!parseFinite(m_words[index], value) || std::fabs(value) > kMaxCoordinate)
            return error(quoteWord(m_words[index]) + " is not a coordinate in -10000..10000");
        out = static_cast<float>(value);
        return std::nullopt;
    }

    // A number too large for int fails inside parseNumber instead of wrapping, and "2.5" fails
    // because reading stops at the point. `out` may be written even when an error is returned; the
    // callers then drop their command.
    std::optional<ScriptError> integer(std::size_t index, int& out, int min, int max) const {
        if (!parseNumber(m_words[index], out) || out < min || out > max)
            return error(quoteWord(m_words[index]) + " is not a whole number in " + std::to_string(min) +
                         ".." + std::to_string(max));
        return std::nullopt;
    }

    std::variant<Command, ScriptError> parseWait() {
        if (auto e = arity(2, 2)) return *e;
        double seconds = 0;
        // The bound also protects the conversion to int: 3600 seconds become 216000 frames, the
        // same limit that frames has.
        if (!parseFinite(m_words[1], seconds) || seconds < 0 || seconds > kMaxCommandSeconds)
            return error(quoteWord(m_words[1]) + " is not a number of seconds in 0.." +
                         std::to_string(kMaxCommandSeconds));
        return Command{WaitCommand{framesForSeconds(seconds)}};
    }

    std::variant<Command, ScriptError> parseFrames() {
        if (auto e = arity(2, 2)) return *e;
        WaitCommand wait;
        if (auto e = integer(1, wait.frames, 0, kMaxCommandFrames)) return *e;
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
        // Asking for two characters refuses a lone sign, so the digits taken below are not empty
        // and digits[0] can be read.
        if (arg.size() < 2 || (arg[0] != '+' && arg[0] != '=' && arg[0] != '-'))
            return error("clock takes +S, -S, =T or hold");
        clock.kind = arg[0] == '=' ? ClockCommand::Kind::Set : ClockCommand::Kind::Advance;
        const std::string digits = arg.substr(1);
        // A second sign has to be refused by hand, because parseNumber alone would accept "=+5".
        if (!parseNumber(digits, clock.seconds) || digits[0] == '+' || digits[0] == '-' ||
            clock.seconds < 0 || clock.seconds > kMaxClockSecond) {
            if (clock.kind == ClockCommand::Kind::Set)
                return error(quoteWord(arg) + " is not a second since 1970 in 0.." +
                             std::to_string(kMaxClockSecond));
            return error(quoteWord(arg) + " is not a whole number of seconds in 0.." +
                         std::to_string(kMaxClockSecond));
        }
        // The sign is applied after the range check, so "-30" passes as 30 and then becomes an
        // Advance of -30 seconds. A Set stays at zero or above.
        if (arg[0] == '-') clock.seconds = -clock.seconds;
        return Command{clock};
    }

    std::variant<Command, ScriptError> parseTap() {
        if (auto e = arity(3, 3)) return *e;
        TapCommand tap;
        if (auto e = coordinate(1, tap.x)) return *e;
        if (auto e = coordinate(2, tap.y)) return *e;
        return Command{tap};
    }

    std::variant<Command, ScriptError> parseDrag() {
        if (auto e = arity(5, 6)) return *e;
        DragCommand drag;
        if (auto e = coordinate(1, drag.x0)) return *e;
        if (auto e = coordinate(2, drag.y0)) return *e;
        if (auto e = coordinate(3, drag.x1)) return *e;
        if (auto e = coordinate(4, drag.y1)) return *e;
        // Without the sixth word the number of moves keeps the default of DragCommand, 4.
        if (m_words.size() == 6) {
            if (auto e = integer(5, drag.moves, 1, kMaxDragMoves)) return *e;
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
        if (auto e = coordinate(2, touch.x)) return *e;
        if (auto e = coordinate(3, touch.y)) return *e;
        return Command{touch};
    }

    std::variant<Command, ScriptError> parseKey() {
        if (auto e = arity(2, 2)) return *e;
        if (m_words[1] != "back" && m_words[1] != "escape")
            return error("unknown key " + quoteWord(m_words[1]) + " (only 'back' or 'escape')");
        return Command{BackKeyCommand{m_words[1] == "escape"}};
    }

    std::variant<Command, ScriptError> parseSeed() {
        if (auto e = arity(2, 2)) return *e;
        SeedCommand seed;
        if (auto e = integer(1, seed.seed, 0, std::numeric_limits<int>::max())) return *e;
        return Command{seed};
    }

    std::variant<Command, ScriptError> parseHost() {
        if (auto e = arity(2, 3)) return *e;
        // The argument stays 0 when the line gives none. Looking the name up now makes a misspelt
        // call-back a parse error instead of a surprise in the middle of a run.
        HostCommand host{m_words[1], 0};
        if (!host::callbackByName(host.name)) return error("unknown host call-back " + quoteWord(host.name));
        if (m_words.size() == 3) {
            if (auto e =
                    integer(2, host.arg, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()))
                return *e;
        }
        return Command{host};
    }

    std::variant<Command, ScriptError> parseAnswer() {
        if (auto e = arity(3, 3)) return *e;
        // Two separate refusals: a name that is no request at all, and a real request that has no
        // answers to choose from.
        if (!host::isRequestName(m_words[1])) return error("unknown request " + quoteWord(m_words[1]));
        if (!host::answersFor(m_words[1])) return error(quoteWord(m_words[1]) + " asks nothing to answer");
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
        // Five characters leave at least one before the extension. The comparison is
        // case-sensitive, so "a.PNG" is refused, and a path with a space already fails the
        // argument count.
        if (path.size() < 5 || path.substr(path.size() - 4) != ".png") return error("shot needs a .png file");
        return Command{ShotCommand{path}};
    }

    std::variant<Command, ScriptError> parseBot() {
        if (auto e = arity(2, 2)) return *e;
        BotCommand bot;
        if (auto e = integer(1, bot.moves, 0, kMaxBotMoves)) return *e;
        return Command{bot};
    }

    std::variant<Command, ScriptError> parseExpect() {
        ExpectWords words = splitExpect(m_code);
        // Checking the value covers the other parts too, since a missing word shifts the rest to
        // the left: "expect == 5" reads "==" as path, "5" as operator and nothing as value.
        if (words.value.empty()) return error("expect takes PATH OP VALUE");
        static const char* const kOps[] = {"==", "!=", "<", "<=", ">", ">="};
        bool known = false;
        for (const char* op : kOps) known = known || words.op == op;
        if (!known) return error("unknown comparison " + quoteWord(words.op));
        // The parsed value is copied and compared recursively: bound its depth first.
        if (jsonDepth(words.value) > kMaxExpectDepth)
            return error("the value nests deeper than " + std::to_string(kMaxExpectDepth) + " levels");
        // With exceptions switched off, bad JSON comes back as a discarded value, which is tested
        // next. Text to compare must be quoted in the script: "GO" with its quotes is JSON, a bare
        // GO is not. words.value is not moved, because the error message still needs it.
        ExpectCommand expect{std::move(words.path), std::move(words.op),
                             nlohmann::json::parse(words.value, nullptr, false)};
        if (expect.value.is_discarded()) return error(quoteWord(words.value) + " is not a JSON value");
        return Command{std::move(expect)};
    }

    std::int64_t m_number;
    std::string m_code;
    std::vector<std::string> m_words;
};

}  // namespace

namespace {

std::string placeOf(std::int64_t line, const std::string& file) {
    return (file.empty() ? "script" : quoteWord(file)) + " line " + std::to_string(line);
}

}  // namespace

std::string ScriptError::describe() const {
    if (line == 0) return (file.empty() ? "script" : quoteWord(file)) + ": " + message;
    return placeOf(line, file) + ": " + message;
}

std::string ScriptLine::place() const { return placeOf(number, file); }

// Rounds halves away from zero: 0.125 seconds are 7.5 frames and become 8. The result must fit an
// int, which parseWait ensures by limiting the seconds first.
int framesForSeconds(double seconds) { return static_cast<int>(std::llround(seconds * kFramesPerSecond)); }

std::string shownWord(const std::string& word, std::size_t maxBytes) {
    std::string shown = word;
    if (shown.size() > maxBytes) {
        // shown[cut] is the first byte to be dropped; while it continues a character, the cut
        // moves back to where that character starts. With a limit of 80 and a two-byte character
        // at indexes 79 and 80, the cut becomes 79. The dots are added on top of the limit.
        std::size_t cut = maxBytes;
        // Never cut a UTF-8 character in two.
        while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80) --cut;
        shown = shown.substr(0, cut) + "...";
    }
    for (char& c : shown) {
        // Where char is signed, bytes from 0x80 up would be negative and count as below 0x20,
        // turning UTF-8 letters into question marks.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) c = '?';
    }
    return shown;
}

std::string quoteWord(const std::string& word) { return "'" + shownWord(word) + "'"; }

namespace {

// kEnd stands for a failed read as well as for the end of the text; the stream's bad bit tells the
// two apart.
enum class LineRead { kLine, kEnd, kTooLong };

// One line without its newline, at most kMaxLineBytes of it, so that an
// endless line (--script /dev/zero) is refused instead of held.
LineRead readLine(std::istream& in, std::string& text) {
    text.clear();
    // Bytes are taken straight from the buffer, so the stream does not update its own state, and
    // the bits are set by hand below.
    std::streambuf* buffer = in.rdbuf();
    if (buffer == nullptr) return LineRead::kEnd;
    try {
        for (;;) {
            const std::streambuf::int_type c = buffer->sbumpc();
            if (std::streambuf::traits_type::eq_int_type(c, std::streambuf::traits_type::eof())) {
                in.setstate(std::ios::eofbit);
                // A last line without a newline still counts as a line; the end is then reported
                // by the next call.
                return text.empty() ? LineRead::kEnd : LineRead::kLine;
            }
            if (c == '\n') return LineRead::kLine;
            // Tested after the newline check and before storing, so a line of exactly 65536 bytes
            // passes and one more byte is too long.
            if (text.size() == kMaxLineBytes) return LineRead::kTooLong;
            text.push_back(std::streambuf::traits_type::to_char_type(c));
        }
    } catch (...) {
        // A buffer that throws is a failed read, as the stream itself reports one.
        in.setstate(std::ios::badbit);
        return LineRead::kEnd;
    }
}

// The lines of one file (the script or an included one) appended to a
// script, with repeat blocks unrolled as they close.
class ScriptReader {
public:
    // `lines` is held by reference and shared with the readers of included files, so it must
    // outlive them. `depth` is 0 for the script itself and grows by one with each include.
    ScriptReader(std::vector<ScriptLine>& lines, std::optional<std::filesystem::path> includeDir, int depth)
        : m_lines(lines), m_includeDir(std::move(includeDir)), m_depth(depth) {}

    std::optional<ScriptError> read(std::istream& in, const std::string& file) {
        m_file = file;
        std::string text;
        std::int64_t number = 0;
        for (;;) {
            const LineRead got = readLine(in, text);
            if (got == LineRead::kEnd) break;
            // Blank and comment lines are counted too, so the numbers in messages match the file
            // as an editor shows it.
            ++number;
            if (got == LineRead::kTooLong)
                return error(number, "longer than " + std::to_string(kMaxLineBytes) + " bytes");
            if (text.empty()) continue;
            // sizeof counts the closing zero of the literal, so 4 - 1 = 3 bytes are erased.
            // Included files have their mark removed as well, since each reader counts from 1. A
            // line that held nothing else is then skipped as blank.
            if (number == 1 && text.starts_with(kByteOrderMark)) text.erase(0, sizeof kByteOrderMark - 1);
            if (auto e = line(number, text)) return e;
        }
        // The loop leaves in the same way at the end and on a failed read. `number` is the last
        // line received, so the failure lies in the one after it.
        if (in.bad())
            return ScriptError{0, "reading stopped at line " + std::to_string(number + 1) + ": read error",
                               m_file};
        // With several blocks open, the innermost is reported, at the line of its repeat.
        if (!m_blocks.empty()) return error(m_blocks.back().number, "repeat without end");
        return std::nullopt;
    }

private:
    // `first` is an index rather than an iterator, because m_lines may move its elements as it
    // grows while the block is open.
    struct Block {
        std::int64_t number;  // of its repeat line
        std::size_t first;    // its first line in m_lines
        int times;
    };

    ScriptError error(std::int64_t number, const std::string& message) const {
        return ScriptError{number, message, m_file};
    }

    std::optional<ScriptError> line(std::int64_t number, const std::string& text) {
        // Without a '#', find returns npos and the whole line is kept. The cut comes before words
        // or quotes are looked at, so a '#' inside an expect string starts a comment too.
        std::string code = text.substr(0, text.find('#'));
        std::vector<std::string> words = splitWords(code);
        if (words.empty()) return std::nullopt;
        if (words[0] == "include") return include(number, words);
        if (words[0] == "repeat") return repeat(number, words);
        if (words[0] == "end") return end(number, words);
        auto parsed = LineParser(number, std::move(code), std::move(words)).parse();
        if (auto* e = std::get_if<ScriptError>(&parsed)) return error(e->line, e->message);
        // Stores the line as written, comment included, next to its parsed command.
        return add(number, ScriptLine{number, m_file, text, std::get<Command>(std::move(parsed))});
    }

    // Commands read and commands copied by repeat both enter here, so nested repeats of 10000
    // times 10000 stop at the limit instead of filling memory. The line is taken by value: end()
    // passes an element of m_lines itself, and the copy exists before push_back can move the
    // storage.
    std::optional<ScriptError> add(std::int64_t number, ScriptLine line) {
        if (m_lines.size() >= kMaxScriptCommands)
            return error(number,
                         "the script runs more than " + std::to_string(kMaxScriptCommands) + " commands");
        m_lines.push_back(std::move(line));
        return std::nullopt;
    }

    std::optional<ScriptError> include(std::int64_t number, const std::vector<std::string>& words) {
        if (words.size() != 2) return error(number, "include takes one file");
        if (!m_includeDir) return error(number, "include needs a script read from a file or standard input");
        // The script is at depth 0, so files at depths 1 to 8 can be read and an include inside
        // the eighth is refused. This also ends a file that includes itself.
        if (m_depth >= kMaxIncludeDepth)
            return error(number, "includes nest deeper than " + std::to_string(kMaxIncludeDepth) + " files");
        // An absolute name replaces the folder instead of being joined to it.
        const std::filesystem::path path = *m_includeDir / words[1];
        std::error_code ec;
        // On some systems a directory opens like a file and fails only when read, so it is refused
        // first. The error code overload keeps the test from throwing.
        if (std::filesystem::is_directory(path, ec))
            return error(number, quoteWord(words[1]) + " is a directory");
        std::ifstream in(path, std::ios::binary);
        if (!in) return error(number, "cannot read " + quoteWord(words[1]) + ": " + std::strerror(errno));
        // The name for messages is built from the including file's shown name: "b.txt" included by
        // "sub/a.txt" appears as "sub/b.txt".
        const std::string shown = m_file.empty() || words[1].starts_with('/')
                                      ? words[1]
                                      : (std::filesystem::path(m_file).parent_path() / words[1]).string();
        ScriptReader included(m_lines, path.parent_path(), m_depth + 1);
        // An error from the included file already names that file and its line, so it is passed on
        // unchanged.
        return included.read(in, shown);
    }

    std::optional<ScriptError> repeat(std::int64_t number, const std::vector<std::string>& words) {
        if (words.size() != 2) return error(number, "repeat takes a number of times");
        int times = 0;
        if (!parseNumber(words[1], times) || times < 1 || times > kMaxRepeat)
            return error(number, quoteWord(words[1]) + " is not a whole number of times in 1.." +
                                     std::to_string(kMaxRepeat));
        // The lines that follow are added once as they are read, which is the first of the `times`
        // runs; end() adds the others.
        m_blocks.push_back({number, m_lines.size(), times});
        return std::nullopt;
    }

    std::optional<ScriptError> end(std::int64_t number, const std::vector<std::string>& words) {
        if (words.size() != 1) return error(number, "end takes nothing");
        if (m_blocks.empty()) return error(number, "end without repeat");
        // Copied, because pop_back destroys the element while its values are still needed.
        const Block block = m_blocks.back();
        m_blocks.pop_back();
        // Fixed before copying, so that the copies are not copied again. For "repeat 3" with two
        // commands and first = 4, last is 6 and two rounds append four lines, making six in all.
        // An inner block closes first, so its unrolled lines lie within the outer block's range.
        const std::size_t last = m_lines.size();
        for (int again = 1; again < block.times; ++again) {
            for (std::size_t i = block.first; i < last; ++i) {
                if (auto e = add(number, m_lines[i])) return e;
            }
        }
        return std::nullopt;
    }

    std::vector<ScriptLine>& m_lines;
    std::optional<std::filesystem::path> m_includeDir;
    int m_depth;
    std::string m_file;
    // Open repeat blocks, the innermost last. Each reader has its own, so an end in an included
    // file cannot close a repeat of the file that includes it.
    std::vector<Block> m_blocks;
};

}  // namespace

std::variant<std::vector<ScriptLine>, ScriptError> parseScript(
    std::istream& in, const std::optional<std::filesystem::path>& includeDir) {
    std::vector<ScriptLine> lines;
    // The empty file name marks the script itself, which messages then call "script". Lines
    // gathered before an error are dropped with the local list.
    ScriptReader reader(lines, includeDir, 0);
    if (auto error = reader.read(in, "")) return *error;
    return lines;
}

}  // namespace app
