// Kills a process with SIGKILL at random moments while it rewrites the save
// files, many times over, and checks that every file survives whole. Its own
// executable: the parent must fork before any writer thread exists.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>

#include "state/globals.h"
#include "state/save_files.h"
#include "state/save_layout.h"
#include "state/test_temp_dir.h"

namespace {

struct Watched {
    const SaveFileLayout* layout;
    // Offset of the word that holds the generation.
    std::size_t generationOffset;
};

const std::array<Watched, 5> kWatched = {{
    {&kHeartFile, 0},
    {&kTimeFile, 0},
    {&kProgressFile, 4},
    {&kTrophyFile, 80},
    {&kTrophyNewFile, 80},
}};

// Gives every persisted value a content that depends on generation g.
void setGeneration(int g) {
    m_nHeartNum = g;
    m_saveTutorial = g ^ 0x5a5a;
    m_saveTutorialOk = g % 2;
    m_saveTutoRankOk = -g;
    m_savePreTime = g;
    m_nLevel = g % 100;
    m_nMoney = g;
    m_nBestScore = g * 7;
    m_nLevelCnt = g % 40;
    m_nGameShop = g % 3;
    m_Item01Num = g % 5;
    m_Item02Num = g % 6;
    for (int k = 0; k < 7; ++k) m_savePimoLv[k] = (g + k) % 10;
    for (int k = 0; k < 8; ++k) m_savePimoLock[k] = (g + k) % 2;
    for (int i = 0; i < 25; ++i) m_nMissionSuccess[i] = (g + i) % 2 == 0;
    for (int i = 0; i < 20; ++i) {
        m_bTrophyClear[i] = (g + i) % 3 == 0;
        m_nTrophyCondition[i] = i == 0 ? g : g + i;
        m_bTrophyNew[i] = (g + i) % 4 == 0;
        m_saveTrophyNewTime[i] = i == 0 ? g : g * 2 + i;
    }
}

std::string expectedContent(const Watched& file, int generation) {
    setGeneration(generation);
    return encodeSaveFile(*file.layout);
}

std::string contentsOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int generationIn(const std::string& bytes, std::size_t offset) {
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
    }
    return static_cast<int>(bits);
}

bool readAll() {
    bool ok = true;
    ok = zumpelHeartRead() && ok;
    ok = zumpelTimeRead() && ok;
    ok = zumpelSaveFileRead() && ok;
    ok = zumpelSaveTrophyRead() && ok;
    ok = zumpelSaveTrophyNewRead() && ok;
    return ok;
}

void writeAll() {
    zumpelHeartWrite();
    zumpelTimeWrite();
    zumpelSaveFileWrite();
    zumpelSaveTrophyWrite();
    zumpelSaveTrophyNewWrite();
}

// The child: read every file, tell the parent whether all reads succeeded,
// then rewrite every file with ever newer generations until killed.
[[noreturn]] void rewriteForever(const std::string& directory, int reportFd) {
    initZumpel();
    setSaveDirectory(directory);
    setSaveFileLog([](const std::string&) {});
    const char readOk = readAll() ? '1' : '0';
    int generation =
        std::max({m_nHeartNum, m_savePreTime, m_nMoney, m_nTrophyCondition[0], m_saveTrophyNewTime[0]}) + 1;
    if (::write(reportFd, &readOk, 1) != 1) ::_exit(2);
    for (;; ++generation) {
        setGeneration(generation);
        writeAll();
        flushSaveFiles();
    }
}

TEST(SaveFilesCrash, AKilledWriterNeverLeavesATornOrMissingFile) {
    constexpr int kKills = 200;
    TestTempDir dir;

    // Seed the files with generation 0, as a first start would create them.
    const pid_t seeder = ::fork();
    ASSERT_GE(seeder, 0);
    if (seeder == 0) {
        initZumpel();
        setSaveDirectory(dir.path());
        if (readAll()) ::_exit(1);
        setGeneration(0);
        writeAll();
        flushSaveFiles();
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(seeder, &status, 0), seeder);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    std::mt19937 random(20240601);
    std::array<int, 5> lastGeneration{};
    int killsMidWrite = 0;
    std::set<int> heartGenerations;
    for (int kill = 0; kill < kKills; ++kill) {
        int report[2];
        ASSERT_EQ(::pipe(report), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Never outlive a parent that stopped early.
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            ::close(report[0]);
            rewriteForever(dir.path(), report[1]);
        }
        ::close(report[1]);
        char readOk = 0;
        ASSERT_EQ(::read(report[0], &readOk, 1), 1);
        ::close(report[0]);
        EXPECT_EQ(readOk, '1') << "a file could not be read after kill " << kill;

        ::usleep(std::uniform_int_distribution<unsigned>(0, 20000)(random));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        bool torn = false;
        for (std::size_t f = 0; f < kWatched.size(); ++f) {
            const Watched& file = kWatched[f];
            const std::string path = dir.path() + file.layout->fileName;
            // Removed once counted, so each one seen belongs to this kill.
            if (std::filesystem::remove(path + ".tmp")) ++killsMidWrite;
            const std::string bytes = contentsOf(path);
            ASSERT_EQ(bytes.size(), file.layout->size) << path << " after kill " << kill;
            const int generation = generationIn(bytes, file.generationOffset);
            EXPECT_GE(generation, lastGeneration[f]) << path << " went back in time";
            EXPECT_EQ(bytes, expectedContent(file, generation)) << path << " after kill " << kill;
            torn = torn || bytes != expectedContent(file, generation);
            lastGeneration[f] = generation;
            if (f == 0) heartGenerations.insert(generation);
        }
        ASSERT_FALSE(torn);
    }
    std::printf(
        "%d kills, %d stale temporary files seen (kills during a write), %zu distinct heart "
        "contents, last generation %d\n",
        kKills, killsMidWrite, heartGenerations.size(), lastGeneration[0]);
    // The children must really have been rewriting the files.
    EXPECT_GT(heartGenerations.size(), static_cast<std::size_t>(kKills / 10));
}

}  // namespace
