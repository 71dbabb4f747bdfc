#include "state/catalogue.h"

#include <gtest/gtest.h>

#include <fstream>

#include "state/test_temp_dir.h"

namespace {

constexpr const char* kFixture = R"(<?xml version="1.0" encoding="UTF-8"?>
<title>
  <text_0>Tap to start</text_0>
</title>
<missionsub1>
  <text_0>Serve 10 customers</text_0>
  <text_1></text_1>
  <text_2>Fish &amp; chips</text_2>
  <text_3><![CDATA[<fast> & easy]]></text_3>
</missionsub1>
<missionsub1>
  <text_0>second section of the same name</text_0>
</missionsub1>
<nametitle><n1>Küchenhilfe 見習い</n1></nametitle>
)";

class Catalogue : public ::testing::Test {
protected:
    std::string fixture(const std::string& name, const std::string& bytes) {
        const std::string path = m_dir.path() + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    TestTempDir m_dir;
};

TEST_F(Catalogue, LooksUpKeysWithinTheirOwnSection) {
    TextCatalogue catalogue;
    ASSERT_TRUE(catalogue.load(fixture("testString.xml", kFixture)));
    EXPECT_EQ(catalogue.text("title", "text_0"), "Tap to start");
    EXPECT_EQ(catalogue.text("missionsub1", "text_0"), "Serve 10 customers");
    EXPECT_EQ(catalogue.text("missionsub1", "text_2"), "Fish & chips");
    EXPECT_EQ(catalogue.text("missionsub1", "text_3"), "<fast> & easy");
    EXPECT_EQ(catalogue.text("nametitle", "n1"), "Küchenhilfe 見習い");

    const TextCatalogue::Section section = catalogue.section("missionsub1");
    EXPECT_EQ(section.text("text_0"), "Serve 10 customers");
    EXPECT_EQ(section.text("text_2"), "Fish & chips");
}

TEST_F(Catalogue, EverythingMissingReadsAsEmpty) {
    const TextCatalogue catalogue(fixture("testString.xml", kFixture));
    EXPECT_EQ(catalogue.text("missionsub1", "text_1"), "");
    EXPECT_EQ(catalogue.text("missionsub1", "text_9"), "");
    EXPECT_EQ(catalogue.text("missionsub9", "text_0"), "");
    EXPECT_EQ(catalogue.text("Title", "text_0"), "");
    EXPECT_EQ(catalogue.section("nosuch").text("n1"), "");
}

TEST_F(Catalogue, AnUnreadableOrBrokenDocumentIsEmpty) {
    const struct {
        const char* what;
        std::string path;
    } cases[] = {
        {"missing file", m_dir.path() + "nosuch.xml"},
        {"empty file", fixture("empty.xml", "")},
        {"broken after a good section",
         fixture("broken.xml",
                 "<title><text_0>Tap to start</text_0></title><missionsub1><text_0>x</missionsub1>")},
        {"not xml", fixture("binary.xml", std::string("\x00\xff<title", 8))},
        {"a directory", m_dir.path()},
    };
    for (const auto& c : cases) {
        TextCatalogue catalogue;
        EXPECT_FALSE(catalogue.load(c.path)) << c.what;
        EXPECT_EQ(catalogue.text("title", "text_0"), "") << c.what;
    }
}

TEST_F(Catalogue, ReloadingReplacesTheDocument) {
    TextCatalogue catalogue(fixture("testString.xml", kFixture));
    ASSERT_EQ(catalogue.text("title", "text_0"), "Tap to start");
    EXPECT_FALSE(catalogue.load(m_dir.path() + "nosuch.xml"));
    EXPECT_EQ(catalogue.text("title", "text_0"), "");
}

TEST_F(Catalogue, AUtf16DocumentReadsAsUtf8) {
    const std::u16string text = u"<title><text_0>Caf\u00e9 \u898b</text_0></title>";
    std::string bytes = "\xff\xfe";  // little-endian byte-order mark
    for (char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xff);
        bytes += static_cast<char>(unit >> 8);
    }
    const TextCatalogue catalogue(fixture("utf16.xml", bytes));
    EXPECT_EQ(catalogue.text("title", "text_0"), "Café 見");
}

}  // namespace
