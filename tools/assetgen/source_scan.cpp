/*
 * Scans C++ text in one forward pass for string literals that could name pack files, and checks
 * such a name against a list of paths. The scanner is a small lexer without a preprocessor: it
 * recognises comments, character literals and raw strings only to step over them, and puts each
 * ordinary string through a name filter before keeping it. Coverage is tried from strict to loose:
 * exact name, then printf pattern, then tail.
 */
#include "source_scan.h"

#include <algorithm>
#include <regex>

namespace assetgen {

namespace {

const char* const kExtensions[] = {".png", ".jpg", ".ogg", ".mp3", ".wav", ".ttf", ".xml", ".plist"};

bool endsWith(const std::string& s, std::string_view tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Pack assets are named relative to the pack; an absolute path is a system file.
bool looksLikeAssetName(const std::string& s) {
    if (s.empty() || s[0] == '/') return false;
    bool hasExtension = std::any_of(std::begin(kExtensions), std::end(kExtensions), [&](const char* ext) {
        // The length test drops a bare ".png", which has no name in front of its extension.
        return endsWith(s, ext) && s.size() > std::string_view(ext).size();
    });
    if (!hasExtension) return false;
    return std::all_of(s.begin(), s.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '/' || c == '.' || c == '-' ||
               c == '%';
    });
}

// printf conversions become regular expressions: %d, %02d, %i, %u, %s.
std::regex patternOf(const std::string& literal) {
    std::string rx;
    for (size_t i = 0; i < literal.size(); ++i) {
        char c = literal[i];
        if (c == '%' && i + 1 < literal.size()) {
            size_t j = i + 1;
            std::string width;
            while (j < literal.size() && std::isdigit(static_cast<unsigned char>(literal[j])))
                width += literal[j++];
            if (j < literal.size() && (literal[j] == 'd' || literal[j] == 'i' || literal[j] == 'u')) {
                // Zero padding sets a minimum number of digits: %02d gives [0-9]{2,}, which
                // accepts 07 and 123 but not 7. A width without a leading zero is ignored, so %d
                // and %5d both give -?[0-9]+.
                rx += width.size() > 1 && width[0] == '0' ? "[0-9]{" + width.substr(1) + ",}" : "-?[0-9]+";
                i = j;
                continue;
            }
            if (j < literal.size() && literal[j] == 's') {
                // The inserted text may be empty but cannot cross into another directory.
                rx += "[^/]*";
                i = j;
                continue;
            }
        }
        // Escaping keeps the dot of ".png" from matching any character.
        if (std::string_view(".[]{}()*+?^$|\\").find(c) != std::string_view::npos) rx += '\\';
        rx += c;
    }
    return std::regex(rx);
}

}  // namespace

std::vector<AssetLiteral> findAssetLiterals(std::string_view src) {
    std::vector<AssetLiteral> found;
    int line = 1;
    size_t i = 0;
    while (i < src.size()) {
        char c = src[i];
        if (c == '\n') {
            ++line;
            ++i;
        } else if (c == '/' && i + 1 < src.size() && src[i + 1] == '/') {
            while (i < src.size() && src[i] != '\n') ++i;
        } else if (c == '/' && i + 1 < src.size() && src[i + 1] == '*') {
            size_t end = src.find("*/", i + 2);
            end = end == std::string_view::npos ? src.size() : end + 2;
            // Newlines inside the jump are counted, or later literals would report too small a
            // line.
            line += static_cast<int>(std::count(src.begin() + i, src.begin() + end, '\n'));
            i = end;
        } else if (c == '\'') {
            // A character literal: skip it, so '"' does not open a string.
            ++i;
            while (i < src.size() && src[i] != '\'') i += src[i] == '\\' ? 2 : 1;
            ++i;
        } else if (c == 'R' && i + 1 < src.size() && src[i + 1] == '"' &&
                   (i == 0 || !std::isalnum(static_cast<unsigned char>(src[i - 1])))) {
            size_t open = src.find('(', i);
            // For R"x(...)x" the delimiter is )x", so a plain quote inside the body does not end
            // the raw string.
            std::string delimiter = ")" + std::string(src.substr(i + 2, open - i - 2)) + "\"";
            size_t end = src.find(delimiter, open);
            end = end == std::string_view::npos ? src.size() : end + delimiter.size();
            line += static_cast<int>(std::count(src.begin() + i, src.begin() + end, '\n'));
            i = end;
        } else if (c == '"') {
            std::string text;
            int start = line;
            ++i;
            while (i < src.size() && src[i] != '"' && src[i] != '\n') {
                if (src[i] == '\\' && i + 1 < src.size()) {
                    // The backslash is dropped and the character after it kept, so an escaped
                    // quote does not close the string; that quote then makes looksLikeAssetName
                    // reject the text.
                    text += src[i + 1];
                    i += 2;
                } else {
                    text += src[i++];
                }
            }
            ++i;
            if (looksLikeAssetName(text)) found.push_back({text, start});
        } else {
            ++i;
        }
    }
    return found;
}

bool manifestCovers(const std::string& literal, const std::vector<std::string>& paths) {
    if (std::find(paths.begin(), paths.end(), literal) != paths.end()) return true;
    if (literal.find('%') != std::string::npos) {
        std::regex rx = patternOf(literal);
        // regex_match needs the whole path to fit, so a pattern cannot pass by matching just part
        // of a longer name.
        return std::any_of(paths.begin(), paths.end(),
                           [&](const std::string& p) { return std::regex_match(p, rx); });
    }
    // A fragment starts where a pasted prefix ends: "_01.png", ".png" excluded above.
    bool fragment = literal.find('/') == std::string::npos && (literal[0] == '_' || literal[0] == '-');
    // A whole name such as "icon.png" gets no tail match, or it would pass on the strength of
    // "lock-icon.png".
    if (fragment) {
        return std::any_of(paths.begin(), paths.end(),
                           [&](const std::string& p) { return endsWith(p, literal); });
    }
    return false;
}

}  // namespace assetgen
