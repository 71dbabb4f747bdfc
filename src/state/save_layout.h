#pragma once
// Byte layout of the five save files: signed 32-bit words, little-endian,
// packed, each file of a fixed size. Encoding reads the globals; decoding
// stores into them.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// `count` consecutive words starting at byte `offset`, mirrored by the ints
// at `words`.
struct WordRun {
    std::size_t offset;
    int* words;
    std::size_t count;
};

// A persisted m_save mirror and the working value it mirrors, `count`
// elements each. The working value is either ints (copied as they are) or
// flags (stored as 0 or 1, read back as "not 0").
struct MirrorPair {
    int* saved;
    int* number;
    bool* flag;
    std::size_t count;
};

struct SaveFileLayout {
    const char* fileName;
    std::size_t size;
    // Full path, composed by the first read of the file.
    std::string* path;
    std::span<const WordRun> runs;
    // Refreshed before a write, derived from after a read.
    std::span<const MirrorPair> mirrors;
};

extern const SaveFileLayout kHeartFile;
extern const SaveFileLayout kTimeFile;
extern const SaveFileLayout kProgressFile;
extern const SaveFileLayout kTrophyFile;
extern const SaveFileLayout kTrophyNewFile;

// Copies the file's working values into their mirrors.
void refreshMirrors(const SaveFileLayout& layout);

// Refreshes the mirrors, then returns the file's bytes; every byte outside
// the runs (the reserved words) is 0.
std::string encodeSaveFile(const SaveFileLayout& layout);

// `bytes` must hold exactly layout.size bytes. Stores every run, then derives
// the working values.
void decodeSaveFile(const SaveFileLayout& layout, std::string_view bytes);
