#include "state/catalogue.h"

#include <cstdio>
#include <optional>

namespace {

// pugixml's default set: CDATA, escapes, end-of-line normalisation and
// attribute whitespace conversion.
constexpr unsigned int kParseOptions = 116;
static_assert(kParseOptions == pugi::parse_default);

std::optional<std::string> readWholeFile(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return std::nullopt;
    std::string data;
    char chunk[16384];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) data.append(chunk, got);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return std::nullopt;
    return data;
}

}  // namespace

std::string TextCatalogue::Section::text(const char* key) const { return m_node.child(key).text().get(); }

bool TextCatalogue::load(const std::string& fullPath) {
    m_document.reset();
    const std::optional<std::string> buffer = readWholeFile(fullPath);
    if (!buffer) return false;
    if (!m_document.load_buffer(buffer->data(), buffer->size(), kParseOptions, pugi::encoding_auto)) {
        // A document that fails to parse counts as empty, not as whatever
        // part of it came before the error.
        m_document.reset();
        return false;
    }
    return true;
}

TextCatalogue::Section TextCatalogue::section(const char* name) const {
    return Section(m_document.child(name));
}

std::string TextCatalogue::text(const char* sectionName, const char* key) const {
    return section(sectionName).text(key);
}
