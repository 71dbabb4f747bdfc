/*
 * Packs a list of named file contents into one hashed byte string, parses such a string back, and
 * uses it to complete a change that spans several files. Replay decodes the bytes and lets the
 * caller's predicate judge the entries before it writes a listed file. A valid journal is finished
 * only after all its files were written, so a failed write leaves it on disk.
 */
#include "state/save_journal.h"

#include <algorithm>
#include <cstdint>

#include "state/atomic_file.h"

namespace {

constexpr std::string_view kMagic = "ZJNL";

// Shifting puts the lowest byte first whatever the host's byte order: 258 becomes 02 01 00 00.
void putWord(std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xffu));
}

std::uint32_t hashOf(std::string_view bytes) {
    std::uint32_t hash = 2166136261u;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

class Reader {
public:
    explicit Reader(std::string_view bytes) : m_rest(bytes) {}

    bool word(std::uint32_t& value) {
        if (m_rest.size() < 4) return false;
        value = 0;
        for (int i = 0; i < 4; ++i)
            value |= static_cast<std::uint32_t>(static_cast<unsigned char>(m_rest[i])) << (8 * i);
        m_rest.remove_prefix(4);
        return true;
    }

    bool text(std::string& value) {
        std::uint32_t size = 0;
        // The length is checked against what is left before anything is copied, so a damaged
        // length cannot cause a huge allocation.
        if (!word(size) || m_rest.size() < size) return false;
        value.assign(m_rest.substr(0, size));
        m_rest.remove_prefix(size);
        return true;
    }

    bool atEnd() const { return m_rest.empty(); }

private:
    std::string_view m_rest;
};

// Replay appends the name to the directory, so a slash or a dot name would lead out of it or to no
// file.
bool isPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

}  // namespace

std::string encodeJournal(const std::vector<JournalEntry>& entries) {
    std::string out(kMagic);
    putWord(out, static_cast<std::uint32_t>(entries.size()));
    for (const JournalEntry& entry : entries) {
        putWord(out, static_cast<std::uint32_t>(entry.fileName.size()));
        out += entry.fileName;
        putWord(out, static_cast<std::uint32_t>(entry.bytes.size()));
        out += entry.bytes;
    }
    // The argument is computed before putWord appends, so the hash covers everything but itself.
    putWord(out, hashOf(out));
    return out;
}

std::optional<std::vector<JournalEntry>> decodeJournal(std::string_view bytes) {
    // The shortest journal is 12 bytes: magic 4, count 4, hash 4. This check also keeps the
    // subtraction below from wrapping.
    if (bytes.size() < kMagic.size() + 8 || bytes.substr(0, kMagic.size()) != kMagic) return std::nullopt;
    const std::string_view body = bytes.substr(0, bytes.size() - 4);
    Reader hashReader(bytes.substr(body.size()));
    std::uint32_t hash = 0;
    if (!hashReader.word(hash) || hash != hashOf(body)) return std::nullopt;

    Reader reader(body.substr(kMagic.size()));
    std::uint32_t count = 0;
    if (!reader.word(count)) return std::nullopt;
    std::vector<JournalEntry> entries;
    // Nothing is reserved from the count; one that is too large fails at the first missing entry,
    // one too small at the atEnd check.
    for (std::uint32_t i = 0; i < count; ++i) {
        JournalEntry entry;
        if (!reader.text(entry.fileName) || !reader.text(entry.bytes) || !isPlainName(entry.fileName))
            return std::nullopt;
        entries.push_back(std::move(entry));
    }
    if (!reader.atEnd()) return std::nullopt;
    return entries;
}

bool finishJournal(const std::string& path) {
    if (removeFileDurably(path)) return true;
    std::string error;
    return writeFileAtomically(path, encodeJournal({}), error);
}

JournalReplay replayJournal(const std::string& directory, std::string_view bytes,
                            const std::function<bool(const JournalEntry&)>& accepts) {
    JournalReplay replay;
    const std::string journal = directory + kJournalFileName;
    auto entries = decodeJournal(bytes);
    // With no entries all_of is true, so a finished journal is valid and goes straight on to
    // finishJournal.
    replay.valid = entries && std::all_of(entries->begin(), entries->end(), accepts);
    if (!replay.valid) {
        // Its files were not touched yet: the journal is whole only once it
        // was renamed into place.
        replay.finished = finishJournal(journal);
        return replay;
    }
    for (JournalEntry& entry : *entries) {
        std::string error;
        if (writeFileAtomically(directory + entry.fileName, entry.bytes, error)) {
            replay.restored += 1;
            continue;
        }
        // A failure does not end the loop: later files are still tried, and only the first error
        // text is kept.
        if (replay.error.empty()) replay.error = error;
        replay.unrestored.push_back(std::move(entry));
    }
    replay.finished = replay.unrestored.empty() && finishJournal(journal);
    return replay;
}
