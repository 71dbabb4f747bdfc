#pragma once
// Faults and a journal for the save fuzz target, read from the trailer of
// its input (all optional, a missing byte reads as 0):
//   byte 0  reads that fail with EIO: bits 0..5 pick the paths (the five
//           files, then the journal), bits 6..7 how often (1, 2, 3 times or
//           always)
//   byte 1  writes that fail with ENOSPC: bits 0..5 the paths; bit 6 the
//           journal cannot be removed; bit 7 the write faults end with the
//           launch
//   byte 2  bits 0..5: a directory in place of those paths
//   byte 3  a journal of the files in bits 0..4; bits 5..6 damage it (a
//           byte flipped, cut short, a name that is no save file); bit 7
//           makes it a finished one (no entries)
//   byte 4  where the damage goes
//   then the content of each file in the journal, its size each.
// Installed through the file-system seam for the life of the object.

#include <cstddef>
#include <cstdint>
#include <string>

class FuzzFaults {
public:
    FuzzFaults(const std::string& directory, const std::uint8_t* trailer, std::size_t size);
    ~FuzzFaults();
    FuzzFaults(const FuzzFaults&) = delete;
    FuzzFaults& operator=(const FuzzFaults&) = delete;

    // Ends the write faults that last only as long as the launch.
    void afterLaunch() const;
    // True when any read or write fault or directory is in place.
    bool any() const { return m_any; }

private:
    bool m_any = false;
    bool m_endsWithLaunch = false;
};
