/*
 * Replaces, reads and removes small files so that a crash leaves whole content behind. A write
 * goes to a temporary file, is flushed, renamed over the target and made durable by flushing the
 * directory; that order is what gives the guarantee. The calls in g_calls can be replaced by
 * tests, while close and unlink go straight to the system.
 */
#include "state/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

namespace {

// open is variadic, so its address does not fit the three-argument pointer in FileSystemCalls.
int systemOpen(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
int systemRename(const char* from, const char* to) { return std::rename(from, to); }

FileSystemCalls g_calls = systemFileCalls();

// Reads errno, so call it before anything else that may change it.
std::string describe(const char* what, const std::string& path) {
    return std::string(what) + " " + path + ": " + std::strerror(errno);
}

// A write may take fewer bytes than offered: if 4 of 10 are accepted, the next pass offers the
// remaining 6. An interrupted call is simply repeated.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = g_calls.write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// "a/b" gives "a", "/b" gives "/" and a bare "b" gives the current directory.
std::string directoryOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Makes a rename or a removal durable. Some file systems refuse fsync on a
// directory; the change is already in place then, so this is best effort.
void syncDirectory(const std::string& directory) {
    const int fd = g_calls.open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) return;
    g_calls.fsync(fd);
    ::close(fd);
}

}  // namespace

FileSystemCalls systemFileCalls() { return {systemOpen, ::read, ::write, ::fsync, systemRename}; }

void setFileSystemCalls(const FileSystemCalls& calls) { g_calls = calls; }

const FileSystemCalls& fileSystemCalls() { return g_calls; }

std::string temporaryPathOf(const std::string& path) { return path + ".tmp"; }

bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string& error) {
    // One fixed temporary name per file: a write cut short by a crash leaves
    // at most one stale temporary, which start-up removes.
    const std::string temporary = temporaryPathOf(path);
    const int fd = g_calls.open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = describe("cannot create", temporary);
        return false;
    }
    bool ok = writeAll(fd, bytes);
    if (!ok) error = describe("cannot write", temporary);
    // The data must be on disk before the rename, or a crash could leave the new name on
    // incomplete content.
    if (ok && g_calls.fsync(fd) != 0) {
        error = describe("cannot flush", temporary);
        ok = false;
    }
    // Closes after a failure too, so the descriptor is not leaked; testing ok keeps the first
    // error message.
    if (::close(fd) != 0 && ok) {
        error = describe("cannot close", temporary);
        ok = false;
    }
    if (ok && g_calls.rename(temporary.c_str(), path.c_str()) != 0) {
        error = describe("cannot rename over", path);
        ok = false;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    syncDirectory(directoryOf(path));
    return true;
}

ReadStatus readFileOfSize(const std::string& path, std::size_t size, std::string& bytes, std::string& error) {
    const int fd = g_calls.open(path.c_str(), O_RDONLY | O_CLOEXEC, 0);
    if (fd < 0) {
        if (errno == ENOENT) return ReadStatus::kMissing;
        error = describe("cannot open", path);
        return ReadStatus::kFailed;
    }
    // One byte more than expected tells an oversized file from an exact one.
    std::string buffer(size + 1, '\0');
    std::size_t got = 0;
    bool failed = false;
    while (got < buffer.size()) {
        const ssize_t n = g_calls.read(fd, buffer.data() + got, buffer.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = describe("cannot read", path);
            failed = true;
        }
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (failed) return ReadStatus::kFailed;
    // With size 8 the buffer holds 9: a short file ends below 8 and a longer one reaches 9. The
    // caller's bytes change only on kOk.
    if (got != size) return ReadStatus::kWrongSize;
    buffer.resize(size);
    bytes = std::move(buffer);
    return ReadStatus::kOk;
}

bool removeFileDurably(const std::string& path) {
    // A file that is already absent counts as removed, and its directory is still flushed.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return false;
    syncDirectory(directoryOf(path));
    return true;
}
