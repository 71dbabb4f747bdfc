/*
 * Turns manifest text into entries and expands those entries into the list that is built.
 * parseManifest cuts the text into lines, splits each into words and checks them in turn; a line
 * that fails a check adds one error and no entry, and parsing goes on with the next line. Language
 * values stay in the parameter map under their "key@code" names until withLanguageVariants
 * resolves them, so it has to run before anything draws from the entries. No state is kept between
 * calls.
 */
#include "manifest.h"

#include <charconv>
#include <fstream>
#include <set>
#include <sstream>

namespace assetgen {

namespace {

// Splits a line into words; double quotes group words with blanks, as in
// text="TIME UP!". A word starting with '#' starts a comment (a '#' inside a
// word, as in fill=#ff8800, does not).
bool splitWords(std::string_view line, std::vector<std::string>& words, std::string& error) {
    std::string word;
    // Tracked apart from word.empty(), so that a pair of quotes with nothing between them still
    // counts as a word.
    bool inWord = false;
    bool quoted = false;
    for (char ch : line) {
        if (quoted) {
            // Quotes are dropped and may open in the middle of a word: text="TIME UP!" becomes the
            // single word text=TIME UP!. There is no escape, so a value cannot hold a double
            // quote.
            if (ch == '"') {
                quoted = false;
            } else {
                word += ch;
            }
        } else if (ch == '#' && !inWord) {
            break;
        } else if (ch == '"') {
            quoted = true;
            inWord = true;
        } else if (ch == ' ' || ch == '\t') {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += ch;
            inWord = true;
        }
    }
    // The caller passes one line at a time, so a quoted value cannot run on into the next line.
    if (quoted) {
        error = "unterminated quote";
        return false;
    }
    if (inWord) words.push_back(word);
    return true;
}

// The whole text must be a number: "64px" stops before the end and fails, a value too large for
// int sets ec, and "0" or "-5" fails the last test.
bool parsePositive(std::string_view text, int& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && value > 0;
}

// Splits at the first 'x': "64x32" gives 64 and 32, while "10x20x30" leaves "20x30" for the
// height, which parsePositive refuses. A "-" gives 0 by 0, for which hasSize() is false.
bool parseSize(const std::string& word, int& width, int& height) {
    if (word == "-") {
        width = height = 0;
        return true;
    }
    auto x = word.find('x');
    if (x == std::string::npos) return false;
    return parsePositive(std::string_view(word).substr(0, x), width) &&
           parsePositive(std::string_view(word).substr(x + 1), height);
}

// "text@zh" -> {"text", "zh"}; no language for a plain key.
std::pair<std::string, std::string> splitLanguage(const std::string& key) {
    const auto at = key.find('@');
    if (at == std::string::npos) return {key, ""};
    return {key.substr(0, at), key.substr(at + 1)};
}

// A language code names a folder: two or three lower-case letters.
bool isLanguageCode(const std::string& code) {
    // The code becomes part of an output path, so allowing only a-z also keeps slashes and dots
    // out of it.
    if (code.size() < 2 || code.size() > 3) return false;
    for (char ch : code) {
        if (ch < 'a' || ch > 'z') return false;
    }
    return true;
}

}  // namespace

std::string ManifestEntry::param(const std::string& key, const std::string& fallback) const {
    auto it = params.find(key);
    return it == params.end() ? fallback : it->second;
}

// The fallback serves both a missing key and a value that std::stod cannot read or hold. std::stod
// stops at the first character that does not fit, so "12px" reads as 12.
double ManifestEntry::number(const std::string& key, double fallback) const {
    auto it = params.find(key);
    if (it == params.end()) return fallback;
    try {
        return std::stod(it->second);
    } catch (...) {
        return fallback;
    }
}

ManifestParse parseManifest(std::string_view text) {
    ManifestParse result;
    std::set<std::string> seen;
    int lineNo = 0;
    size_t pos = 0;
    // After the last line pos is size + 1, which ends the loop. A text that ends in a newline
    // gives one more empty line, skipped below like any blank one.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        std::vector<std::string> words;
        std::string error;
        auto fail = [&](const std::string& message) {
            result.errors.push_back("line " + std::to_string(lineNo) + ": " + message);
        };
        if (!splitWords(line, words, error)) {
            fail(error);
            continue;
        }
        if (words.empty()) continue;
        if (words.size() < 3) {
            fail("expected: path size style [key=value ...]");
            continue;
        }
        ManifestEntry entry;
        entry.path = words[0];
        entry.style = words[2];
        entry.line = lineNo;
        if (!parseSize(words[1], entry.width, entry.height)) {
            fail("bad size '" + words[1] + "' (WIDTHxHEIGHT or -)");
            continue;
        }
        // An absolute path would replace the output directory when the two are joined, and ".."
        // could climb out of it. The search is for the two dots anywhere, so a name such as "a..b"
        // is refused too.
        if (entry.path.find("..") != std::string::npos || entry.path.front() == '/') {
            fail("path must stay inside the pack: " + entry.path);
            continue;
        }
        bool good = true;
        for (size_t i = 3; i < words.size(); ++i) {
            // Only the first '=' separates, so a value may contain more of them or be empty; an
            // empty key is an error.
            auto eq = words[i].find('=');
            if (eq == std::string::npos || eq == 0) {
                fail("parameter without key=value: " + words[i]);
                good = false;
                break;
            }
            const std::string key = words[i].substr(0, eq);
            const auto [base, language] = splitLanguage(key);
            // The '@' is looked for in the key itself because splitLanguage returns an empty
            // language for both "text" and "text@"; only the second is an error.
            if (key.find('@') != std::string::npos && (base.empty() || !isLanguageCode(language))) {
                fail("bad language parameter " + key + " (key@code, code two or three letters a-z)");
                good = false;
                break;
            }
            // A key given twice on one line keeps its last value.
            entry.params[key] = words[i].substr(eq + 1);
        }
        if (!good) continue;
        // Paths are recorded only once their line has passed the other checks, so a broken line
        // does not make a later correct one a duplicate.
        if (!seen.insert(entry.path).second) {
            fail("listed twice: " + entry.path);
            continue;
        }
        result.entries.push_back(std::move(entry));
    }
    return result;
}

// The set drops repeats and sorts the codes, which also fixes the order in which
// withLanguageVariants emits the languages.
std::vector<std::string> manifestLanguages(const std::vector<ManifestEntry>& entries) {
    std::set<std::string> languages;
    for (const ManifestEntry& entry : entries) {
        for (const auto& [key, value] : entry.params) {
            const std::string language = splitLanguage(key).second;
            if (!language.empty()) languages.insert(language);
        }
    }
    return {languages.begin(), languages.end()};
}

std::vector<ManifestEntry> withLanguageVariants(const std::vector<ManifestEntry>& entries) {
    std::vector<ManifestEntry> all;
    std::vector<ManifestEntry> variants;
    for (const std::string& language : manifestLanguages(entries)) {
        for (const ManifestEntry& entry : entries) {
            // The copy keeps size, style and line number, so an error in a variant points at the
            // manifest line it came from.
            ManifestEntry variant = entry;
            variant.path = kLanguageFolderRoot + language + "/" + entry.path;
            variant.params.clear();
            bool localised = false;
            for (const auto& [key, value] : entry.params) {
                const auto [base, keyLanguage] = splitLanguage(key);
                if (keyLanguage.empty()) {
                    // try_emplace never replaces a value already there, while the assignment below
                    // does, so the language's value wins whichever of the two keys comes first.
                    variant.params.try_emplace(base, value);
                } else if (keyLanguage == language) {
                    variant.params[base] = value;
                    localised = true;
                }
            }
            // An entry without a value in this language gets no variant: with only title@xx and
            // message@zh in a manifest, each entry has one variant, not two.
            if (localised) variants.push_back(std::move(variant));
        }
    }
    for (ManifestEntry entry : entries) {
        std::erase_if(entry.params,
                      [](const auto& param) { return param.first.find('@') != std::string::npos; });
        all.push_back(std::move(entry));
    }
    all.insert(all.end(), std::make_move_iterator(variants.begin()), std::make_move_iterator(variants.end()));
    return all;
}

std::optional<std::string> readFile(const std::string& path) {
    // Binary mode keeps the bytes as they are on disk, without newline conversion.
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

}  // namespace assetgen
