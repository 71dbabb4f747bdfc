/*
 * Feeds short manifest texts to the parser and compares entries, error messages and language
 * variants with what is expected. The cases work in memory and need no files or fonts, so a path
 * such as game/a.png does not have to exist. Errors are matched by a fragment of their message, so
 * rewording one in the parser can break a case here.
 */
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
    // The size "-" is stored as 0 by 0.
    EXPECT_FALSE(parse.entries[2].hasSize());
}

// Each bad line follows a good one, which shows that the number in the message is counted and not
// fixed, and that the good entry survives its neighbour's error.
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
        {"game/a.png 64x64 banner text@../x=A", "bad language parameter"},
        {"game/a.png 64x64 banner @zh=A", "bad language parameter"},
    };
    for (const Case& c : cases) {
        ManifestParse parse = parseManifest(std::string("ok.png 1x1 piece\n") + c.line + "\n");
        // Exactly one error is expected because the parser leaves a line at its first problem.
        ASSERT_EQ(parse.errors.size(), 1u) << c.line;
        EXPECT_NE(parse.errors[0].find("line 2: "), std::string::npos) << parse.errors[0];
        EXPECT_NE(parse.errors[0].find(c.error), std::string::npos) << parse.errors[0];
        EXPECT_EQ(parse.entries.size(), 1u);
    }
    // The sizes differ on purpose: the path alone decides what counts as a duplicate.
    ManifestParse twice = parseManifest("a.png 1x1 piece\na.png 2x2 piece\n");
    ASSERT_EQ(twice.errors.size(), 1u);
    EXPECT_NE(twice.errors[0].find("listed twice"), std::string::npos);
}

// Covers an entry with one language, one with none, a copied file whose source changes, and one
// whose two texts are translated into different languages.
TEST(Manifest, AnEntryWithLanguageValuesIsDrawnOncePerLanguageIntoItsFolder) {
    ManifestParse parse = parseManifest(
        "game/t_end.png 380x110 banner text=\"TIME UP!\" text@zh=时间到！ color=berry\n"
        "game/piece.png 64x64 piece kind=3\n"
        "testString.xml - copy src=testString.xml src@zh=lang/zh/testString.xml\n"
        "game/p.png 80x40 panel title=PAUSED title@xx=ZZ message=\"Take a breather!\" "
        "message@zh=歇一会儿！\n");
    ASSERT_TRUE(parse.errors.empty()) << parse.errors.front();
    // zh comes first in the text, so this also checks the sorting.
    EXPECT_EQ(manifestLanguages(parse.entries), (std::vector<std::string>{"xx", "zh"}));

    const std::vector<ManifestEntry> all = withLanguageVariants(parse.entries);
    std::vector<std::string> paths;
    for (const ManifestEntry& e : all) paths.push_back(e.path);
    // The four base entries come first in manifest order, then the variants grouped by language.
    // game/piece.png has no language values and appears once.
    EXPECT_EQ(paths, (std::vector<std::string>{"game/t_end.png", "game/piece.png", "testString.xml",
                                               "game/p.png", "lang/xx/game/p.png", "lang/zh/game/t_end.png",
                                               "lang/zh/testString.xml", "lang/zh/game/p.png"}));
    // The base keeps its own values only; a variant takes its language's
    // values and the base's for the rest.
    EXPECT_EQ(all[0].params, (std::map<std::string, std::string>{{"text", "TIME UP!"}, {"color", "berry"}}));
    // Only the title has an xx value, so the message falls back to the base text; the zh variant
    // checked below is the reverse case.
    EXPECT_EQ(all[4].params.at("title"), "ZZ");
    EXPECT_EQ(all[4].params.at("message"), "Take a breather!");
    EXPECT_EQ(all[5].params.at("text"), "时间到！");
    EXPECT_EQ(all[5].params.at("color"), "berry");
    // The variant's src comes from src@zh and its output path from the entry's own path; here the
    // two happen to be equal.
    EXPECT_EQ(all[6].params.at("src"), "lang/zh/testString.xml");
    EXPECT_EQ(all[7].params.at("title"), "PAUSED");
    EXPECT_EQ(all[7].params.at("message"), "歇一会儿！");
    // A variant reports the line of the entry it was made from.
    EXPECT_EQ(all[7].line, 4);
}

}  // namespace
}  // namespace assetgen
