/*
 * Runs the text catalogue against files on disk: the fixture tests write XML into a temporary
 * directory, load it by path and compare the texts looked up. Catalogue covers a base document
 * alone; LanguageCatalogue puts a second document under lang/zh beside it and selects it with
 * setCatalogueLanguage(). That setting acts on later loads, so each test makes it before loading.
 * The last test checks the locale and folder functions without files.
 */
#include "state/catalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "state/test_temp_dir.h"

namespace {

// The repeated missionsub1 shows which section wins: its second text_0 must never be read, since
// the first section of a name answers.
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
    // Writes bytes unchanged and returns the full path. The temporary stream closes at the end of
    // its statement, so the file is complete before anyone loads it. An existing file is replaced,
    // but a folder in the name must already exist.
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
    // CDATA content is taken literally, so the angle brackets and the bare ampersand come through
    // as text.
    EXPECT_EQ(catalogue.text("missionsub1", "text_3"), "<fast> & easy");
    EXPECT_EQ(catalogue.text("nametitle", "n1"), "Küchenhilfe 見習い");

    const TextCatalogue::Section section = catalogue.section("missionsub1");
    EXPECT_EQ(section.text("text_0"), "Serve 10 customers");
    EXPECT_EQ(section.text("text_2"), "Fish & chips");
}

TEST_F(Catalogue, EverythingMissingReadsAsEmpty) {
    const TextCatalogue catalogue(fixture("testString.xml", kFixture));
    // text_1 exists without content while text_9 does not exist; a caller cannot tell the two
    // apart.
    EXPECT_EQ(catalogue.text("missionsub1", "text_1"), "");
    EXPECT_EQ(catalogue.text("missionsub1", "text_9"), "");
    EXPECT_EQ(catalogue.text("missionsub9", "text_0"), "");
    // Names match by exact case, so "Title" does not find "title".
    EXPECT_EQ(catalogue.text("Title", "text_0"), "");
    // A missing section still gives a usable Section, so callers need no check before asking it
    // for a text.
    EXPECT_EQ(catalogue.section("nosuch").text("n1"), "");
}

TEST_F(Catalogue, AnUnreadableOrBrokenDocumentIsEmpty) {
    // The broken case has a sound title section ahead of the mismatched tag, so a partly parsed
    // tree left in place would show as "Tap to start". The binary case passes its length, 8,
    // because the leading zero byte would otherwise end the string at once.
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
    // A failed load also drops what an earlier one read; the old texts do not linger.
    EXPECT_FALSE(catalogue.load(m_dir.path() + "nosuch.xml"));
    EXPECT_EQ(catalogue.text("title", "text_0"), "");
}

TEST_F(Catalogue, AUtf16DocumentReadsAsUtf8) {
    const std::u16string text = u"<title><text_0>Caf\u00e9 \u898b</text_0></title>";
    std::string bytes = "\xff\xfe";  // little-endian byte-order mark
    // Low byte first, to match the mark: U+898B is written as 8b, then 89.
    for (char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xff);
        bytes += static_cast<char>(unit >> 8);
    }
    const TextCatalogue catalogue(fixture("utf16.xml", bytes));
    EXPECT_EQ(catalogue.text("title", "text_0"), "Café 見");
}

class LanguageCatalogue : public Catalogue {
protected:
    // The language is shared by the whole process, so without this it would carry over into the
    // tests that follow.
    void TearDown() override { setCatalogueLanguage(kBaseLanguage); }

    // An English base and a Chinese catalogue in its language folder.
    std::string basePath() {
        // The stream in fixture() creates no folders. This call accepts one that is already there,
        // so basePath() can run twice in a test.
        std::filesystem::create_directories(m_dir.path() + "lang/zh");
        fixture("lang/zh/testString.xml",
                "<title><text_0>点击开始</text_0></title><missionsub1><text_1></text_1></missionsub1>");
        return fixture("testString.xml", kFixture);
    }
};

TEST_F(LanguageCatalogue, TheRunsLanguageReadsOverEnglishAndAMissingKeyReadsInEnglish) {
    setCatalogueLanguage("zh");
    const TextCatalogue catalogue(basePath());
    EXPECT_EQ(catalogue.text("title", "text_0"), "点击开始");
    // Not in the Chinese catalogue: the section, then the key.
    EXPECT_EQ(catalogue.text("nametitle", "n1"), "Küchenhilfe 見習い");
    // Fallback goes key by key: the Chinese missionsub1 exists but holds only text_1, so text_0
    // comes from the base.
    EXPECT_EQ(catalogue.section("missionsub1").text("text_0"), "Serve 10 customers");
    // A key that is there but empty stays empty; one missing in both is empty.
    EXPECT_EQ(catalogue.text("missionsub1", "text_1"), "");
    EXPECT_EQ(catalogue.text("missionsub1", "text_9"), "");
}

TEST_F(LanguageCatalogue, EnglishReadsTheBaseOnly) {
    // The Chinese file is on disk here too, so the selected language decides, not the presence of
    // the file.
    setCatalogueLanguage("en");
    EXPECT_EQ(TextCatalogue(basePath()).text("title", "text_0"), "Tap to start");
}

TEST_F(LanguageCatalogue, AMissingOrBrokenLanguageCatalogueLeavesEnglishAndNoBaseLeavesNothing) {
    setCatalogueLanguage("zh");
    const std::string base = basePath();
    // Overwrites the sound Chinese file with one whose text_0 is never closed.
    fixture("lang/zh/testString.xml", "<title><text_0>点击开始</title>");
    TextCatalogue catalogue;
    EXPECT_TRUE(catalogue.load(base));
    EXPECT_EQ(catalogue.text("title", "text_0"), "Tap to start");

    basePath();  // a sound Chinese catalogue, but no base
    // Must follow basePath(), which writes the base again.
    std::filesystem::remove(base);
    EXPECT_FALSE(catalogue.load(base));
    EXPECT_EQ(catalogue.text("title", "text_0"), "");
}

TEST(CatalogueLanguage, FollowsTheLocaleInPosixOrder) {
    // An empty variable counts as unset, so the search goes on to LANG; "C" counts as set and ends
    // it, giving English even with a Chinese LANG. The code is compared whole: "zhx" is not "zh".
    const struct {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* expected;
    } cases[] = {
        {nullptr, nullptr, nullptr, "en"},
        {nullptr, nullptr, "zh_CN.UTF-8", "zh"},
        {nullptr, nullptr, "zh", "zh"},
        {"", "", "zh_TW@stroke", "zh"},
        {"C", nullptr, "zh_CN.UTF-8", "en"},            // LC_ALL set wins
        {nullptr, "zh_CN.UTF-8", "en_GB.UTF-8", "zh"},  // then LC_MESSAGES
        {nullptr, nullptr, "fr_FR.UTF-8", "en"},        // not shipped
        {nullptr, nullptr, "POSIX", "en"},
        {nullptr, nullptr, "zhx_CN", "en"},
    };
    for (const auto& c : cases) {
        // Null variables print as "-", since a null char pointer must not be streamed.
        EXPECT_EQ(languageFromLocale(c.lcAll, c.lcMessages, c.lang), c.expected)
            << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " "
            << (c.lang ? c.lang : "-");
    }
    setCatalogueLanguage("xx");
    EXPECT_EQ(catalogueLanguage(), "en");
    EXPECT_EQ(languageFolder("zh"), "lang/zh/");
    EXPECT_EQ(languageFolder("en"), "");
}

}  // namespace
