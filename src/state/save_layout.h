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

struct SaveFileLayout {
    const char* fileName;
    std::size_t size;
    // Full path, composed by the first read of the file.
    std::string* path;
    std::span<const WordRun> runs;
    // Copies the working values into the persisted mirrors before a write.
    void (*refreshMirrors)();
    // Derives the working values from the mirrors after a read.
    void (*deriveWorkingValues)();
};

extern const SaveFileLayout kHeartFile;
extern const SaveFileLayout kTimeFile;
extern const SaveFileLayout kProgressFile;
extern const SaveFileLayout kTrophyFile;
extern const SaveFileLayout kTrophyNewFile;

// Refreshes the mirrors, then returns the file's bytes; every byte outside
// the runs (the reserved words) is 0.
std::string encodeSaveFile(const SaveFileLayout& layout);

// `bytes` must hold exactly layout.size bytes. Stores every run, then derives
// the working values.
void decodeSaveFile(const SaveFileLayout& layout, std::string_view bytes);
