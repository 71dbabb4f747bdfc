#pragma once
// Whole-file I/O for small files that must never be torn.

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

// Replaces the file at `path` with `bytes`: writes a temporary file in the
// same directory, flushes it to disk, renames it over `path` and flushes the
// directory, so a crash at any moment leaves either the old content or the
// new one. On failure returns false with a message in `error`; the old file
// is left as it was.
bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string& error);

// The temporary file a write of `path` goes through.
std::string temporaryPathOf(const std::string& path);

// kWrongSize: the file is there but is not a regular file of the expected
// size (a directory, a FIFO, too short or too long); its bytes are not read.
// kFailed: the file could not be opened or read; `error` says why.
enum class ReadStatus { kOk, kMissing, kWrongSize, kFailed };

// Reads a file that must hold exactly `size` bytes into `bytes`. Only a
// regular file is read, so a FIFO or a device never blocks; never reads more
// than size + 1 bytes, however large the file.
ReadStatus readFileOfSize(const std::string& path, std::size_t size, std::string& bytes, std::string& error);

// The same for a file of at most `limit` bytes (any size up to it).
ReadStatus readFileUpTo(const std::string& path, std::size_t limit, std::string& bytes, std::string& error);

// Removes `path` and flushes its directory; true when it is gone.
bool removeFileDurably(const std::string& path);

// The system calls behind the functions above. Tests replace them to inject
// faults (EIO, a full disk) or to stop the process at a given step; set them
// while no write is under way.
struct FileSystemCalls {
    int (*open)(const char* path, int flags, mode_t mode);
    ssize_t (*read)(int fd, void* buffer, std::size_t size);
    ssize_t (*write)(int fd, const void* buffer, std::size_t size);
    int (*fsync)(int fd);
    int (*rename)(const char* from, const char* to);
    int (*unlink)(const char* path);
};

FileSystemCalls systemFileCalls();
void setFileSystemCalls(const FileSystemCalls& calls);
const FileSystemCalls& fileSystemCalls();
