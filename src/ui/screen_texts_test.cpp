/*
 * Points the shared file utilities at temporary folders in turn and reads one text through each,
 * to show that the catalogue is looked up under the current root on every call. A section taken
 * under the first root is read again later to prove that it survives.
 */
#include "ui/screen_texts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/file_utils.h"
#include "state/test_temp_dir.h"

namespace {

void writeCatalogue(const TestTempDir& root, const std::string& title) {
    std::ofstream(root.path() + kCatalogueAsset) << "<title><text_0>" << title << "</text_0></title>\n";
}

class ScreenTexts : public ::testing::Test {
protected:
    // The roots sit in a shared object, so they are emptied here lest the next test in the process
    // inherit this one's folders.
    ~ScreenTexts() override { engine::FileUtils::shared().setAssetRoots({}); }
};

TEST_F(ScreenTexts, OneCatalogueAFileWhoseSectionsOutliveAChangeOfRoots) {
    TestTempDir first;
    TestTempDir second;
    TestTempDir empty;
    writeCatalogue(first, "first");
    writeCatalogue(second, "second");

    engine::FileUtils::shared().setAssetRoot(first.path());
    // Taken under the first root and read again under the second, so it fails if a change of root
    // replaces the loaded catalogue instead of adding another.
    const TextCatalogue::Section kept = ui::screenTexts().section("title");
    EXPECT_EQ(&ui::screenTexts(), &ui::screenTexts());
    EXPECT_EQ(kept.text("text_0"), "first");

    engine::FileUtils::shared().setAssetRoot(second.path());
    EXPECT_EQ(ui::screenTexts().text("title", "text_0"), "second");
    EXPECT_EQ(kept.text("text_0"), "first");

    // No catalogue under the roots: every text reads empty.
    engine::FileUtils::shared().setAssetRoot(empty.path());
    EXPECT_EQ(ui::screenTexts().text("title", "text_0"), "");
}

}  // namespace
