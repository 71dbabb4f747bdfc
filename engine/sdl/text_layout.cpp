/*
 * Predicts the pixel size of a wrapped text by replaying the line breaking on its bytes.
 * wrappedTextSize measures the text as a single line, then lineStarts walks a scratch copy code
 * point by code point and notes where each line begins. The number of starts gives the height; the
 * width comes from that first measurement, the widest line or the wrap width.
 */
#include "engine/sdl/text_layout.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace engine::sdl {

namespace {

constexpr Uint32 kReplacement = 0xFFFD;
constexpr Uint32 kByteOrderMark = 0xFEFF;

struct CodePoint {
    Uint32 value;
    std::size_t bytes;
};

// One code point as SDL_ttf reads UTF-8: a broken sequence is one
// replacement character, its bytes up to the first that does not continue it.
CodePoint readCodePoint(const char* at, std::size_t left) {
    const auto lead = static_cast<unsigned char>(at[0]);
    Uint32 value = kReplacement;
    std::size_t more = 0;
    if (lead < 0x80) {
        value = lead;
    } else if (lead >= 0xFC) {
        // 0xFE and 0xFF get here but fail this test, so they stay one-byte replacements.
        if ((lead & 0xFE) == 0xFC) value = lead & 0x01u, more = 5;
    } else if (lead >= 0xF8) {
        if ((lead & 0xFC) == 0xF8) value = lead & 0x03u, more = 4;
    } else if (lead >= 0xF0) {
        if ((lead & 0xF8) == 0xF0) value = lead & 0x07u, more = 3;
    } else if (lead >= 0xE0) {
        if ((lead & 0xF0) == 0xE0) value = lead & 0x0Fu, more = 2;
    } else if (lead >= 0xC0) {
        if ((lead & 0xE0) == 0xC0) value = lead & 0x1Fu, more = 1;
    }
    std::size_t used = 1;
    while (more > 0 && used < left) {
        const auto next = static_cast<unsigned char>(at[used]);
        if ((next & 0xC0) != 0x80) break;
        value = (value << 6) | (next & 0x3Fu);
        ++used;
        --more;
    }
    // In E4 B8 20 the lead asks for two more bytes and the space stops the loop after one: the
    // result is a replacement of 2 bytes, and the space is read next on its own.
    if (more > 0 || (value >= 0xD800 && value <= 0xDFFF) || value == 0xFFFE || value == 0xFFFF ||
        value > 0x10FFFF)
        value = kReplacement;
    return {value, used};
}

bool breaksLine(Uint32 c, Uint32 wrapWidth) {
    if (wrapWidth == 0) return c == '\n';
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Where each line starts; a newline ending a line is cut to a terminator.
std::optional<std::vector<std::size_t>> lineStarts(TTF_Font* font, std::string& text, Uint32 wrapWidth) {
    std::vector<std::size_t> starts;
    std::size_t at = 0;
    // A newline at the very end opens no further line: "a\n" gives the start 0 alone, "a\n\nb"
    // gives 0, 2 and 3.
    do {
        starts.push_back(at);
        // How many characters fit the width; without one, lines end only
        // at newlines (SDL_ttf measures nothing then).
        int fits = 0;
        if (wrapWidth != 0) {
            int extent = 0;
            if (TTF_MeasureUTF8(font, text.c_str() + at, static_cast<int>(wrapWidth), &extent, &fits) < 0)
                return std::nullopt;
            // A zero would never equal counted below and so would lift the limit; a box narrower
            // than one glyph takes one character a line.
            fits = std::max(fits, 1);
        }
        int counted = 0;
        std::optional<std::size_t> afterBreak;
        while (at < text.size()) {
            const CodePoint c = readCodePoint(text.data() + at, text.size() - at);
            at += c.bytes;
            if (c.value == kByteOrderMark) continue;
            ++counted;
            if (breaksLine(c.value, wrapWidth)) {
                afterBreak = at;
                if (c.value == '\n' || c.value == '\r') {
                    text[at - 1] = '\0';
                    break;
                }
            }
            // With "ab cd" and 4 characters fitting, the walk stops at offset 4 and goes back to
            // 3, so "cd" starts the next line.
            if (counted == fits) break;
        }
        // A line is cut after its last break, else in the middle of a word.
        if (afterBreak && at < text.size()) at = *afterBreak;
    } while (at < text.size());
    return starts;
}

}  // namespace

std::optional<Size> wrappedTextSize(TTF_Font* font, const std::string& text, Uint32 wrapWidth) {
    int width = 0;
    int height = 0;
    if (font == nullptr || TTF_SizeUTF8(font, text.c_str(), &width, &height) < 0 || width == 0)
        return std::nullopt;
    // A copy, because lineStarts writes terminators into it.
    std::string lines = text;
    const std::optional<std::vector<std::size_t>> starts = lineStarts(font, lines, wrapWidth);
    if (!starts) return std::nullopt;
    const auto count = static_cast<int>(starts->size());
    if (wrapWidth == 0) {
        // The first measurement ran across the newlines, so with several lines each is measured
        // again up to its terminator.
        if (count > 1) {
            width = 0;
            for (int i = 0; i < count; ++i) {
                const std::size_t start = (*starts)[i];
                const std::size_t end = i + 1 < count ? (*starts)[i + 1] : lines.size();
                const std::string line(lines.data() + start, strnlen(lines.data() + start, end - start));
                int w = 0;
                int h = 0;
                if (TTF_SizeUTF8(font, line.c_str(), &w, &h) == 0) width = std::max(width, w);
            }
            width = std::max(width, 1);
        }
    } else if (count <= 1 && TTF_GetFontWrappedAlign(font) == TTF_WRAPPED_ALIGN_LEFT) {
        width = std::min(static_cast<int>(wrapWidth), width);
    } else {
        width = static_cast<int>(wrapWidth);
    }
    const int lineSkip = TTF_FontLineSkip(font);
    // With a height of 26, a line skip of 28 and 3 lines, this gives 28 + 56 = 84.
    height = std::max(height, lineSkip) + lineSkip * (count - 1);
    return Size{static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace engine::sdl
