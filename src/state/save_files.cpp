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
#include "state/game_ids.h"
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

// Files never written in this run: unreadable, or in a directory whose
// journal cannot be read.
std::set<std::string> g_unwritablePaths;
// Of those, the ones whose state is in memory now: never read again either,
// since memory may have moved on.
std::set<std::string> g_inMemoryPaths;
// A file was newly kept from being written: the player is to be told.
bool g_refusalPending = false;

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

// Each stored value into its valid range (save_ranges.h), right after a read.
void bringIntoRange(const SaveFileLayout& layout) {
    if (&layout == &kHeartFile) bringHeartFileIntoRange();
    if (&layout == &kTimeFile) bringTimeFileIntoRange(wallClockNow());
    if (&layout == &kProgressFile) bringProgressFileIntoRange();
    if (&layout == &kTrophyFile) bringTrophyFileIntoRange();
}

// A read that fails may succeed when tried again (a passing fault of the
// disk); each failed try is logged.
constexpr int kReadTries = 3;

template <typename Read>
ReadStatus readWithRetries(const std::string& path, std::string& bytes, Read read) {
    for (int attempt = 1;; ++attempt) {
        std::string error;
        const ReadStatus status = read(path, bytes, error);
        if (status != ReadStatus::kFailed) return status;
        saveLog("save file " + path + " cannot be read (" + error + "), try " + std::to_string(attempt) +
                " of " + std::to_string(kReadTries));
        if (attempt == kReadTries) return status;
    }
}

// Never written in this run; the player is told once.
void protect(const std::string& path) {
    if (g_unwritablePaths.insert(path).second) g_refusalPending = true;
}

// Moves a file that is not what it should be out of the way, so that its
// bytes survive the fresh write that follows.
bool keepAside(const std::string& what, const std::string& path, const std::string& why) {
    const std::string stamp = std::to_string(static_cast<std::uint32_t>(wallClockNow()));
    std::string kept = path + ".unreadable-" + stamp;
    for (int n = 2; ::access(kept.c_str(), F_OK) == 0; ++n)
        kept = path + ".unreadable-" + stamp + "-" + std::to_string(n);
    if (fileSystemCalls().rename(path.c_str(), kept.c_str()) != 0) return false;
    saveLog(what + " " + path + " " + why + "; its bytes are kept in " + kept);
    return true;
}

// Every save file of `directory` stays as it is for the rest of the run.
void protectDirectory(const std::string& directory) {
    for (const SaveFileLayout* layout : kLayouts) protect(directory + layout->fileName);
}

// Finishes a commit that a crash cut short (save_journal.h). A file the
// replay cannot write takes the journal's content in memory and stays
// unsaved with the journal kept; a journal that cannot be read keeps every
// file of its directory from being written, since it may be newer than them.
void recoverJournal(const std::string& directory) {
    const std::string journal = directory + kJournalFileName;
    std::string bytes;
    switch (
        readWithRetries(journal, bytes, [](const std::string& path, std::string& out, std::string& error) {
            return readFileUpTo(path, kMaxJournalSize, out, error);
        })) {
        case ReadStatus::kMissing:
            return;
        case ReadStatus::kFailed:
            protectDirectory(directory);
            saveLog("save journal " + journal +
                    " is kept for the next start; no save file is written in this run");
            return;
        case ReadStatus::kWrongSize:
            if (keepAside("save journal", journal, "is not a journal")) return;
            protectDirectory(directory);
            saveLog("save journal " + journal +
                    " cannot be moved aside; no save file is written in this run");
            return;
        case ReadStatus::kOk:
            break;
    }
    const JournalReplay replay = replayJournal(directory, bytes, [](const JournalEntry& entry) {
        const SaveFileLayout* layout = layoutNamed(entry.fileName);
        return layout && entry.bytes.size() == layout->size;
    });
    if (!replay.valid) {
        saveLog("save journal " + journal + " is damaged; dropped, the save files are as before its change");
        return;
    }
    if (!replay.unrestored.empty()) {
        std::vector<SaveEntry> unsaved;
        std::string names;
        for (const JournalEntry& entry : replay.unrestored) {
            const SaveFileLayout& layout = *layoutNamed(entry.fileName);
            decodeSaveFile(layout, entry.bytes);
            bringIntoRange(layout);
            unsaved.push_back({directory + entry.fileName, entry.bytes});
            names += (names.empty() ? "" : ", ") + entry.fileName;
        }
        saveLog("save journal " + journal + " cannot be replayed (" + replay.error + "); it is kept, and " +
                "this run plays " + names + " from it and saves them once they can be written");
        g_refusalPending = true;
        writer().adoptJournal(directory, std::move(unsaved));
        return;
    }
    // A finished journal that could not be removed replays nothing.
    if (replay.restored == 0) return;
    if (!replay.finished) {
        saveLog("save journal " + journal + " replayed but cannot be removed; the next save replaces it");
        writer().adoptJournal(directory, {});
        return;
    }
    saveLog("save journal " + journal + " replayed: an interrupted save was completed");
}

// Directories whose start-up recovery has run.
std::set<std::string> g_recovered;

// Once per directory and run, before its first file is read.
void recoverDirectory(const std::string& directory) {
    if (!g_recovered.insert(directory).second) return;
    writer().flush();
    for (const SaveFileLayout* layout : kLayouts)
        ::unlink(temporaryPathOf(directory + layout->fileName).c_str());
    ::unlink(temporaryPathOf(directory + kJournalFileName).c_str());
    recoverJournal(directory);
}

// A file that cannot be read is left where it is and not written in this
// run: the game goes on from memory. Only one that was read and is of the
// wrong size or kind is moved aside and written afresh.
bool readSaveFile(const SaveFileLayout& layout) {
    std::string& path = *layout.path;
    if (path.empty()) {
        recoverDirectory(g_saveDirectory);
        path = g_saveDirectory + layout.fileName;
    }
    writer().waitFor(path);
    // The newest state is in memory only: re-reading the disk would undo it.
    // It is still brought into range: the heart clock's range moves with the
    // wall clock.
    if (writer().lastWriteFailed(path) || g_inMemoryPaths.count(path)) {
        bringIntoRange(layout);
        return true;
    }

    std::string bytes;
    const ReadStatus status =
        readWithRetries(path, bytes, [&](const std::string& file, std::string& out, std::string& error) {
            return readFileOfSize(file, layout.size, out, error);
        });
    switch (status) {
        case ReadStatus::kOk:
            decodeSaveFile(layout, bytes);
            bringIntoRange(layout);
            if (g_unwritablePaths.count(path)) g_inMemoryPaths.insert(path);
            return true;
        case ReadStatus::kMissing:
            if (g_unwritablePaths.count(path)) g_inMemoryPaths.insert(path);
            return false;
        case ReadStatus::kWrongSize:
            if (keepAside("save file", path, "is not a file of " + std::to_string(layout.size) + " bytes"))
                return false;
            break;
        case ReadStatus::kFailed:
            break;
    }
    protect(path);
    g_inMemoryPaths.insert(path);
    saveLog("save file " + path +
            " is left as it is and not written in this run; the game goes on from memory");
    return false;
}

bool writeSaveFile(const SaveFileLayout& layout) {
    const std::string& path = *layout.path;
    if (path.empty()) return false;
    if (g_unwritablePaths.count(path)) return false;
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
    if (i < 0 || i >= kTrophyCount) {
        saveLog("zumpelTrophyNewCheck: no trophy " + std::to_string(i));
        return;
    }
    m_nNowTrophyNewTime = wallClockNow();
    m_bTrophyNew[i] = true;
    m_saveTrophyNewTime[i] = m_nNowTrophyNewTime;
    zumpelSaveTrophyNewWrite();
}

void flushSaveFiles() { writer().flush(); }

void retryFailedWrites() { writer().retryFailed(); }

void forgetSaveState() {
    writer().forget();
    g_recovered.clear();
    g_unwritablePaths.clear();
    g_inMemoryPaths.clear();
    g_refusalPending = false;
    for (const SaveFileLayout* layout : kLayouts) layout->path->clear();
}

bool takeSaveFailureNotice() {
    const bool refusal = std::exchange(g_refusalPending, false);
    const bool failure = writer().takeNewFailure();
    return failure || refusal;
}
