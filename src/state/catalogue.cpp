/*
 * Loads the text catalogue as a base document plus an optional translation, and looks texts up by
 * section and key. The language is a global that load reads, so a change made by
 * setCatalogueLanguage reaches a catalogue at its next load. Unknown language codes become the
 * base language, and a text that is not found comes back as an empty string.
 */
#include "state/catalogue.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

// pugixml's default set: CDATA, escapes, end-of-line normalisation and
// attribute whitespace conversion.
constexpr unsigned int kParseOptions = 116;
// 4 + 16 + 32 + 64 makes 116; the build stops if the library's default set ever differs.
static_assert(kParseOptions == pugi::parse_default);

std::string g_language(kBaseLanguage);

std::optional<std::string> readWholeFile(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return std::nullopt;
    std::string data;
    char chunk[16384];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) data.append(chunk, got);
    // fread returns 0 both at the end and on an error, so only ferror tells them apart, and it
    // must be asked before the file is closed.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return std::nullopt;
    return data;
}

bool loadDocument(pugi::xml_document& document, const std::string& path) {
    // Emptied first, so that an unreadable file does not leave the previous content in place.
    document.reset();
    const std::optional<std::string> buffer = readWholeFile(path);
    if (!buffer) return false;
    if (!document.load_buffer(buffer->data(), buffer->size(), kParseOptions, pugi::encoding_auto)) {
        // A document that fails to parse counts as empty, not as whatever
        // part of it came before the error.
        document.reset();
        return false;
    }
    return true;
}

// "dir/testString.xml" -> "dir/lang/zh/testString.xml".
std::string languagePath(const std::string& basePath, std::string_view code) {
    const std::size_t slash = basePath.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    return basePath.substr(0, nameStart) + languageFolder(code) + basePath.substr(nameStart);
}

}  // namespace

bool isCatalogueLanguage(std::string_view code) {
    return std::find(kCatalogueLanguages.begin(), kCatalogueLanguages.end(), code) !=
           kCatalogueLanguages.end();
}

std::string languageFolder(std::string_view code) {
    if (code == kBaseLanguage) return {};
    return "lang/" + std::string(code) + "/";
}

std::string languageFromLocale(const char* lcAll, const char* lcMessages, const char* lang) {
    for (const char* value : {lcAll, lcMessages, lang}) {
        if (value == nullptr || *value == '\0') continue;
        // language[_territory][.codeset][@modifier]
        const std::string_view locale(value);
        // "zh_CN.UTF-8" gives "zh"; without a separator the whole value is the code.
        const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
        // The first variable that is set and not empty decides. If its language is not in the
        // catalogue, the result is the base language and later variables are not tried.
        return isCatalogueLanguage(code) ? std::string(code) : std::string(kBaseLanguage);
    }
    return std::string(kBaseLanguage);
}

void setCatalogueLanguage(std::string_view code) {
    g_language = isCatalogueLanguage(code) ? std::string(code) : std::string(kBaseLanguage);
}

const std::string& catalogueLanguage() { return g_language; }

std::string TextCatalogue::Section::text(const char* key) const {
    for (const pugi::xml_node& node : m_nodes) {
        const pugi::xml_node element = node.child(key);
        // The first node that has the key wins, even when its text is empty.
        if (element) return element.text().get();
    }
    return {};
}

bool TextCatalogue::load(const std::string& fullPath) {
    // Cleared before anything can fail, so no translation from an earlier load survives a failed
    // load or a return to the base language.
    m_language.reset();
    if (!loadDocument(m_base, fullPath)) return false;
    // The result is ignored on purpose: without a usable translation m_language stays empty and
    // the base texts serve.
    if (g_language != kBaseLanguage) loadDocument(m_language, languagePath(fullPath, g_language));
    return true;
}

TextCatalogue::Section TextCatalogue::section(const char* name) const {
    // A missing section yields a null node, in which every lookup finds nothing.
    return Section(m_language.child(name), m_base.child(name));
}

std::string TextCatalogue::text(const char* sectionName, const char* key) const {
    return section(sectionName).text(key);
}
