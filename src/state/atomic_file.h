#pragma once
// Whole-file I/O for small files that must never be torn.

#include <cstddef>
#include <string>
#include <string_view>

// Replaces the file at `path` with `bytes`: writes a temporary file in the
// same directory, flushes it to disk, renames it over `path` and flushes the
// directory, so a crash at any moment leaves either the old content or the
// new one. On failure returns false with a message in `error`; the old file
// is left as it was.
bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string& error);

enum class ReadStatus { kOk, kMissing, kWrongSize, kFailed };

// Reads a file that must hold exactly `size` bytes into `bytes`. Never reads
// more than size + 1 bytes, however large the file.
ReadStatus readFileOfSize(const std::string& path, std::size_t size, std::string& bytes);
