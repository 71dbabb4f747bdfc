#pragma once
// The commit journal: the new content of every file of one change that spans
// several save files. It is on disk, whole, before the first of those files
// is replaced and removed after the last, so a start-up that finds it
// replays it and every file ends up after the change.
//
// Layout (little-endian): "ZJNL", entry count u32, per entry the file name
// length u32, the name, the content length u32, the content; then an FNV-1a
// hash u32 of everything before it. A journal of no entries is a finished
// one: it replays nothing.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr char kJournalFileName[] = "zumpelChinaSave.journal";

struct JournalEntry {
    std::string fileName;  // a name in the save directory, no separator
    std::string bytes;
};

std::string encodeJournal(const std::vector<JournalEntry>& entries);

// Nothing when the bytes are not a whole journal (cut short, damaged, or
// naming a file outside the save directory).
std::optional<std::vector<JournalEntry>> decodeJournal(std::string_view bytes);

// Removes the journal at `path` or, when it cannot be removed, replaces it by
// a finished one, so that it never replays over later writes. False when
// neither works: the journal is still on disk as it was.
bool finishJournal(const std::string& path);

struct JournalReplay {
    // False: cut short, damaged, or naming something other than a save file;
    // dropped, the files are as before its change.
    bool valid = false;
    // Entries whose file could not be written: their content is in the
    // journal only, which therefore stays.
    std::vector<JournalEntry> unrestored;
    // Entries written to their files.
    int restored = 0;
    // The first error writing a file.
    std::string error;
    // Removed or marked done; false means it is still on disk with entries.
    bool finished = false;
};

// Completes the commit of the journal `bytes` found in `directory` (ending
// in a separator): writes every entry to its file and finishes the journal.
// `accepts` says whether an entry names a save file and fits it.
JournalReplay replayJournal(const std::string& directory, std::string_view bytes,
                            const std::function<bool(const JournalEntry&)>& accepts);
