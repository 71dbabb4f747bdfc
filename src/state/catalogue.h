#pragma once
// The text catalogue: an XML document whose top-level elements are sections
// and whose sections' children are keys; a key's text is what the player
// reads. Every failure (missing file, bad document, missing section or key)
// reads as the empty string.
//
// One language per run: the English catalogue is the base, and a catalogue
// of the run's language in its language folder ("lang/zh/testString.xml"
// beside "testString.xml") is read over it, so a key it lacks reads in
// English.

#include <array>
#include <pugixml.hpp>
#include <string>
#include <string_view>

// Asset name of the catalogue; screens resolve it to a full path.
inline constexpr const char* kCatalogueAsset = "testString.xml";

// The languages shipped, by code; the first is the base and the fallback.
inline constexpr std::array<std::string_view, 2> kCatalogueLanguages = {"en", "zh"};
inline constexpr std::string_view kBaseLanguage = kCatalogueLanguages[0];

bool isCatalogueLanguage(std::string_view code);

// The folder below an asset root that holds a language's own assets (its
// catalogue, its pictures with words): "lang/zh/"; empty for the base language.
std::string languageFolder(std::string_view code);

// The language a locale names ("zh_CN.UTF-8" -> "zh"), looked for in the
// variables in POSIX order (LC_ALL, LC_MESSAGES, LANG: the first one set
// wins); the base language when none is set or the one set is not shipped.
std::string languageFromLocale(const char* lcAll, const char* lcMessages, const char* lang);

// The language of every catalogue loaded from now on; an unknown code
// selects the base language.
void setCatalogueLanguage(std::string_view code);
const std::string& catalogueLanguage();

class TextCatalogue {
public:
    // A section kept for repeated lookups; valid while its catalogue lives
    // and is not loaded again.
    class Section {
    public:
        std::string text(const char* key) const;

    private:
        friend class TextCatalogue;
        Section(pugi::xml_node language, pugi::xml_node base) : m_nodes{language, base} {}
        std::array<pugi::xml_node, 2> m_nodes;  // the run's language first, then English
    };

    TextCatalogue() = default;
    explicit TextCatalogue(const std::string& fullPath) { load(fullPath); }
    TextCatalogue(const TextCatalogue&) = delete;
    TextCatalogue& operator=(const TextCatalogue&) = delete;

    // Replaces the documents with the base catalogue at fullPath and, unless
    // the run's language is the base one, the language's catalogue in its
    // folder beside it. False (and an empty catalogue) when the base cannot
    // be read or parsed; a language catalogue that cannot be read leaves
    // every text in English.
    bool load(const std::string& fullPath);

    Section section(const char* name) const;
    std::string text(const char* section, const char* key) const;

private:
    pugi::xml_document m_language;
    pugi::xml_document m_base;
};
