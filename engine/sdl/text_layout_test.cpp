/*
 * Checks that the size measured for a text equals the size of its rendered texture, using a
 * headless backend. One test crosses hand-picked strings with each listed font, wrap width and
 * alignment; the other runs the texts of two catalogue files through a rotating choice of size and
 * alignment. Both hand their requests to expectMeasuredAsRendered, which does the comparing.
 */
#include "engine/sdl/text_layout.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/renderer.h"
#include "engine/sdl/headless_backend.h"

namespace engine::sdl {
namespace {

const std::string kGameFont = ZUMPEL_BINARY_DIR "/assets/fonts/GodoB.ttf";
// Read from the system's font directory, unlike the game font, which comes from the build tree.
const std::string kCjkFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";

// Every text of a catalogue, as a label would get it.
std::vector<std::string> catalogueTexts(const std::string& path) {
    // A file that cannot be opened yields no texts rather than an error; the caller has to check
    // the count.
    std::ifstream file(path);
    std::stringstream whole;
    whole << file.rdbuf();
    const std::string xml = whole.str();
    std::vector<std::string> texts;
    // Matches text between a tag's end and the next closing tag, with at least one character that
    // is not white space, so the indentation between elements is skipped. White space around a
    // text is kept.
    const std::regex element(">([^<>]*[^<>\\s][^<>]*)</");
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), element); it != std::sregex_iterator(); ++it)
        texts.push_back((*it)[1]);
    return texts;
}

// A label takes its size from measureText and its pixels from renderText
// when drawn; the two must agree to the pixel, or layout and dumps change.
void expectMeasuredAsRendered(HeadlessBackend& backend, const TextRequest& request) {
    const std::unique_ptr<Texture> rendered = backend.renderText(request);
    const Size measured = backend.measureText(request);
    // Where rendering gives no texture, as for an empty text, measuring must return the default
    // Size.
    const Size expected = rendered ? rendered->size() : Size{};
    EXPECT_EQ(measured.width, expected.width) << "'" << request.text << "' size " << request.fontSize << " wrap "
                                              << request.wrapWidth << " align " << static_cast<int>(request.alignment);
    EXPECT_EQ(measured.height, expected.height) << "'" << request.text << "' size " << request.fontSize << " wrap "
                                                << request.wrapWidth;
}

class TextLayoutTest : public ::testing::Test {
protected:
    // Runs after m_backend is constructed; each test gets a fresh fixture and so its own backend.
    void SetUp() override { Director::shared().reset(); }
    HeadlessBackend m_backend;
};

TEST_F(TextLayoutTest, MeasuredSizeIsTheRenderedSizeForEdgeCases) {
    // Long escapes are split into literals on purpose, so that an escape ends where it should.
    // NOLINTBEGIN(bugprone-suspicious-missing-comma,clang-diagnostic-string-concatenation)
    const char* const texts[] = {
        "", " ", "\n", "a\n", "\na", "a\n\nb", "two\nlines", "trailing space ", "  leading",
        "tab\tinside", "carriage\rreturn", "averyveryverylongwordthatcannotbreakanywhereatall",
        "short words that wrap across several lines of a narrow box", "1,200", "x",
        "\xef\xbb\xbf" "bom first", "broken \xe4\xb8 utf8", "\xe6\x8c\x91\xe6\x88\x98\xe6\x88\x90\xe5\x8a\x9f",
        "\xe5\xbe\x97\xe5\x88\x86 12,345 \xe5\x88\x86\xe9\x92\x9f\xe5\x86\x85\xe6\x8a\x8a\xe7\x82\xb9\xe5\x8d"
        "\x95\xe9\x80\x81\xe5\x88\xb0\xe5\xae\xa2\xe4\xba\xba\xe6\x89\x8b\xe4\xb8\xad",
    };
    // NOLINTEND(bugprone-suspicious-missing-comma,clang-diagnostic-string-concatenation)
    for (const std::string& font : {kGameFont, kCjkFont}) {
        for (const char* text : texts) {
            // 0 turns wrapping off, and 1 is too narrow for ordinary glyphs, which forces the
            // minimum of one character a line.
            for (const float wrap : {0.0f, 1.0f, 40.0f, 120.0f, 300.0f}) {
                for (const TextAlignment align : {TextAlignment::Left, TextAlignment::Center, TextAlignment::Right}) {
                    expectMeasuredAsRendered(m_backend, TextRequest{text, font, 22, wrap, align});
                }
            }
        }
    }
}

TEST_F(TextLayoutTest, MeasuredSizeIsTheRenderedSizeForEveryCatalogueText) {
    std::vector<std::string> texts = catalogueTexts(ZUMPEL_SOURCE_DIR "/assets/testString.xml");
    const std::vector<std::string> chinese = catalogueTexts(ZUMPEL_SOURCE_DIR "/assets/lang/zh/testString.xml");
    // Without these checks a moved catalogue or a pattern that matches nothing would let the loop
    // pass with nothing compared.
    ASSERT_GT(texts.size(), 100u);
    ASSERT_GT(chinese.size(), 100u);
    texts.insert(texts.end(), chinese.begin(), chinese.end());
    const float sizes[] = {14, 18, 24, 30};
    std::size_t i = 0;
    for (const std::string& text : texts) {
        for (const std::string& font : {kGameFont, kCjkFont}) {
            for (const float wrap : {0.0f, 200.0f, 380.0f}) {
                const TextAlignment align = i % 2 == 0 ? TextAlignment::Left : TextAlignment::Center;
                // The counter moves on once per request, after align has used it: sizes 14 and 24
                // go with left, 18 and 30 with centre. Each text makes six requests, so the next
                // one starts two sizes further on, and a given font and wrap width meets two of
                // the sizes in turn but keeps one alignment.
                expectMeasuredAsRendered(m_backend, TextRequest{text, font, sizes[i++ % 4], wrap, align});
            }
        }
    }
}

}  // namespace
}  // namespace engine::sdl
