/*
 * Turns a few trailer bytes into file-system faults and a starting journal for one fuzz run. The
 * constructor stores the faults in file-wide state, puts the journal and blocking directories on
 * disk, then installs the faulty calls. From then on an open notes which watched path a descriptor
 * belongs to, and reads and writes look that up to decide whether to fail. Because the state is
 * shared, two of these objects must not live at once.
 */
#include "fuzz/fuzz_faults.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string_view>
#include <vector>

#include "state/atomic_file.h"
#include "state/save_journal.h"
#include "state/save_layout.h"

namespace {

const SaveFileLayout* const kLayouts[] = {&kHeartFile, &kTimeFile, &kProgressFile, &kTrophyFile,
                                          &kTrophyNewFile};
constexpr int kPaths = 6;  // the five files, then the journal
// Still counted down on each failed read, but too large to run out in a run.
constexpr int kUnlimited = 1 << 30;

std::string g_directory;
std::array<std::atomic<int>, kPaths> g_readFailuresLeft{};
std::atomic<unsigned> g_writeMask{0};
std::atomic<bool> g_journalStays{false};

// The open descriptors of the watched paths (and their temporaries).
std::mutex g_fdMutex;
// Indexed by descriptor number; -1 marks one that is not watched. Descriptors of 1024 and above
// are not tracked, so they never fail.
std::array<int, 1024> g_fdPath = [] {
    std::array<int, 1024> table{};
    table.fill(-1);
    return table;
}();

std::string nameOf(int index) { return index < 5 ? kLayouts[index]->fileName : kJournalFileName; }

// Which watched path `path` is, or its temporary; -1 for any other.
int pathIndex(std::string_view path) {
    if (path.substr(0, g_directory.size()) != g_directory) return -1;
    std::string_view name = path.substr(g_directory.size());
    // A temporary shares its file's index, so a fault also hits a write that goes to the temporary
    // first.
    if (name.size() > 4 && name.substr(name.size() - 4) == ".tmp") name.remove_suffix(4);
    for (int i = 0; i < kPaths; ++i)
        if (name == nameOf(i)) return i;
    return -1;
}

int indexOfFd(int fd) {
    std::lock_guard<std::mutex> lock(g_fdMutex);
    return fd >= 0 && fd < static_cast<int>(g_fdPath.size()) ? g_fdPath[fd] : -1;
}

int faultyOpen(const char* path, int flags, mode_t mode) {
    const int fd = ::open(path, flags, mode);
    std::lock_guard<std::mutex> lock(g_fdMutex);
    // Overwrites the old entry even with -1, so a reused descriptor number does not inherit an
    // earlier file's faults.
    if (fd >= 0 && fd < static_cast<int>(g_fdPath.size())) g_fdPath[fd] = pathIndex(path);
    return fd;
}

ssize_t faultyRead(int fd, void* buffer, std::size_t size) {
    const int index = indexOfFd(fd);
    if (index >= 0 && g_readFailuresLeft[index].load() > 0) {
        g_readFailuresLeft[index] -= 1;
        errno = EIO;
        return -1;
    }
    return ::read(fd, buffer, size);
}

ssize_t faultyWrite(int fd, const void* buffer, std::size_t size) {
    const int index = indexOfFd(fd);
    if (index >= 0 && (g_writeMask.load() & (1u << index))) {
        errno = ENOSPC;
        return -1;
    }
    return ::write(fd, buffer, size);
}

int faultyUnlink(const char* path) {
    if (g_journalStays && path == g_directory + kJournalFileName) {
        errno = EPERM;
        return -1;
    }
    return ::unlink(path);
}

std::uint8_t byteAt(const std::uint8_t* data, std::size_t size, std::size_t at) {
    return at < size ? data[at] : 0;
}

void writeJournal(const std::string& directory, const std::uint8_t* trailer, std::size_t size) {
    // For example, 0x25 has bits 0 and 2 set, giving entries for the heart and progress files, and
    // damage kind 1, a changed byte.
    const std::uint8_t shape = byteAt(trailer, size, 3);
    if (shape == 0) return;
    std::vector<JournalEntry> entries;
    std::size_t at = 5;
    if (!(shape & 0x80)) {
        for (int i = 0; i < 5; ++i) {
            if (!(shape & (1u << i))) continue;
            std::string bytes(kLayouts[i]->size, '\0');
            // Contents follow one another from byte 5; past the trailer's end they are filled with
            // zeros.
            for (char& c : bytes) c = static_cast<char>(byteAt(trailer, size, at++));
            entries.push_back({kLayouts[i]->fileName, std::move(bytes)});
        }
    }
    std::string journal = encodeJournal(entries);
    // The remainder keeps the position inside the journal; coming from one byte, it is at most
    // 255.
    const std::size_t where = byteAt(trailer, size, 4) % journal.size();
    switch ((shape >> 5) & 3) {
        case 1:
            journal[where] = static_cast<char>(journal[where] ^ 0x5a);
            break;
        case 2:
            journal.resize(where);
            break;
        case 3:
            if (!entries.empty())
                entries.front().fileName = where % 2 ? "../zumpelChinaJuce.dat" : "notes.txt";
            journal = encodeJournal(entries);
            break;
        default:
            break;
    }
    std::ofstream(directory + kJournalFileName, std::ios::binary | std::ios::trunc) << journal;
}

}  // namespace

FuzzFaults::FuzzFaults(const std::string& directory, const std::uint8_t* trailer, std::size_t size) {
    g_directory = directory;
    const std::uint8_t reads = byteAt(trailer, size, 0);
    const std::uint8_t writes = byteAt(trailer, size, 1);
    const std::uint8_t directories = byteAt(trailer, size, 2) & 0x3f;
    static constexpr int kTimes[4] = {1, 2, 3, kUnlimited};
    // For example, reads = 0x41 picks path 0 and kTimes[1], so the first two reads of the heart
    // file fail.
    for (int i = 0; i < kPaths; ++i) g_readFailuresLeft[i] = (reads & (1u << i)) ? kTimes[reads >> 6] : 0;
    g_writeMask = writes & 0x3f;
    g_journalStays = (writes & 0x40) != 0;
    // Bit 7 of writes is left out, as it only limits how long other faults last.
    m_any = (reads & 0x3f) || (writes & 0x7f) || directories;

    // Must precede the loop below, which may replace the journal with a directory.
    writeJournal(directory, trailer, size);
    for (int i = 0; i < kPaths; ++i) {
        if (!(directories & (1u << i))) continue;
        const std::string path = directory + nameOf(i);
        std::filesystem::remove_all(path);
        // The inner directory keeps the outer one from being empty, so a plain unlink or rmdir
        // cannot clear it.
        std::filesystem::create_directories(path + "/inside");
    }
    m_endsWithLaunch = (writes & 0x80) != 0;

    // Starts from the real calls so that those not replaced here keep working.
    FileSystemCalls calls = systemFileCalls();
    calls.open = faultyOpen;
    calls.read = faultyRead;
    calls.write = faultyWrite;
    calls.unlink = faultyUnlink;
    setFileSystemCalls(calls);
}

FuzzFaults::~FuzzFaults() { setFileSystemCalls(systemFileCalls()); }

void FuzzFaults::afterLaunch() const {
    // Read faults and a journal that cannot be removed stay in force.
    if (m_endsWithLaunch) g_writeMask = 0;
}
