#include "manifest.h"

#include <gtest/gtest.h>

namespace assetgen {
namespace {

TEST(Manifest, ParsesSizesParametersQuotesAndComments) {
    ManifestParse parse = parseManifest(
        "# a comment line\n"
        "\n"
        "game/a.png   64x32  piece  kind=3   # trailing comment\n"
        "game/b.png   10x10  panel  fill=#fff6e4 message=\"GET READY\" title=\"# not a comment\"\n"
        "sound/c.ogg  -      sound  name=pang\n");
    ASSERT_TRUE(parse.errors.empty()) << parse.errors.front();
    ASSERT_EQ(parse.entries.size(), 3u);
    EXPECT_EQ(parse.entries[0].path, "game/a.png");
    EXPECT_EQ(parse.entries[0].width, 64);
    EXPECT_EQ(parse.entries[0].height, 32);
    EXPECT_EQ(parse.entries[0].param("kind"), "3");
    EXPECT_EQ(parse.entries[0].line, 3);
    EXPECT_EQ(parse.entries[1].param("fill"), "#fff6e4");
    EXPECT_EQ(parse.entries[1].param("message"), "GET READY");
    EXPECT_EQ(parse.entries[1].param("title"), "# not a comment");
    EXPECT_FALSE(parse.entries[2].hasSize());
}

TEST(Manifest, ReportsEachBadLineWithItsNumber) {
    struct Case {
        const char* line;
        const char* error;
    } cases[] = {
        {"game/a.png 64 piece", "bad size"},
        {"game/a.png 0x10 piece", "bad size"},
        {"game/a.png 64x64", "expected: path size style"},
        {"game/a.png 64x64 piece kind", "without key=value"},
        {"game/a.png 64x64 piece text=\"open", "unterminated quote"},
        {"../escape.png 64x64 piece", "inside the pack"},
    };
    for (const Case& c : cases) {
        ManifestParse parse = parseManifest(std::string("ok.png 1x1 piece\n") + c.line + "\n");
        ASSERT_EQ(parse.errors.size(), 1u) << c.line;
        EXPECT_NE(parse.errors[0].find("line 2: "), std::string::npos) << parse.errors[0];
        EXPECT_NE(parse.errors[0].find(c.error), std::string::npos) << parse.errors[0];
        EXPECT_EQ(parse.entries.size(), 1u);
    }
    ManifestParse twice = parseManifest("a.png 1x1 piece\na.png 2x2 piece\n");
    ASSERT_EQ(twice.errors.size(), 1u);
    EXPECT_NE(twice.errors[0].find("listed twice"), std::string::npos);
}

}  // namespace
}  // namespace assetgen
