#pragma once
// Writes save files on a thread of its own, so saving never stalls a frame.
// Work is done in the order it was submitted; a write of one file that
// arrives while an earlier write of that file alone is still waiting replaces
// it, so only the newest content is written.
//
// A change that spans several files goes out as one commit through the
// journal of their directory (save_journal.h). Content whose write failed is
// kept and written again with the next work of its directory (or when asked
// to retry), through the journal too, so the disk never mixes an old and a
// new state of one change. While a journal that could not be finished is on
// disk, every write of its directory goes through the journal, so the old
// one never replays over newer files.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct SaveEntry {
    std::string path;
    std::string bytes;
};

class SaveWriter {
public:
    using ErrorLog = std::function<void(const std::string& message)>;

    // `log` receives one line per failed disk write (not again for the same
    // file until a write of it succeeds); it is called on the writer thread.
    explicit SaveWriter(ErrorLog log);
    // Writes everything still pending, then stops the thread.
    ~SaveWriter();

    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // Queues `bytes` as the new content of `path`. While the last write of
    // `path` succeeded this returns true at once; otherwise (the first write
    // of a file, or after a failure) it waits for the disk and returns
    // whether the write was done.
    bool submit(const std::string& path, std::string bytes);

    // Queues several files of one directory as one commit; returns as
    // submit() does, for all of them.
    bool submitTogether(std::vector<SaveEntry> entries);

    // Takes over the entries of a start-up replay that could not be written
    // (their journal is still on disk) as content not yet saved, and waits
    // for one more try. With no entries it only notes that the journal of
    // `directory` could not be finished.
    void adoptJournal(const std::string& directory, std::vector<SaveEntry> unrestored);

    // Tries again, at once, every content whose write failed.
    void retryFailed();

    // Waits until no write of `path` is pending or under way.
    void waitFor(const std::string& path);

    // Waits until every queued write is on disk.
    void flush();

    // Flushes, then forgets every file's outcome and all unsaved content, as
    // a new process would start.
    void forget();

    // True when the newest content of `path` could not be written: memory is
    // ahead of the disk.
    bool lastWriteFailed(const std::string& path);

    // True once each time the writes of a directory go from working to
    // failing (not again while they keep failing).
    bool takeNewFailure();

private:
    enum class Outcome { kUnknown, kWritten, kFailed };

    struct FileState {
        Outcome outcome = Outcome::kUnknown;
        bool failureLogged = false;
        int queuedJobs = 0;
    };

    struct Job {
        std::string directory;
        // Empty for a retry: the directory's unsaved content is written.
        std::vector<SaveEntry> entries;
        std::uint64_t ticket = 0;
        bool journalLeft = false;
    };

    struct EntryResult {
        std::string path;
        bool ok = false;
        std::string error;
    };

    std::uint64_t enqueue(std::string directory, std::vector<SaveEntry> entries, bool journalLeft = false);
    std::uint64_t enqueue(std::vector<SaveEntry> entries);
    bool waitForResult(std::uint64_t ticket, const std::vector<std::string>& paths);
    void run();
    // Writer thread only: the disk work of one job.
    std::vector<EntryResult> write(const Job& job);

    ErrorLog m_log;
    std::mutex m_mutex;
    std::condition_variable m_work;
    std::condition_variable m_done;
    std::deque<Job> m_queue;
    bool m_busy = false;
    std::uint64_t m_submitted = 0;
    std::uint64_t m_completed = 0;
    std::map<std::string, FileState> m_files;
    // Per directory: some newest content is not on disk.
    std::map<std::string, bool> m_directoryFailing;
    bool m_newFailure = false;
    bool m_stopping = false;
    // Writer thread only: per directory, content not yet on disk, and
    // whether a journal with entries is still there.
    std::map<std::string, std::vector<SaveEntry>> m_unsaved;
    std::map<std::string, bool> m_journalLeft;
    std::thread m_thread;
};
