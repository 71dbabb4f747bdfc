#pragma once
// The commit journal: the new content of every file of one change that spans
// several save files. It is on disk, whole, before the first of those files
// is replaced and removed after the last, so a start-up that finds it
// replays it and every file ends up after the change.
//
// Layout (little-endian): "ZJNL", entry count u32, per entry the file name
// length u32, the name, the content length u32, the content; then an FNV-1a
// hash u32 of everything before it.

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
