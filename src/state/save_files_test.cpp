#include "state/save_files.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <random>
#include <vector>

#include "state/globals.h"
#include "state/globals_json.h"
#include "state/test_temp_dir.h"
#include "state/wall_clock.h"

namespace {

struct FileCase {
    const char* name;
    std::size_t size;
    bool (*read)();
    bool (*write)();
    // One field of the file and its byte offset.
    const int* sample;
    std::size_t sampleOffset;
};

const FileCase kFiles[] = {
    {"zumpelChinaJuce.dat", 40, zumpelHeartRead, zumpelHeartWrite, &m_nHeartNum, 0},
    {"zumpelChinaTime.dat", 4, zumpelTimeRead, zumpelTimeWrite, &m_savePreTime, 0},
    {"zumpelChinaSave.dat", 188, zumpelSaveFileRead, zumpelSaveFileWrite, &m_nMoney, 4},
    {"zumpelChinaTrophy.dat", 160, zumpelSaveTrophyRead, zumpelSaveTrophyWrite, &m_nTrophyCondition[19], 156},
    {"zumpelChinaTrophyNew.dat", 160, zumpelSaveTrophyNewRead, zumpelSaveTrophyNewWrite,
     &m_saveTrophyNewTime[0], 80},
};

// Little-endian words at given byte offsets, zero elsewhere.
class Bytes {
public:
    explicit Bytes(std::size_t size) : m_bytes(size, '\0') {}
    Bytes& word(std::size_t offset, std::int32_t value) {
        const auto bits = static_cast<std::uint32_t>(value);
        for (int i = 0; i < 4; ++i) m_bytes.at(offset + i) = static_cast<char>(bits >> (8 * i));
        return *this;
    }
    const std::string& str() const { return m_bytes; }

private:
    std::string m_bytes;
};

std::string contentsOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void store(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class SaveFiles : public ::testing::Test {
protected:
    void SetUp() override {
        initZumpel();
        setSaveDirectory(m_dir.path());
        setSaveFileLog([this](const std::string& line) {
            std::lock_guard<std::mutex> lock(m_logMutex);
            m_log.push_back(line);
        });
    }
    void TearDown() override {
        flushSaveFiles();
        setSaveFileLog(nullptr);
        setWallClockSource(nullptr);
    }

    std::string path(const char* name) const { return m_dir.path() + name; }

    // What the launch does: read each file, write it where the read fails.
    void launch() {
        for (const FileCase& file : kFiles) {
            if (!file.read()) {
                EXPECT_TRUE(file.write()) << file.name;
            }
        }
        flushSaveFiles();
    }

    std::vector<std::string> logLines() {
        std::lock_guard<std::mutex> lock(m_logMutex);
        return m_log;
    }

    TestTempDir m_dir;
    std::mutex m_logMutex;
    std::vector<std::string> m_log;
};

TEST_F(SaveFiles, FirstStartCreatesEveryFileWithTheInitialState) {
    launch();
    EXPECT_EQ(contentsOf(path("zumpelChinaJuce.dat")), Bytes(40).word(0, 10).str());
    EXPECT_EQ(contentsOf(path("zumpelChinaTime.dat")), Bytes(4).str());
    EXPECT_EQ(contentsOf(path("zumpelChinaSave.dat")), Bytes(188).word(20, 2).word(24, 2).str());
    EXPECT_EQ(contentsOf(path("zumpelChinaTrophy.dat")), Bytes(160).str());
    EXPECT_EQ(contentsOf(path("zumpelChinaTrophyNew.dat")), Bytes(160).str());
    EXPECT_EQ(g_strJucename, path("zumpelChinaJuce.dat"));

    // A second start finds every file and writes none.
    const auto before = std::filesystem::last_write_time(path("zumpelChinaSave.dat"));
    initZumpel();
    for (const FileCase& file : kFiles) EXPECT_TRUE(file.read()) << file.name;
    EXPECT_EQ(std::filesystem::last_write_time(path("zumpelChinaSave.dat")), before);
    EXPECT_TRUE(logLines().empty());
}

TEST_F(SaveFiles, WritesEveryFieldAtItsOffsetAndReadsItBack) {
    for (const FileCase& file : kFiles) EXPECT_FALSE(file.read());

    m_nHeartNum = 7;
    m_saveTutorial = -3;
    m_saveTutorialOk = 1;
    m_saveTutoRankOk = 1;
    m_savePreTime = 1700000000;
    m_nLevel = 12;
    m_nMoney = 123456;
    m_nBestScore = 98765;
    m_nLevelCnt = 33;
    m_nGameShop = 2;
    m_Item01Num = 5;
    m_Item02Num = 0;
    for (int k = 0; k < 7; ++k) m_savePimoLv[k] = k + 1;
    for (int k = 0; k < 8; ++k) m_savePimoLock[k] = k % 2;
    for (int i = 0; i < 25; ++i) m_nMissionSuccess[i] = i % 3 == 0;
    for (int i = 0; i < 20; ++i) {
        m_bTrophyClear[i] = i % 2 == 1;
        m_nTrophyCondition[i] = 1000 + i;
        m_bTrophyNew[i] = i % 4 == 1;
        m_saveTrophyNewTime[i] = 1600000000 + i;
    }
    for (const FileCase& file : kFiles) EXPECT_TRUE(file.write()) << file.name;
    flushSaveFiles();

    Bytes progress(188);
    progress.word(0, 12).word(4, 123456).word(8, 98765).word(12, 33).word(16, 2).word(20, 5).word(24, 0);
    for (int k = 0; k < 7; ++k) progress.word(28 + 4 * k, k + 1);
    for (int k = 0; k < 8; ++k) progress.word(56 + 4 * k, k % 2);
    for (int i = 0; i < 25; ++i) progress.word(88 + 4 * i, i % 3 == 0);
    Bytes trophy(160), trophyNew(160);
    for (int i = 0; i < 20; ++i) {
        trophy.word(4 * i, i % 2).word(80 + 4 * i, 1000 + i);
        trophyNew.word(4 * i, i % 4 == 1).word(80 + 4 * i, 1600000000 + i);
    }
    const std::string expected[] = {
        Bytes(40).word(0, 7).word(4, -3).word(12, 1).word(20, 1).str(),
        Bytes(4).word(0, 1700000000).str(),
        progress.str(),
        trophy.str(),
        trophyNew.str(),
    };
    for (std::size_t f = 0; f < std::size(kFiles); ++f) {
        EXPECT_EQ(contentsOf(path(kFiles[f].name)), expected[f]) << kFiles[f].name;
    }

    initZumpel();
    for (const FileCase& file : kFiles) EXPECT_TRUE(file.read()) << file.name;
    EXPECT_EQ(m_nHeartNum, 7);
    EXPECT_EQ(m_saveTutorial, -3);
    EXPECT_EQ(m_savePreTime, 1700000000);
    EXPECT_EQ(m_nLevel, 12);
    EXPECT_EQ(m_saveLevel, 12);
    EXPECT_EQ(m_nMoney, 123456);
    EXPECT_EQ(m_nBestScore, 98765);
    EXPECT_EQ(m_nLevelCnt, 33);
    EXPECT_EQ(m_nGameShop, 2);
    EXPECT_EQ(m_Item01Num, 5);
    EXPECT_EQ(m_Item02Num, 0);
    EXPECT_EQ(m_savePimoLv[6], 7);
    EXPECT_EQ(m_savePimoLock[7], 1);
    EXPECT_TRUE(m_nMissionSuccess[24]);
    EXPECT_FALSE(m_nMissionSuccess[23]);
    EXPECT_TRUE(m_bTrophyClear[19]);
    EXPECT_EQ(m_nTrophyCondition[19], 1019);
    EXPECT_TRUE(m_bTrophyNew[17]);
    EXPECT_FALSE(m_bTrophyNew[18]);
    EXPECT_EQ(m_saveTrophyNewTime[19], 1600000019);

    for (const FileCase& file : kFiles) EXPECT_TRUE(file.write()) << file.name;
    flushSaveFiles();
    for (std::size_t f = 0; f < std::size(kFiles); ++f) {
        EXPECT_EQ(contentsOf(path(kFiles[f].name)), expected[f]) << kFiles[f].name;
    }
}

TEST_F(SaveFiles, ReservedHeartWordsAreIgnoredAndWrittenAsZero) {
    Bytes stored(40);
    for (int w = 0; w < 10; ++w) stored.word(4 * w, w + 1);
    store(path("zumpelChinaJuce.dat"), stored.str());

    ASSERT_TRUE(zumpelHeartRead());
    EXPECT_EQ(m_nHeartNum, 1);
    EXPECT_EQ(m_saveTutorial, 2);
    EXPECT_EQ(m_saveTutorialOk, 4);
    EXPECT_EQ(m_saveTutoRankOk, 6);
    ASSERT_TRUE(zumpelHeartWrite());
    flushSaveFiles();
    EXPECT_EQ(contentsOf(path("zumpelChinaJuce.dat")),
              Bytes(40).word(0, 1).word(4, 2).word(12, 4).word(20, 6).str());
}

TEST_F(SaveFiles, NonZeroMissionWordsReadAsSucceededAndAreWrittenBackAsOne) {
    Bytes stored(188);
    stored.word(88 + 4 * 3, 7).word(88 + 4 * 4, -1).word(88 + 4 * 5, 1);
    store(path("zumpelChinaSave.dat"), stored.str());

    ASSERT_TRUE(zumpelSaveFileRead());
    EXPECT_EQ(m_saveMissionSuccess[3], 7);
    EXPECT_TRUE(m_nMissionSuccess[3]);
    EXPECT_TRUE(m_nMissionSuccess[4]);
    EXPECT_TRUE(m_nMissionSuccess[5]);
    EXPECT_FALSE(m_nMissionSuccess[6]);

    ASSERT_TRUE(zumpelSaveFileWrite());
    flushSaveFiles();
    EXPECT_EQ(contentsOf(path("zumpelChinaSave.dat")),
              Bytes(188).word(88 + 4 * 3, 1).word(88 + 4 * 4, 1).word(88 + 4 * 5, 1).str());
}

TEST_F(SaveFiles, AFileOfTheWrongSizeIsAFailedReadThatChangesNothing) {
    for (const FileCase& file : kFiles) EXPECT_FALSE(file.read());
    m_nHeartNum = 3;
    m_nMoney = 55;
    const nlohmann::json before = globalsToJson();

    std::mt19937 random(42);
    for (const FileCase& file : kFiles) {
        for (std::size_t size : {std::size_t{0}, file.size - 1, file.size + 1, std::size_t{1} << 20}) {
            std::string bytes(size, '\0');
            for (char& c : bytes) c = static_cast<char>(random());
            store(path(file.name), bytes);
            EXPECT_FALSE(file.read()) << file.name << " of " << size << " bytes";
            EXPECT_EQ(globalsToJson(), before) << file.name << " of " << size << " bytes";
        }
    }
    EXPECT_EQ(logLines().size(), std::size(kFiles) * 4);
}

TEST_F(SaveFiles, AnyContentOfTheRightSizeIsReadAsStored) {
    std::mt19937 random(7);
    const std::int32_t extremes[] = {INT_MIN, INT_MAX, -1, 0, 1};
    for (int round = 0; round < 50; ++round) {
        for (const FileCase& file : kFiles) {
            Bytes bytes(file.size);
            std::int32_t sample = 0;
            for (std::size_t offset = 0; offset < file.size; offset += 4) {
                const std::uint32_t draw = random();
                const std::int32_t value =
                    draw % 3 == 0 ? extremes[draw % std::size(extremes)] : static_cast<std::int32_t>(draw);
                bytes.word(offset, value);
                if (offset == file.sampleOffset) sample = value;
            }
            store(path(file.name), bytes.str());
            ASSERT_TRUE(file.read()) << file.name;
            EXPECT_EQ(*file.sample, sample) << file.name;
            ASSERT_TRUE(file.write()) << file.name;
            flushSaveFiles();
            ASSERT_TRUE(file.read()) << file.name;
            EXPECT_EQ(*file.sample, sample) << file.name;
        }
    }
}

TEST_F(SaveFiles, AWriteBeforeAnyReadDoesNothing) {
    for (const FileCase& file : kFiles) EXPECT_FALSE(file.write()) << file.name;
    flushSaveFiles();
    EXPECT_TRUE(std::filesystem::is_empty(m_dir.path()));
}

TEST_F(SaveFiles, AFailedWriteIsReportedAndLoggedOnce) {
    const std::string missing = m_dir.path() + "gone/";
    setSaveDirectory(missing);
    ASSERT_FALSE(zumpelSaveFileRead());
    EXPECT_FALSE(zumpelSaveFileWrite());
    EXPECT_FALSE(zumpelSaveFileWrite());
    EXPECT_EQ(logLines().size(), 1u);

    std::filesystem::create_directory(missing);
    EXPECT_TRUE(zumpelSaveFileWrite());
    flushSaveFiles();
    EXPECT_EQ(contentsOf(missing + "zumpelChinaSave.dat").size(), 188u);

    // Once the file is known writable a write is queued and reported done;
    // the disk failure that follows is logged and the next write says so.
    std::filesystem::remove_all(missing);
    std::filesystem::create_directories(missing + "zumpelChinaSave.dat/blocker");
    EXPECT_TRUE(zumpelSaveFileWrite());
    flushSaveFiles();
    EXPECT_EQ(logLines().size(), 2u);
    EXPECT_FALSE(zumpelSaveFileWrite());
    EXPECT_EQ(logLines().size(), 2u);
}

TEST_F(SaveFiles, AReadSeesTheNewestWriteOfItsFile) {
    ASSERT_FALSE(zumpelHeartRead());
    for (int k = 0; k < 200; ++k) {
        m_nHeartNum = k;
        ASSERT_TRUE(zumpelHeartWrite());
        m_nHeartNum = -1;
        ASSERT_TRUE(zumpelHeartRead());
        ASSERT_EQ(m_nHeartNum, k);
    }
}

TEST_F(SaveFiles, ABurstOfWritesLeavesTheLastContent) {
    ASSERT_FALSE(zumpelSaveFileRead());
    for (int k = 1; k <= 1000; ++k) {
        m_nMoney = k;
        ASSERT_TRUE(zumpelSaveFileWrite());
    }
    flushSaveFiles();
    EXPECT_EQ(contentsOf(path("zumpelChinaSave.dat")),
              Bytes(188).word(4, 1000).word(20, 2).word(24, 2).str());
    EXPECT_FALSE(std::filesystem::exists(path("zumpelChinaSave.dat.tmp")));
}

TEST_F(SaveFiles, NewTrophyIsStampedWithTheWallClock) {
    ASSERT_FALSE(zumpelSaveTrophyNewRead());
    setWallClockSource([] { return 1234567; });
    zumpelTrophyNewCheck(5);
    EXPECT_EQ(m_nNowTrophyNewTime, 1234567);
    EXPECT_TRUE(m_bTrophyNew[5]);
    flushSaveFiles();
    EXPECT_EQ(contentsOf(path("zumpelChinaTrophyNew.dat")), Bytes(160).word(20, 1).word(100, 1234567).str());

    setWallClockSource(nullptr);
    EXPECT_NEAR(wallClockNow(), static_cast<double>(std::time(nullptr)), 1.0);

    const nlohmann::json before = globalsToJson();
    zumpelTrophyNewCheck(20);
    zumpelTrophyNewCheck(-1);
    EXPECT_EQ(globalsToJson(), before);
}

}  // namespace
