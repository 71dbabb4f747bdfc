// The text catalogues, one per language: every section and key the screens
// read holds a text, parsed as the game parses it, each text fits the place
// it is drawn at its font size in the bundled font, and each catalogue is
// written in its own language only.

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <pugixml.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "manifest.h"
#include "tests/support/text_scripts.h"

namespace assetgen {
namespace {

namespace fs = std::filesystem;

struct Section {
    std::string name;
    std::vector<std::string> keys;
    int size;      // font size where the text is drawn
    int maxWidth;  // room in points at that size (scale already taken out); 0: the label wraps
};

std::vector<std::string> numbered(const std::string& prefix, int first, int last,
                                  const std::string& suffix = "") {
    std::vector<std::string> keys;
    for (int i = first; i <= last; ++i) keys.push_back(prefix + std::to_string(i) + suffix);
    return keys;
}

std::vector<std::string> pairs(int count) {
    std::vector<std::string> keys;
    for (int i = 1; i <= count; ++i) {
        keys.push_back("a" + std::to_string(i) + "_0");
        keys.push_back("a" + std::to_string(i) + "_1");
    }
    return keys;
}

std::vector<Section> sections() {
    std::vector<std::string> itemLines;
    for (int i = 0; i <= 11; ++i) {
        itemLines.push_back("t" + std::to_string(i) + "_0");
        itemLines.push_back("t" + std::to_string(i) + "_1");
    }
    itemLines.push_back("tend");
    itemLines.push_back("max");
    std::vector<Section> s = {
        {"title", {"text_0"}, 30, 460},
        // Between the level digits and the panel's end, centred at x 111.
        {"nametitle", numbered("n", 1, 13), 18, 76},
        {"won", {"a"}, 18, 200},
        // Item names end before the purchase button (centre 166, button from 280).
        {"new_item_shop", numbered("n", 0, 11), 18, 226},
        {"new_item_shop", itemLines, 18, 420},
        // Before the level digits under a piece's icon.
        {"new_item_shop", {"lv"}, 18, 52},
        {"shopcoin", numbered("coin", 0, 5), 18, 124},
        {"shopupgrade", numbered("upgrade", 0, 6), 18, 430},
        // Between the trophy picture and the percent figure; the explanation below both.
        {"trophy_name", numbered("n", 1, 20), 30, 270},
        {"trophy_explain", numbered("n", 1, 20), 18, 350},
        {"help_text", numbered("a", 1, 14), 30, 470},
        {"obot", numbered("a", 1, 13), 18, 470},
        {"tuto_text", pairs(5), 18, 410},
        {"tuto_item_text", pairs(3), 18, 410},
        {"tuto_game_text", pairs(7), 18, 410},
    };
    for (int p = 1; p <= 3; ++p)
        s.push_back({"missionpopup" + std::to_string(p), numbered("text_", 0, 4), 18, 400});
    // Goal texts at scale 0.9 between the goal picture and the success mark.
    for (int m = 1; m <= 5; ++m) {
        std::vector<std::string> keys = numbered("text_", 0, m == 4 ? 3 : 4);
        s.push_back({"missionsub" + std::to_string(m), keys, 18, 270});
    }
    s.push_back({"missionsub4", {"text_4"}, 15, 270});
    // After a goal text, before its count, on the game's goal line.
    s.push_back({"gamegoal", {"sep", "of"}, 18, 40});
    // The practice round's notice panel (420 wide): its title, then the rule
    // (measured with "{points}", wider than the "2,000" that replaces it).
    s.push_back({"gamegoal", {"practice_start", "practice_end"}, 26, 380});
    s.push_back({"gamegoal", {"practice_rule"}, 18, 420});
    // The dead-board banner across the board.
    s.push_back({"deadboard", {"shuffle"}, 30, 440});
    // The desktop host's toasts and questions wrap to their boxes.
    s.push_back({"host",
                 {"doExitToast", "doMoreGame", "doNotBuyItem", "doNoItem", "doNoItem2", "doSubMissionNotOpen",
                  "doChapterNotOpen", "doSaveFailed", "doHeartPurchase", "doNoHeart", "doNoHeartResult",
                  "doGoldPurchase", "doGoldPurchasePack", "doNoGoldItem", "doNoUpgradeGold", "yes", "no"},
                 22,
                 0});
    return s;
}

// The languages shipped: English, the base, and one folder for each other.
const std::vector<std::string> kLanguages = {"en", "zh"};

// The catalogue of a language below assets/: English at the top, every
// other language in its folder.
std::string cataloguePath(const std::string& language) {
    return language == "en" ? "assets/testString.xml"
                            : std::string("assets/") + kLanguageFolderRoot + language + "/testString.xml";
}

class Catalogue : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        const std::string path = cataloguePath(GetParam());
        auto text = readFile((fs::path(ZUMPEL_SOURCE_DIR) / path).string());
        ASSERT_TRUE(text) << "cannot read " << path;
        m_buffer = *text;
        // As the game loads it: from memory, default options, automatic encoding.
        pugi::xml_parse_result result =
            m_doc.load_buffer(m_buffer.data(), m_buffer.size(), pugi::parse_default, pugi::encoding_auto);
        ASSERT_TRUE(result) << result.description() << " at offset " << result.offset;
    }
    std::string m_buffer;
    pugi::xml_document m_doc;
};

TEST_P(Catalogue, EverySectionAndKeyHoldsAText) {
    for (const Section& section : sections()) {
        pugi::xml_node node = m_doc.child(section.name.c_str());
        ASSERT_TRUE(node) << "missing section " << section.name;
        for (const std::string& key : section.keys) {
            EXPECT_STRNE(node.child(key.c_str()).text().get(), "") << section.name << "/" << key;
        }
    }
}

TEST_P(Catalogue, SectionsAppearOnce) {
    // The first element of a name wins: a second one would be dead text.
    std::set<std::string> seen;
    for (pugi::xml_node node : m_doc.children()) {
        if (node.type() != pugi::node_element) continue;
        EXPECT_TRUE(seen.insert(node.name()).second) << "section twice: " << node.name();
        std::set<std::string> keys;
        for (pugi::xml_node key : node.children()) {
            if (key.type() != pugi::node_element) continue;
            EXPECT_TRUE(keys.insert(key.name()).second) << node.name() << "/" << key.name();
        }
    }
}

TEST_P(Catalogue, EveryTextFitsWhereItIsDrawn) {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    std::string fontPath = (fs::path(ZUMPEL_BINARY_DIR) / "assets/fonts/GodoB.ttf").string();
    for (const Section& section : sections()) {
        TTF_Font* font = TTF_OpenFont(fontPath.c_str(), section.size);
        ASSERT_NE(font, nullptr) << TTF_GetError();
        pugi::xml_node node = m_doc.child(section.name.c_str());
        for (const std::string& key : section.keys) {
            if (section.maxWidth == 0) continue;
            const char* text = node.child(key.c_str()).text().get();
            int w = 0, h = 0;
            ASSERT_EQ(TTF_SizeUTF8(font, text, &w, &h), 0) << TTF_GetError();
            EXPECT_LE(w, section.maxWidth) << section.name << "/" << key << " \"" << text << "\" is " << w
                                           << " wide at size " << section.size;
        }
        TTF_CloseFont(font);
    }
    TTF_Quit();
}

TEST_P(Catalogue, IsWrittenInItsOwnLanguage) {
    for (pugi::xml_node section : m_doc.children()) {
        for (pugi::xml_node key : section.children()) {
            // A placeholder such as {coins} is the program's, not a word.
            const std::string text = std::regex_replace(key.text().get(), std::regex("\\{[a-z]+\\}"), "");
            if (GetParam() == "en") {
                EXPECT_FALSE(text_scripts::hasCjk(text))
                    << section.name() << "/" << key.name() << " \"" << text << "\"";
            } else {
                EXPECT_EQ(text_scripts::latinWords(text), std::vector<std::string>{})
                    << section.name() << "/" << key.name() << " \"" << text << "\"";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, Catalogue, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return info.param; });

// Every language folder holds a catalogue the tests above read.
TEST(Catalogues, EveryLanguageFolderIsTested) {
    std::set<std::string> folders;
    for (const auto& entry :
         fs::directory_iterator(fs::path(ZUMPEL_SOURCE_DIR) / "assets" / kLanguageFolderRoot))
        folders.insert(entry.path().filename().string());
    EXPECT_EQ(folders, std::set<std::string>(kLanguages.begin() + 1, kLanguages.end()));
}

}  // namespace
}  // namespace assetgen
