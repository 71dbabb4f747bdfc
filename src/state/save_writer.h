#pragma once
// Writes save files on a thread of its own, so saving never stalls a frame.
// Writes of one file that arrive while an earlier one is still waiting are
// coalesced: only the newest content is written.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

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

    // Waits until no write of `path` is pending or under way.
    void waitFor(const std::string& path);

    // Waits until every queued write is on disk.
    void flush();

private:
    struct FileState {
        std::string pending;
        std::uint64_t submitted = 0;
        std::uint64_t completed = 0;
        bool lastWriteOk = false;
        bool failureLogged = false;
    };

    void run();

    ErrorLog m_log;
    std::mutex m_mutex;
    std::condition_variable m_work;
    std::condition_variable m_done;
    std::map<std::string, FileState> m_files;
    std::uint64_t m_pendingCount = 0;
    bool m_stopping = false;
    std::thread m_thread;
};
