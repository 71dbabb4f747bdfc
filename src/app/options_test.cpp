/*
 * Checks app::parseOptions against whole argument lists: one accepted headless run, a table of
 * refused lists, then the values an empty command line leaves in place and the help text. A
 * refused list comes back with options empty and a message in error. Messages are compared word
 * for word, so rewording one in the parser means changing it here as well.
 */
#include "app/options.h"

#include <gtest/gtest.h>

TEST(Options, HeadlessRunNeedsScriptAndDataDirectory) {
    auto ok = app::parseOptions({"--headless", "--data-dir", "d", "--script", "-", "--clock", "42"});
    ASSERT_TRUE(ok.options);
    EXPECT_TRUE(ok.options->headless);
    EXPECT_EQ(ok.options->scriptPath, "-");
    EXPECT_EQ(ok.options->clockStart, 42);

    // The message in a row is also the label of a failed check, so it tells which row broke.
    // "soon" is no number and 99999999999 lies above 2147483647, yet both get the same message.
    const struct {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"--headless", "--data-dir", "d"}, "--headless needs --script FILE"},
        {{"--headless", "--script", "s"}, "--headless needs --data-dir DIR"},
        {{"--script", "s"}, "--script works with --headless only"},
        {{"--headless", "--data-dir", "d", "--script", "s", "--record", "r"},
         "--record works in window mode only"},
        {{"--clock", "soon"}, "--clock needs a whole number of seconds since 1970 (0..2147483647)"},
        {{"--clock", "99999999999"}, "--clock needs a whole number of seconds since 1970 (0..2147483647)"},
        {{"--data-dir"}, "--data-dir needs a directory"},
        {{"--fast"}, "unknown option '--fast' (see --help)"},
        {{"--lang"}, "--lang needs one of en|zh"},
        {{"--lang", "fr"}, "--lang needs one of en|zh"},
    };
    for (const auto& c : cases) {
        auto result = app::parseOptions(c.args);
        EXPECT_FALSE(result.options) << c.error;
        EXPECT_EQ(result.error, c.error);
    }
}

TEST(Options, WindowModeDefaultsAndHelp) {
    auto window = app::parseOptions({});
    ASSERT_TRUE(window.options);
    EXPECT_FALSE(window.options->headless);
    EXPECT_EQ(window.options->clockStart, app::kDefaultClockStart);
    EXPECT_EQ(window.options->language, "");
    EXPECT_EQ(app::parseOptions({"--lang", "zh"}).options->language, "zh");

    auto help = app::parseOptions({"--help"});
    ASSERT_TRUE(help.options);
    EXPECT_TRUE(help.options->help);
    // The directory is passed in, so a made-up path can be looked for in the text.
    const std::string text = app::usage("/home/u/.local/share/zumpel/");
    for (const char* option :
         {"--data-dir", "--assets", "--record", "--headless", "--script", "--clock", "--lang", "--help"})
        EXPECT_NE(text.find(option), std::string::npos) << option;
    EXPECT_NE(text.find("/home/u/.local/share/zumpel/"), std::string::npos);
}
