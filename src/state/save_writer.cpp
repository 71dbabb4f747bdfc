#include "state/save_writer.h"

#include <algorithm>
#include <utility>

#include "state/atomic_file.h"
#include "state/save_journal.h"

namespace {

// The directory part of a path, with its separator ("" for a bare name).
std::string directoryPrefixOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// `newer` laid over `older`, by path, keeping the order of first appearance.
std::vector<SaveEntry> merged(std::vector<SaveEntry> older, const std::vector<SaveEntry>& newer) {
    for (const SaveEntry& entry : newer) {
        const auto same = std::find_if(older.begin(), older.end(),
                                       [&](const SaveEntry& known) { return known.path == entry.path; });
        if (same == older.end()) {
            older.push_back(entry);
        } else {
            same->bytes = entry.bytes;
        }
    }
    return older;
}

}  // namespace

SaveWriter::SaveWriter(ErrorLog log) : m_log(std::move(log)) {}

SaveWriter::~SaveWriter() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_work.notify_all();
    if (m_thread.joinable()) m_thread.join();
}

std::uint64_t SaveWriter::enqueue(std::string directory, std::vector<SaveEntry> entries, bool journalLeft) {
    // Started on first use, so a process that only reads never has a thread.
    if (!m_thread.joinable()) m_thread = std::thread([this] { run(); });
    for (const SaveEntry& entry : entries) m_files[entry.path].queuedJobs += 1;
    m_queue.push_back({std::move(directory), std::move(entries), ++m_submitted, journalLeft});
    return m_submitted;
}

std::uint64_t SaveWriter::enqueue(std::vector<SaveEntry> entries) {
    std::string directory = directoryPrefixOf(entries.front().path);
    return enqueue(std::move(directory), std::move(entries));
}

bool SaveWriter::waitForResult(std::uint64_t ticket, const std::vector<std::string>& paths) {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_done.wait(lock, [&] { return m_completed >= ticket; });
    return std::all_of(paths.begin(), paths.end(),
                       [&](const std::string& path) { return m_files[path].outcome == Outcome::kWritten; });
}

bool SaveWriter::submit(const std::string& path, std::string bytes) {
    std::unique_lock<std::mutex> lock(m_mutex);
    const bool knownWritable = m_files[path].outcome == Outcome::kWritten;
    std::uint64_t ticket = 0;
    // The last queued job that touches this file, if it is a write of this
    // file alone, takes the newer content: no other job's order changes.
    const auto last = std::find_if(m_queue.rbegin(), m_queue.rend(), [&](const Job& job) {
        return std::any_of(job.entries.begin(), job.entries.end(),
                           [&](const SaveEntry& entry) { return entry.path == path; });
    });
    if (last != m_queue.rend() && last->entries.size() == 1) {
        last->entries.front().bytes = std::move(bytes);
        ticket = last->ticket;
    } else {
        ticket = enqueue({{path, std::move(bytes)}});
    }
    lock.unlock();
    m_work.notify_one();
    if (knownWritable) return true;
    return waitForResult(ticket, {path});
}

bool SaveWriter::submitTogether(std::vector<SaveEntry> entries) {
    if (entries.empty()) return true;
    std::vector<std::string> paths;
    for (const SaveEntry& entry : entries) paths.push_back(entry.path);
    std::unique_lock<std::mutex> lock(m_mutex);
    const bool knownWritable = std::all_of(paths.begin(), paths.end(), [&](const std::string& path) {
        return m_files[path].outcome == Outcome::kWritten;
    });
    const std::uint64_t ticket = enqueue(std::move(entries));
    lock.unlock();
    m_work.notify_one();
    if (knownWritable) return true;
    return waitForResult(ticket, paths);
}

void SaveWriter::adoptJournal(const std::string& directory, std::vector<SaveEntry> unrestored) {
    std::vector<std::string> paths;
    for (const SaveEntry& entry : unrestored) paths.push_back(entry.path);
    std::unique_lock<std::mutex> lock(m_mutex);
    const std::uint64_t ticket = enqueue(directory, std::move(unrestored), true);
    lock.unlock();
    m_work.notify_one();
    waitForResult(ticket, paths);
}

void SaveWriter::retryFailed() {
    std::unique_lock<std::mutex> lock(m_mutex);
    bool queued = false;
    for (const auto& [directory, failing] : m_directoryFailing) {
        if (!failing) continue;
        enqueue(directory, {});
        queued = true;
    }
    lock.unlock();
    if (queued) m_work.notify_one();
}

void SaveWriter::waitFor(const std::string& path) {
    std::unique_lock<std::mutex> lock(m_mutex);
    const auto found = m_files.find(path);
    if (found == m_files.end()) return;
    const FileState& file = found->second;
    m_done.wait(lock, [&] { return file.queuedJobs == 0; });
}

void SaveWriter::flush() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_done.wait(lock, [&] { return m_queue.empty() && !m_busy; });
}

void SaveWriter::forget() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_done.wait(lock, [&] { return m_queue.empty() && !m_busy; });
    // The writer thread is idle and touches its own maps only inside a job.
    m_files.clear();
    m_directoryFailing.clear();
    m_newFailure = false;
    m_unsaved.clear();
    m_journalLeft.clear();
}

bool SaveWriter::lastWriteFailed(const std::string& path) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_files.find(path);
    return found != m_files.end() && found->second.outcome == Outcome::kFailed;
}

bool SaveWriter::takeNewFailure() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::exchange(m_newFailure, false);
}

std::vector<SaveWriter::EntryResult> SaveWriter::write(const Job& job) {
    std::vector<SaveEntry>& unsaved = m_unsaved[job.directory];
    bool& journalLeft = m_journalLeft[job.directory];
    journalLeft = journalLeft || job.journalLeft;
    const bool knownLeft = journalLeft;
    const std::vector<SaveEntry> entries = merged(unsaved, job.entries);
    std::vector<EntryResult> results;
    for (const SaveEntry& entry : entries) results.push_back({entry.path, false, {}});
    if (entries.empty()) return results;

    const std::string journal = job.directory + kJournalFileName;
    // A journal left on disk is replaced before any of its files changes.
    const bool viaJournal = entries.size() > 1 || journalLeft;
    if (viaJournal) {
        std::vector<JournalEntry> named;
        for (const SaveEntry& entry : entries)
            named.push_back({entry.path.substr(job.directory.size()), entry.bytes});
        std::string error;
        if (!writeFileAtomically(journal, encodeJournal(named), error)) {
            // Nothing of the change reached its files: all of it stays unsaved.
            for (EntryResult& result : results) result.error = error;
            unsaved = entries;
            return results;
        }
        journalLeft = true;
    }
    bool allWritten = true;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        results[i].ok = writeFileAtomically(entries[i].path, entries[i].bytes, results[i].error);
        allWritten = allWritten && results[i].ok;
    }
    if (!allWritten) {
        // The journal on disk holds all of it, for the next start or the next
        // write of this directory.
        unsaved = entries;
        return results;
    }
    unsaved.clear();
    if (viaJournal) {
        // Unfinished, it would replay this change over later ones; the next
        // writes replace it first then.
        journalLeft = !finishJournal(journal);
        if (journalLeft && !knownLeft && m_log)
            m_log("save journal " + journal + " cannot be removed; the next save replaces it");
    }
    return results;
}

void SaveWriter::run() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_work.wait(lock, [&] { return !m_queue.empty() || m_stopping; });
        if (m_queue.empty()) return;

        const Job job = std::move(m_queue.front());
        m_queue.pop_front();
        m_busy = true;

        lock.unlock();
        const std::vector<EntryResult> results = write(job);
        lock.lock();

        std::vector<std::string> lines;
        bool failing = false;
        for (const EntryResult& result : results) {
            FileState& file = m_files[result.path];
            file.outcome = result.ok ? Outcome::kWritten : Outcome::kFailed;
            if (!result.ok && !file.failureLogged) lines.push_back("save file not written: " + result.error);
            file.failureLogged = !result.ok;
            failing = failing || !result.ok;
        }
        // Every content of the directory that failed before was part of this
        // job (see write()), so this job's outcome is the directory's.
        bool& wasFailing = m_directoryFailing[job.directory];
        if (failing && !wasFailing) m_newFailure = true;
        wasFailing = failing;
        // Logged before the write counts as done, so a flush also waits for
        // its diagnostic.
        if (m_log && !lines.empty()) {
            lock.unlock();
            for (const std::string& line : lines) m_log(line);
            lock.lock();
        }
        for (const SaveEntry& entry : job.entries) m_files[entry.path].queuedJobs -= 1;
        m_completed = job.ticket;
        m_busy = false;
        m_done.notify_all();
    }
}
