#pragma once
// The text catalogue: an XML document whose top-level elements are sections
// and whose sections' children are keys; a key's text is what the player
// reads. Every failure (missing file, bad document, missing section or key)
// reads as the empty string.

#include <pugixml.hpp>
#include <string>

// Asset name of the catalogue; screens resolve it to a full path.
inline constexpr const char* kCatalogueAsset = "testString.xml";

class TextCatalogue {
public:
    // A section kept for repeated lookups; valid while its catalogue lives
    // and is not loaded again.
    class Section {
    public:
        std::string text(const char* key) const;

    private:
        friend class TextCatalogue;
        explicit Section(pugi::xml_node node) : m_node(node) {}
        pugi::xml_node m_node;
    };

    TextCatalogue() = default;
    explicit TextCatalogue(const std::string& fullPath) { load(fullPath); }
    TextCatalogue(const TextCatalogue&) = delete;
    TextCatalogue& operator=(const TextCatalogue&) = delete;

    // Replaces the document with the file at fullPath; false (and an empty
    // catalogue) when the file cannot be read or parsed.
    bool load(const std::string& fullPath);

    Section section(const char* name) const;
    std::string text(const char* section, const char* key) const;

private:
    pugi::xml_document m_document;
};
