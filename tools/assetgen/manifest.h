#pragma once
// The asset manifest: one asset per line, "path size style key=value ...".
// The format is documented at the top of assets/manifest.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace assetgen {

struct ManifestEntry {
    std::string path;
    int width = 0;  // 0 for assets without a pixel size (sounds, font, text)
    int height = 0;
    std::string style;
    std::map<std::string, std::string> params;
    int line = 0;

    bool hasSize() const { return width > 0 && height > 0; }
    std::string param(const std::string& key, const std::string& fallback = "") const;
    double number(const std::string& key, double fallback) const;
};

struct ManifestParse {
    std::vector<ManifestEntry> entries;
    std::vector<std::string> errors;  // "line N: message"
};

// A parameter "key@code=value" gives key's value in the language `code`: the
// entry is drawn once with its own values and once more per language, with
// that language's values, into the language folder (lang/<code>/<path>).
inline constexpr const char* kLanguageFolderRoot = "lang/";

// Parses the manifest text. Every malformed line, and every path listed twice,
// is reported with its line number.
ManifestParse parseManifest(std::string_view text);

// The entries as the pack holds them: each entry with its base values (no
// "@" parameters), and after all of them, for every language an entry names,
// its variant in that language's folder.
std::vector<ManifestEntry> withLanguageVariants(const std::vector<ManifestEntry>& entries);

// The language codes that some entry has values for, sorted.
std::vector<std::string> manifestLanguages(const std::vector<ManifestEntry>& entries);

// Reads a whole file; nullopt when it cannot be read.
std::optional<std::string> readFile(const std::string& path);

}  // namespace assetgen
