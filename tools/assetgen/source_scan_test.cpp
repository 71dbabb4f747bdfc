/*
 * Runs the scanner over a made-up source and the coverage check over a small list of paths. The
 * source mixes four names that should be found with text that should be passed over: comments, a
 * raw string, a name with a blank, an escaped quote, another extension and an absolute path. The
 * coverage table pairs each literal with its expected answer.
 */
#include "source_scan.h"

#include <gtest/gtest.h>

namespace assetgen {
namespace {

TEST(SourceScan, FindsAssetNamesOutsideCommentsWithTheirLines) {
    const char* source = R"src(
// "commented/out.png" is not code
/* "block/comment.png"
   spans lines */
const char* a = "game/a.png";  char q = '"'; const char* b = "sound/b.ogg";
std::string shot = "shot FILE.png";   // a usage text, not a name
auto raw = R"x(raw "inside/raw.png" string)x";
const char* e = "game/esc\"ape.png";
sprintf(buf, "game/count/count_%d.png", n);
#define GUEST(k) "game/guest/" k "_01.png"
const char* save = "zumpelChinaSave.dat";
const char* system = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
)src";
    std::vector<AssetLiteral> found = findAssetLiterals(source);
    // Stops the test on a wrong count, before the indexing below.
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(found[0].text, "game/a.png");
    EXPECT_EQ(found[0].line, 5);
    // If the '"' before it were taken as an opening quote, the pairing would shift and this name
    // would be read as code.
    EXPECT_EQ(found[1].text, "sound/b.ogg");
    EXPECT_EQ(found[1].line, 5);
    EXPECT_EQ(found[2].text, "game/count/count_%d.png");
    EXPECT_EQ(found[2].line, 9);
    EXPECT_EQ(found[3].text, "_01.png");
    EXPECT_EQ(found[3].line, 10);
}

TEST(SourceScan, CoverageByExactNamePatternAndPastedTail) {
    const std::vector<std::string> paths = {"game/count/count_1.png", "game/count/count_5.png",
                                            "game/guest/bee_01.png", "item/newitem/lock-icon.png",
                                            "testString.xml"};
    struct Case {
        const char* literal;
        bool covered;
    } cases[] = {
        {"testString.xml", true},
        {"game/count/count_5.png", true},
        {"game/count/count_6.png", false},     // a name the manifest lacks
        {"game/count/count_%d.png", true},     // a pattern some path matches
        {"game/count/count_%02d.png", false},  // needs two digits: none match
        {"game/bomb/bomb_%d.png", false},      // a pattern no path matches
        {"_01.png", true},                     // the tail of a pasted name
        {"_07.png", false},
        {"icon.png", false},  // a whole name: no tail matching
        {"string.xml", false},
    };
    // The literal is printed on failure, since the cases share one line.
    for (const Case& c : cases) EXPECT_EQ(manifestCovers(c.literal, paths), c.covered) << c.literal;
}

}  // namespace
}  // namespace assetgen
