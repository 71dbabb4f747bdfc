#pragma once
// For rule tests: fresh globals, the save files in a temporary directory
// (created as at start-up) and a wall clock the test sets.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "state/globals.h"
#include "state/save_files.h"
#include "state/test_temp_dir.h"
#include "state/wall_clock.h"

class RulesTest : public ::testing::Test {
protected:
    static constexpr int kStartClock = 1'700'000'000;

    void SetUp() override {
        initZumpel();
        setSaveDirectory(m_dir.path());
        setWallClockSource([this] { return m_clock; });
        // The start-up reads: each fails on the empty directory and writes its file.
        if (!zumpelHeartRead()) zumpelHeartWrite();
        if (!zumpelTimeRead()) zumpelTimeWrite();
        if (!zumpelSaveFileRead()) zumpelSaveFileWrite();
        if (!zumpelSaveTrophyRead()) zumpelSaveTrophyWrite();
        if (!zumpelSaveTrophyNewRead()) zumpelSaveTrophyNewWrite();
        flushSaveFiles();
    }

    void TearDown() override {
        flushSaveFiles();
        setWallClockSource({});
    }

    // The 32-bit words of a save file as they are on disk now.
    std::vector<std::int32_t> fileWords(const std::string& name) {
        flushSaveFiles();
        std::ifstream in(m_dir.path() + name, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::vector<std::int32_t> words;
        for (std::size_t i = 0; i + 4 <= bytes.size(); i += 4) {
            std::uint32_t w = 0;
            for (int b = 3; b >= 0; --b) w = (w << 8) | static_cast<unsigned char>(bytes[i + b]);
            words.push_back(static_cast<std::int32_t>(w));
        }
        return words;
    }

    int m_clock = kStartClock;

private:
    TestTempDir m_dir;
};
