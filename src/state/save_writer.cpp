#include "state/save_writer.h"

#include <utility>

#include "state/atomic_file.h"

SaveWriter::SaveWriter(ErrorLog log) : m_log(std::move(log)) {}

SaveWriter::~SaveWriter() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_work.notify_all();
    if (m_thread.joinable()) m_thread.join();
}

bool SaveWriter::submit(const std::string& path, std::string bytes) {
    std::unique_lock<std::mutex> lock(m_mutex);
    // Started on first use, so a process that only reads never has a thread.
    if (!m_thread.joinable()) m_thread = std::thread([this] { run(); });
    FileState& file = m_files[path];
    if (file.submitted == file.completed) ++m_pendingCount;
    file.pending = std::move(bytes);
    const std::uint64_t ticket = ++file.submitted;
    const bool knownWritable = file.lastWriteOk;
    lock.unlock();
    m_work.notify_one();
    if (knownWritable) return true;

    lock.lock();
    m_done.wait(lock, [&] { return file.completed >= ticket; });
    return file.lastWriteOk;
}

void SaveWriter::waitFor(const std::string& path) {
    std::unique_lock<std::mutex> lock(m_mutex);
    const auto found = m_files.find(path);
    if (found == m_files.end()) return;
    const FileState& file = found->second;
    m_done.wait(lock, [&] { return file.completed == file.submitted; });
}

void SaveWriter::flush() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_done.wait(lock, [&] { return m_pendingCount == 0; });
}

void SaveWriter::run() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_work.wait(lock, [&] { return m_pendingCount > 0 || m_stopping; });
        if (m_pendingCount == 0) return;

        auto next = m_files.begin();
        while (next->second.submitted == next->second.completed) ++next;
        const std::string& path = next->first;
        FileState& file = next->second;
        const std::uint64_t ticket = file.submitted;
        const std::string bytes = std::move(file.pending);

        lock.unlock();
        std::string error;
        const bool ok = writeFileAtomically(path, bytes, error);
        lock.lock();

        // Logged before the write counts as done, so a flush also waits for
        // its diagnostic.
        const bool logNow = !ok && !file.failureLogged;
        file.failureLogged = !ok;
        if (logNow && m_log) {
            lock.unlock();
            m_log("save file not written: " + error);
            lock.lock();
        }
        file.lastWriteOk = ok;
        file.completed = ticket;
        // A newer content arrived while this one was on its way to disk.
        if (file.submitted == file.completed) --m_pendingCount;
        m_done.notify_all();
    }
}
