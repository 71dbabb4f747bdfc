/*
 * Checks, through an installed sink, that log() hands on lines that fit its 512-byte buffer, lines
 * that need a second formatting, and a line cut at its first NUL.
 */
#include "engine/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Log, EveryLineReachesTheSinkWholeWhateverItsLength) {
    std::vector<std::string> lines;
    engine::setLogSink([&lines](const std::string& line) { lines.push_back(line); });
    const std::string longText(700, 'x');
    engine::log("short %d", 7);
    engine::log("%s", std::string(511, 'y').c_str());  // just fits the first pass
    engine::log("%s", std::string(512, 'z').c_str());  // needs the second
    engine::log("long %s end %.1f", longText.c_str(), 2.5);
    engine::log("before%cafter", '\0');
    // Removed before the checks, because a failed ASSERT returns at once and the sink refers to a
    // local vector.
    engine::setLogSink(nullptr);

    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "short 7");
    EXPECT_EQ(lines[1], std::string(511, 'y'));
    EXPECT_EQ(lines[2], std::string(512, 'z'));
    EXPECT_EQ(lines[3], "long " + longText + " end 2.5");
    EXPECT_EQ(lines[4], "before");
}

}  // namespace
