// Writes the five save files of a game state into a directory, through the
// game's own writers, for script tests that start from a saved state.
//
// usage: save_fixture DIR [NAME=VALUE | NAME=V0,V1,.. | NAME[I]=VALUE ...]
// NAME is a global of the saved state (m_nMoney, m_savePimoLv, ...); a list
// sets an array from index 0. Everything else keeps its start value.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "state/globals.h"
#include "state/save_files.h"

namespace {

// A saved global: its ints, or its flags.
struct Field {
    // Table entries fill these members by position and set one of the two pointers: {&m_nMoney}
    // gives a single int, {nullptr, m_bTrophyClear, 20} gives twenty flags. The count has to match
    // the real array length, since it is the sole bound on writes.
    int* ints = nullptr;
    bool* flags = nullptr;
    int count = 1;

    // Does no bounds check of its own; apply() compares the index with count before it calls this.
    // For a flag, a nonzero value such as 2 or -1 becomes true.
    void set(int index, int value) const {
        if (ints) {
            ints[index] = value;
        } else {
            flags[index] = value != 0;
        }
    }
};

// The map holds addresses of the live globals, so setting a value through it changes the state
// that the writers save. A global that is not listed here cannot be set from the command line.
const std::map<std::string, Field>& fields() {
    static const std::map<std::string, Field> kFields = {
        {"m_nHeartNum", {&m_nHeartNum}},
        {"m_saveTutorial", {&m_saveTutorial}},
        {"m_saveTutorialOk", {&m_saveTutorialOk}},
        {"m_saveTutoRankOk", {&m_saveTutoRankOk}},
        {"m_savePreTime", {&m_savePreTime}},
        {"m_nLevel", {&m_nLevel}},
        {"m_nLevelCnt", {&m_nLevelCnt}},
        {"m_nMoney", {&m_nMoney}},
        {"m_nBestScore", {&m_nBestScore}},
        {"m_nGameShop", {&m_nGameShop}},
        {"m_Item01Num", {&m_Item01Num}},
        {"m_Item02Num", {&m_Item02Num}},
        {"m_savePimoLv", {m_savePimoLv, nullptr, 7}},
        {"m_savePimoLock", {m_savePimoLock, nullptr, 8}},
        {"m_nMissionSuccess", {nullptr, m_nMissionSuccess, 25}},
        {"m_bTrophyClear", {nullptr, m_bTrophyClear, 20}},
        {"m_nTrophyCondition", {m_nTrophyCondition, nullptr, 20}},
        {"m_bTrophyNew", {nullptr, m_bTrophyNew, 20}},
        {"m_saveTrophyNewTime", {m_saveTrophyNewTime, nullptr, 20}},
    };
    return kFields;
}

// Accepts a whole decimal number or nothing: "12x" stops at the x and is refused. On failure value
// is left as it was.
bool parseInt(const std::string& text, int& value) {
    char* end = nullptr;
    const long parsed = std::strtol(text.c_str(), &end, 10);
    // The empty test is needed because strtol reads "" as 0 and stops right at the terminator,
    // which would pass for a number.
    if (text.empty() || *end != '\0' || parsed < INT32_MIN || parsed > INT32_MAX) return false;
    value = static_cast<int>(parsed);
    return true;
}

// Keeps empty pieces, so "1,,2" gives "1", "" and "2", and a text without a comma gives one piece.
// apply() then refuses the empty piece through parseInt.
std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1) {
        parts.push_back(text.substr(start, comma - start));
    }
    parts.push_back(text.substr(start));
    return parts;
}

// Sets consecutive elements from the given index: m_savePimoLv[2]=4,5 puts 4 at index 2 and 5 at
// index 3. Values ahead of a bad one stay set, but main() exits before it writes anything.
bool apply(const std::string& assignment) {
    const std::size_t equals = assignment.find('=');
    if (equals == std::string::npos) return false;
    std::string name = assignment.substr(0, equals);
    int index = 0;
    const std::size_t bracket = name.find('[');
    if (bracket != std::string::npos) {
        // The closing bracket is tested first, so "A[" is refused before the length is computed.
        // For "A[3]" the digits start at 2 and the length is 4 - 1 - 2 = 1.
        if (name.back() != ']' || !parseInt(name.substr(bracket + 1, name.size() - bracket - 2), index)) {
            return false;
        }
        name.resize(bracket);
    }
    const auto found = fields().find(name);
    if (found == fields().end()) return false;
    const Field& field = found->second;
    for (const std::string& part : split(assignment.substr(equals + 1))) {
        int value = 0;
        // Checked for each value, so a list may not run past the end: m_savePimoLv[5]=1,2,3 fails
        // at index 7.
        if (index < 0 || index >= field.count || !parseInt(part, value)) return false;
        field.set(index++, value);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: save_fixture DIR [NAME=VALUE ...]\n");
        return 2;
    }
    // Has to come before the assignments, so that they override the start values and not the other
    // way round.
    initZumpel();
    for (int i = 2; i < argc; ++i) {
        if (!apply(argv[i])) {
            std::fprintf(stderr, "save_fixture: bad assignment %s\n", argv[i]);
            return 2;
        }
    }
    const std::filesystem::path dir = argv[1];
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    for (const char* name : {"zumpelChinaJuce.dat", "zumpelChinaTime.dat", "zumpelChinaSave.dat",
                             "zumpelChinaTrophy.dat", "zumpelChinaTrophyNew.dat"}) {
        std::filesystem::remove(dir / name, error);
    }
    setSaveDirectory(argv[1]);
    // A read composes each file's path; the files are gone, so the reads fail
    // and leave the values set above.
    zumpelHeartRead();
    zumpelTimeRead();
    zumpelSaveFileRead();
    zumpelSaveTrophyRead();
    zumpelSaveTrophyNewRead();
    // The first failed write skips the later ones. The flush below runs in either case, and the
    // result alone decides the exit code.
    const bool written = zumpelHeartWrite() && zumpelTimeWrite() && zumpelSaveFileWrite() &&
                         zumpelSaveTrophyWrite() && zumpelSaveTrophyNewWrite();
    flushSaveFiles();
    if (!written) {
        std::fprintf(stderr, "save_fixture: cannot write the save files into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
