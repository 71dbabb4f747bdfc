#pragma once
// Which writing systems a text uses, for the checks that a run shows one
// language: the Latin words of a text and whether it holds CJK characters.

#include <string>
#include <string_view>
#include <vector>

namespace text_scripts {

// The Latin words of a UTF-8 text: runs of two or more ASCII letters
// ("Lv", "COINS"). A single letter, as in "x2", is a sign, not a word.
inline std::vector<std::string> latinWords(std::string_view text) {
    std::vector<std::string> words;
    std::string run;
    auto flush = [&] {
        if (run.size() >= 2) words.push_back(run);
        run.clear();
    };
    for (char ch : text) {
        if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z')) {
            run += ch;
        } else {
            flush();
        }
    }
    flush();
    return words;
}

// Whether a UTF-8 text holds a CJK ideograph, kana, CJK punctuation or a
// full-width form.
inline bool hasCjk(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
        char32_t code = length == 1 ? lead : lead & (0x7f >> length);
        for (int k = 1; k < length && i + k < text.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3f);
        if ((code >= 0x2e80 && code <= 0x9fff) || (code >= 0xf900 && code <= 0xfaff) ||
            (code >= 0xff00 && code <= 0xffef) || (code >= 0x20000 && code <= 0x2fa1f))
            return true;
        i += static_cast<std::size_t>(length);
    }
    return false;
}

}  // namespace text_scripts
