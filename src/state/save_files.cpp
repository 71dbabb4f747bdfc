#include "state/save_files.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "state/atomic_file.h"
#include "state/globals.h"
#include "state/save_journal.h"
#include "state/save_layout.h"
#include "state/save_ranges.h"
#include "state/save_writer.h"
#include "state/wall_clock.h"

namespace {

std::string g_saveDirectory;

std::mutex g_logMutex;
std::function<void(const std::string&)> g_logSink;

// Far above a journal of all five files (about 700 bytes).
constexpr std::size_t kMaxJournalSize = 4096;

// Files that could be neither read nor moved aside: never written this run.
std::set<std::string> g_protectedPaths;
bool g_writeRefused = false;
bool g_refusalNoticed = false;

// The writes made while a SaveCommit is open, newest content per file.
int g_commitDepth = 0;
std::vector<SaveEntry> g_commitEntries;

void saveLog(const std::string& line) {
    std::lock_guard<std::mutex> lock(g_logMutex);
    if (g_logSink) {
        g_logSink(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

SaveWriter& writer() {
    // Destroyed at exit after writing whatever is still pending.
    static SaveWriter s_writer(saveLog);
    return s_writer;
}

const SaveFileLayout* const kLayouts[] = {&kHeartFile, &kTimeFile, &kProgressFile, &kTrophyFile,
                                          &kTrophyNewFile};

const SaveFileLayout* layoutNamed(const std::string& fileName) {
    for (const SaveFileLayout* layout : kLayouts) {
        if (fileName == layout->fileName) return layout;
    }
    return nullptr;
}

// The file's first limit + 1 bytes; nothing when it cannot be read.
std::optional<std::string> leadingBytesOf(const std::string& path, std::size_t limit) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return std::nullopt;
    std::string bytes(limit + 1, '\0');
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return std::nullopt;
    return bytes;
}

// Each stored value into its valid range (save_ranges.h), right after a read.
void bringIntoRange(const SaveFileLayout& layout) {
    if (&layout == &kHeartFile) bringHeartFileIntoRange();
    if (&layout == &kTimeFile) bringTimeFileIntoRange(wallClockNow());
    if (&layout == &kProgressFile) bringProgressFileIntoRange();
    if (&layout == &kTrophyFile) bringTrophyFileIntoRange();
}

// Finishes a commit that a crash cut short: the journal is whole only if it
// was renamed into place, so a whole one is written out and a damaged one
// dropped (its files were not touched yet).
void replayJournal(const std::string& directory) {
    const std::string journal = directory + kJournalFileName;
    if (::access(journal.c_str(), F_OK) != 0) return;
    const std::optional<std::string> bytes = leadingBytesOf(journal, kMaxJournalSize);
    if (!bytes) {
        saveLog("save journal " + journal + " cannot be read; kept for the next start");
        return;
    }
    // Longer than any journal is damaged, and so fails to decode.
    const auto entries = decodeJournal(*bytes);
    bool valid = entries.has_value();
    if (valid) {
        valid = std::all_of(entries->begin(), entries->end(), [](const JournalEntry& entry) {
            const SaveFileLayout* layout = layoutNamed(entry.fileName);
            return layout && entry.bytes.size() == layout->size;
        });
    }
    if (!valid) {
        saveLog("save journal " + journal + " is damaged; dropped, the save files are as before its change");
        removeFileDurably(journal);
        return;
    }
    for (const JournalEntry& entry : *entries) {
        std::string error;
        if (!writeFileAtomically(directory + entry.fileName, entry.bytes, error)) {
            saveLog("save journal " + journal + " cannot be replayed (" + error +
                    "); kept for the next start");
            return;
        }
    }
    removeFileDurably(journal);
    saveLog("save journal " + journal + " replayed: an interrupted save was completed");
}

// Once per directory and run, before its first file is read.
void recoverDirectory(const std::string& directory) {
    static std::set<std::string> s_recovered;
    if (!s_recovered.insert(directory).second) return;
    writer().flush();
    for (const SaveFileLayout* layout : kLayouts)
        ::unlink(temporaryPathOf(directory + layout->fileName).c_str());
    ::unlink(temporaryPathOf(directory + kJournalFileName).c_str());
    replayJournal(directory);
}

// Moves an unreadable file out of the way so that its bytes survive the
// fresh write that follows. One that cannot be moved is never written over
// in this run.
void keepUnreadable(const std::string& path, const std::string& why) {
    const std::string stamp = std::to_string(static_cast<std::uint32_t>(wallClockNow()));
    std::string kept = path + ".unreadable-" + stamp;
    for (int n = 2; ::access(kept.c_str(), F_OK) == 0; ++n)
        kept = path + ".unreadable-" + stamp + "-" + std::to_string(n);
    if (fileSystemCalls().rename(path.c_str(), kept.c_str()) == 0) {
        saveLog("save file " + path + " " + why + "; its bytes are kept in " + kept +
                " and it is written afresh");
        return;
    }
    g_protectedPaths.insert(path);
    saveLog("save file " + path + " " + why +
            " and cannot be moved aside; it is left as it is and not written");
}

bool readSaveFile(const SaveFileLayout& layout) {
    std::string& path = *layout.path;
    if (path.empty()) {
        recoverDirectory(g_saveDirectory);
        path = g_saveDirectory + layout.fileName;
    }
    writer().waitFor(path);
    // The newest state is in memory only: re-reading the disk would undo it.
    if (writer().lastWriteFailed(path) || g_protectedPaths.count(path)) return true;

    std::string bytes;
    std::string error;
    switch (readFileOfSize(path, layout.size, bytes, error)) {
        case ReadStatus::kOk:
            decodeSaveFile(layout, bytes);
            bringIntoRange(layout);
            return true;
        case ReadStatus::kMissing:
            return false;
        case ReadStatus::kWrongSize:
            keepUnreadable(path, "is not " + std::to_string(layout.size) + " bytes long");
            return false;
        case ReadStatus::kFailed:
            keepUnreadable(path, "cannot be read (" + error + ")");
            return false;
    }
    return false;
}

bool writeSaveFile(const SaveFileLayout& layout) {
    const std::string& path = *layout.path;
    if (path.empty()) return false;
    if (g_protectedPaths.count(path)) {
        g_writeRefused = true;
        return false;
    }
    std::string bytes = encodeSaveFile(layout);
    if (g_commitDepth > 0) {
        const auto same = std::find_if(g_commitEntries.begin(), g_commitEntries.end(),
                                       [&](const SaveEntry& entry) { return entry.path == path; });
        if (same == g_commitEntries.end()) {
            g_commitEntries.push_back({path, std::move(bytes)});
        } else {
            same->bytes = std::move(bytes);
        }
        return true;
    }
    return writer().submit(path, std::move(bytes));
}

}  // namespace

SaveCommit::SaveCommit() { ++g_commitDepth; }

SaveCommit::~SaveCommit() {
    if (--g_commitDepth > 0) return;
    std::vector<SaveEntry> entries = std::move(g_commitEntries);
    g_commitEntries.clear();
    if (entries.size() == 1) {
        writer().submit(entries.front().path, std::move(entries.front().bytes));
    } else {
        writer().submitTogether(std::move(entries));
    }
}

void setSaveDirectory(const std::string& directory) {
    g_saveDirectory = directory;
    if (!g_saveDirectory.empty() && g_saveDirectory.back() != '/') g_saveDirectory += '/';
}

const std::string& saveDirectory() { return g_saveDirectory; }

void setSaveFileLog(std::function<void(const std::string& line)> sink) {
    std::lock_guard<std::mutex> lock(g_logMutex);
    g_logSink = std::move(sink);
}

bool zumpelHeartRead() { return readSaveFile(kHeartFile); }
bool zumpelTimeRead() { return readSaveFile(kTimeFile); }
bool zumpelSaveFileRead() { return readSaveFile(kProgressFile); }
bool zumpelSaveTrophyRead() { return readSaveFile(kTrophyFile); }
bool zumpelSaveTrophyNewRead() { return readSaveFile(kTrophyNewFile); }

bool zumpelHeartWrite() { return writeSaveFile(kHeartFile); }
bool zumpelTimeWrite() { return writeSaveFile(kTimeFile); }
bool zumpelSaveFileWrite() { return writeSaveFile(kProgressFile); }
bool zumpelSaveTrophyWrite() { return writeSaveFile(kTrophyFile); }
bool zumpelSaveTrophyNewWrite() { return writeSaveFile(kTrophyNewFile); }

void zumpelTrophyNewCheck(int i) {
    if (i < 0 || i >= 20) {
        saveLog("zumpelTrophyNewCheck: no trophy " + std::to_string(i));
        return;
    }
    m_nNowTrophyNewTime = wallClockNow();
    m_bTrophyNew[i] = true;
    m_saveTrophyNewTime[i] = m_nNowTrophyNewTime;
    zumpelSaveTrophyNewWrite();
}

void flushSaveFiles() { writer().flush(); }

bool takeSaveFailureNotice() {
    const bool refusal = g_writeRefused && !g_refusalNoticed;
    g_refusalNoticed = g_refusalNoticed || refusal;
    return writer().takeNewFailure() || refusal;
}
