// The text catalogue: every section and key the screens read holds a text,
// parsed as the game parses it, and each text fits the place it is drawn at
// its font size in the bundled font.

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

#include "manifest.h"

namespace assetgen {
namespace {

namespace fs = std::filesystem;

struct Section {
    std::string name;
    std::vector<std::string> keys;
    int size;      // font size where the text is drawn
    int maxWidth;  // room in points at that size (scale already taken out)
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
    std::vector<Section> s = {
        {"title", {"text_0"}, 30, 460},
        // Between the level digits and the panel's end, centred at x 111.
        {"nametitle", numbered("n", 1, 13), 18, 76},
        {"won", {"a"}, 18, 200},
        // Item names end before the purchase button (centre 166, button from 280).
        {"new_item_shop", numbered("n", 0, 11), 18, 226},
        {"new_item_shop", itemLines, 18, 420},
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
    return s;
}

class Catalogue : public ::testing::Test {
protected:
    void SetUp() override {
        auto text = readFile((fs::path(ZUMPEL_SOURCE_DIR) / "assets/testString.xml").string());
        ASSERT_TRUE(text) << "cannot read assets/testString.xml";
        m_buffer = *text;
        // As the game loads it: from memory, default options, automatic encoding.
        pugi::xml_parse_result result =
            m_doc.load_buffer(m_buffer.data(), m_buffer.size(), pugi::parse_default, pugi::encoding_auto);
        ASSERT_TRUE(result) << result.description() << " at offset " << result.offset;
    }
    std::string m_buffer;
    pugi::xml_document m_doc;
};

TEST_F(Catalogue, EverySectionAndKeyHoldsAText) {
    for (const Section& section : sections()) {
        pugi::xml_node node = m_doc.child(section.name.c_str());
        ASSERT_TRUE(node) << "missing section " << section.name;
        for (const std::string& key : section.keys) {
            EXPECT_STRNE(node.child(key.c_str()).text().get(), "") << section.name << "/" << key;
        }
    }
}

TEST_F(Catalogue, SectionsAppearOnce) {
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

TEST_F(Catalogue, EveryTextFitsWhereItIsDrawn) {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    std::string fontPath = (fs::path(ZUMPEL_BINARY_DIR) / "assets/fonts/GodoB.ttf").string();
    for (const Section& section : sections()) {
        TTF_Font* font = TTF_OpenFont(fontPath.c_str(), section.size);
        ASSERT_NE(font, nullptr) << TTF_GetError();
        pugi::xml_node node = m_doc.child(section.name.c_str());
        for (const std::string& key : section.keys) {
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

}  // namespace
}  // namespace assetgen
