// Kills a process with SIGKILL while it writes the save files and checks what
// a relaunch finds: at random moments of endless rewrites, every file whole;
// at every single disk step of a purchase, a booking, the heart catch-up or
// a heart's regeneration, all five files as before or all as after. Its own executable: the parent must fork
// before any writer thread exists.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "hearts/rules/heart_rules.h"
#include "result/rules/result_rules.h"
#include "shop/rules/coin_shop_rules.h"
#include "state/atomic_file.h"
#include "state/globals.h"
#include "state/save_files.h"
#include "state/save_layout.h"
#include "state/test_temp_dir.h"
#include "state/wall_clock.h"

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
    // The first whole generation on disk is reported too, so the parent can
    // time one and spread its kills over a write however slow the machine.
    const int first = generation;
    for (;; ++generation) {
        setGeneration(generation);
        writeAll();
        flushSaveFiles();
        if (generation == first && ::write(reportFd, "g", 1) != 1) ::_exit(2);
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
        EXPECT_EQ(readOk, '1') << "a file could not be read after kill " << kill;
        const auto begun = std::chrono::steady_clock::now();
        char written = 0;
        ASSERT_EQ(::read(report[0], &written, 1), 1);
        ::close(report[0]);
        // Twice the time of one generation (at least 20 ms): under an
        // emulator a generation takes several times longer than here.
        const auto oneGeneration =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begun);
        const auto window = std::max<long long>(20000, 2 * oneGeneration.count());
        ::usleep(static_cast<useconds_t>(std::uniform_int_distribution<long long>(0, window)(random)));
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

// The disk steps of a change: every write, fsync and rename of the save
// code. The process kills itself on step number g_killAtStep.
long g_killAtStep = 0;
long g_steps = 0;

void diskStep() {
    if (++g_steps == g_killAtStep) ::kill(::getpid(), SIGKILL);
}

void killAtStep(long step) {
    g_killAtStep = step;
    g_steps = 0;
    FileSystemCalls calls = systemFileCalls();
    calls.write = [](int fd, const void* bytes, std::size_t size) {
        diskStep();
        return ::write(fd, bytes, size);
    };
    calls.fsync = [](int fd) {
        diskStep();
        return ::fsync(fd);
    };
    calls.rename = [](const char* from, const char* to) {
        diskStep();
        return std::rename(from, to);
    };
    setFileSystemCalls(calls);
}

// Runs `body` in a child process; true when it exited with status 0.
template <typename Body>
bool inChild(Body body) {
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        body();
        ::_exit(0);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

constexpr int kClock = 1767225600;

void startGame(const std::string& directory) {
    initZumpel();
    setSaveDirectory(directory);
    setSaveFileLog([](const std::string&) {});
    setWallClockSource([] { return kClock; });
    if (!readAll()) ::_exit(3);
}

std::array<std::string, 5> filesIn(const std::string& directory) {
    std::array<std::string, 5> files;
    for (std::size_t f = 0; f < kWatched.size(); ++f)
        files[f] = contentsOf(directory + kWatched[f].layout->fileName);
    return files;
}

void restore(const std::string& directory, const std::array<std::string, 5>& files) {
    std::filesystem::remove_all(directory);
    std::filesystem::create_directories(directory);
    for (std::size_t f = 0; f < kWatched.size(); ++f) {
        std::ofstream(directory + kWatched[f].layout->fileName, std::ios::binary) << files[f];
    }
}

struct Change {
    const char* name;
    void (*run)();
};

const Change kChanges[] = {
    {"heart purchase",
     [] {
         m_bGoldPurchaseOk = true;
         m_nGoldPurchaseNum = kHeartPurchaseCode;
         settleHeartPurchase(10);
     }},
    {"coin pack",
     [] {
         m_bGoldPurchaseOk = true;
         m_nGoldPurchaseNum = 2;
         settleCoinPurchase();
     }},
    // Two hearts are due (the clock is 1300 s old): the catch-up adds both.
    {"heart catch-up", [] { catchUpHearts(kClock); }},
    {"heart regeneration", [] { regenerateHeart(kClock); }},
    {"result booking",
     [] {
         m_nSelectMission = 1;
         m_nSelectSubMission = 2;
         m_bMissionClear = true;
         m_nMissionSuccess[7] = true;
         m_nNowScore = 12345;
         m_nGainMoney = 30;
         ResultRules().resultSetDefault();
     }},
};

TEST(SaveFilesCrash, AKillAtAnyDiskStepOfAChangeLeavesEveryFileBeforeOrEveryFileAfter) {
    TestTempDir dir;
    const std::string data = dir.path() + "data/";
    std::filesystem::create_directories(data);
    // Hearts 2 with two more due, 9500 coins, level 3, one cleared mission
    // short of trophy 10.
    ASSERT_TRUE(inChild([&] {
        initZumpel();
        setSaveDirectory(data);
        if (readAll()) ::_exit(1);
        m_nHeartNum = 2;
        m_savePreTime = kClock - 1300;
        m_nMoney = 9500;
        m_nLevel = 3;
        m_nTrophyCondition[10] = 15;
        writeAll();
        flushSaveFiles();
    }));
    const std::array<std::string, 5> before = filesIn(data);

    for (const Change& change : kChanges) {
        restore(data, before);
        ASSERT_TRUE(inChild([&] {
            startGame(data);
            change.run();
            flushSaveFiles();
        })) << change.name;
        const std::array<std::string, 5> after = filesIn(data);
        int changedFiles = 0;
        for (std::size_t f = 0; f < kWatched.size(); ++f) changedFiles += after[f] != before[f];
        ASSERT_GE(changedFiles, 2) << change.name << " changes one file only";

        int killedBefore = 0;
        int killedAfter = 0;
        long step = 1;
        for (;; ++step) {
            restore(data, before);
            const bool finished = inChild([&] {
                startGame(data);
                killAtStep(step);
                change.run();
                flushSaveFiles();
            });
            if (finished) break;
            // The relaunch: its first read completes or drops the commit.
            ASSERT_TRUE(inChild([&] { startGame(data); })) << change.name << ", kill at step " << step;
            const std::array<std::string, 5> found = filesIn(data);
            ASSERT_TRUE(found == before || found == after)
                << change.name << ": a kill at disk step " << step << " left a mix of states";
            (found == before ? killedBefore : killedAfter) += 1;
            ASSERT_LT(step, 1000) << change.name << " never finished";
        }
        std::printf("%s: %ld disk steps; a kill left every file before %d times, every file after %d times\n",
                    change.name, step - 1, killedBefore, killedAfter);
        EXPECT_GT(killedBefore, 0) << change.name;
        EXPECT_GT(killedAfter, 0) << change.name;
    }
}

}  // namespace
