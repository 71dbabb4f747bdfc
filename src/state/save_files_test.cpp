/*
 * Checks reading, writing and crash recovery of the save files against the bytes on disk, the
 * globals in memory and the diagnostic log. A fixture supplies a temporary directory, initialised
 * globals and a captured log; disk trouble is simulated by replacing entries in the process-wide
 * table of file-system calls, and time by replacing the wall-clock source. Queued writes land on a
 * background thread, so tests flush before relying on them being on disk. What the process has
 * learnt about a path or directory outlasts a simulated restart, which is why later starts are
 * often played in a second temporary directory holding copies of the files.
 */
#include "state/save_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <random>
#include <vector>

#include "hearts/rules/heart_rules.h"
#include "state/atomic_file.h"
#include "state/globals.h"
#include "state/globals_json.h"
#include "state/save_journal.h"
#include "state/save_ranges.h"
#include "state/test_temp_dir.h"
#include "state/time_words.h"
#include "state/wall_clock.h"

namespace {

// The reader and writer are plain function pointers, so a test can run the same steps over every
// save file in a loop. The size is the exact byte count a file must have to be accepted.
struct FileCase {
    const char* name;
    std::size_t size;
    bool (*read)();
    bool (*write)();
    // One field of the file and its byte offset.
    const int* sample;
    std::size_t sampleOffset;
};

// The order matters: launch() reads in this order, and the expected contents in the round-trip
// test are indexed by it. The sizes follow from 4-byte words: 188 is 7 single values + 7 levels +
// 8 locks + 25 missions = 47 words, and 160 is 20 flags + 20 values.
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
    // Going through an unsigned value keeps the shifts well defined for negative input: word(4,
    // -3) puts FD FF FF FF at offsets 4 to 7. An offset past the end throws from at(), and
    // returning the object lets calls be chained.
    Bytes& word(std::size_t offset, std::int32_t value) {
        const auto bits = static_cast<std::uint32_t>(value);
        for (int i = 0; i < 4; ++i) m_bytes.at(offset + i) = static_cast<char>(bits >> (8 * i));
        return *this;
    }
    const std::string& str() const { return m_bytes; }

private:
    std::string m_bytes;
};

// A file that cannot be opened yields an empty string, the same as an empty file, so tests that
// care about existence ask the file system separately.
std::string contentsOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes straight to the path, past the writer thread and the replaceable file-system calls, so
// the stored bytes are exactly what the next read meets. The temporary stream closes at the end of
// the statement, so the content is out before this returns.
void store(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Reads of one file fail with EIO: the first `times` of them, from any
// thread. Undone when it goes away.
class FailingReads {
public:
    // The path and the count live in statics because the replacement calls capture nothing, so
    // only one instance can be in use at a time. The default count makes practically every read of
    // the file fail.
    explicit FailingReads(const std::string& path, int times = INT_MAX) {
        s_path = path;
        s_left = times;
        FileSystemCalls calls = systemFileCalls();
        // The read call sees only a descriptor, so the open call has to note which number belongs
        // to the chosen path. Opening itself still succeeds; only the reads that follow fail.
        calls.open = [](const char* name, int flags, mode_t mode) {
            const int fd = ::open(name, flags, mode);
            if (s_path == name) {
                s_fd = fd;
            } else {
                int expected = fd;  // the number was reused for another file
                // Clears the noted descriptor only if it still equals the one just handed out.
                // Without this, reads of an unrelated file that was given the same number would
                // fail too.
                s_fd.compare_exchange_strong(expected, -1);
            }
            return fd;
        };
        calls.read = [](int fd, void* buffer, std::size_t size) -> ssize_t {
            // Once the count is used up, reads go through to the system. With a count of 2, the
            // first two tries fail with EIO and the third succeeds.
            if (fd == s_fd && s_left > 0) {
                s_left -= 1;
                errno = EIO;
                return -1;
            }
            return ::read(fd, buffer, size);
        };
        setFileSystemCalls(calls);
    }
    // Puts back the plain system calls, not whatever was installed before, so this cannot be
    // nested inside another replacement that should survive it.
    ~FailingReads() { setFileSystemCalls(systemFileCalls()); }
    FailingReads(const FailingReads&) = delete;
    FailingReads& operator=(const FailingReads&) = delete;

private:
    static inline std::string s_path;
    static inline std::atomic<int> s_fd{-1};
    static inline std::atomic<int> s_left{0};
};

// Names in `directory` that hold a kept copy of an unreadable file.
std::vector<std::string> keptCopiesIn(const std::string& directory) {
    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        const std::string name = entry.path().filename().string();
        // Matches the infix that keepAside puts between the original name and the time stamp. The
        // entry's type is not looked at, so moved FIFOs and directories count as well.
        if (name.find(".unreadable-") != std::string::npos) kept.push_back(name);
    }
    return kept;
}

// The real calls, but the file at `unremovable` cannot be removed.
std::string g_unremovable;
// Only builds the table and does not install it, so a caller can replace further calls, such as
// rename, before handing it to setFileSystemCalls. The path sits in a global because the
// replacement captures nothing.
FileSystemCalls unremovableFileCalls(const std::string& unremovable) {
    g_unremovable = unremovable;
    FileSystemCalls calls = systemFileCalls();
    calls.unlink = [](const char* name) {
        if (g_unremovable == name) {
            errno = EPERM;
            return -1;
        }
        return ::unlink(name);
    };
    return calls;
}

// The file-system calls are not reset by this fixture, so a test that replaces them must put the
// system ones back itself, or they stay in force for the tests that follow.
class SaveFiles : public ::testing::Test {
protected:
    void SetUp() override {
        initZumpel();
        setSaveDirectory(m_dir.path());
        // The sink is also called from the writer thread, hence the lock around the vector. It
        // captures the fixture, so it must be taken out again before the fixture is destroyed.
        setSaveFileLog([this](const std::string& line) {
            std::lock_guard<std::mutex> lock(m_logMutex);
            m_log.push_back(line);
        });
    }
    void TearDown() override {
        // Flushing comes first so that pending writes finish while the directory still exists and
        // their log lines still reach this test. Only then is the sink that points into this
        // object removed.
        flushSaveFiles();
        setSaveFileLog(nullptr);
        setWallClockSource(nullptr);
    }

    // Plain concatenation works only because the temporary directory's path ends in a separator.
    std::string path(const char* name) const { return m_dir.path() + name; }

    // What the launch does: read each file, write it where the read fails.
    void launch() {
        for (const FileCase& file : kFiles) {
            // A read that returns false must be followed by a successful write here. Tests in
            // which writes are refused or may fail therefore spell out this loop themselves.
            if (!file.read()) {
                EXPECT_TRUE(file.write()) << file.name;
            }
        }
        flushSaveFiles();
    }

    // The copy a log line says an unreadable file was kept in.
    std::string keptCopy(const char* name, const std::string& line) {
        const std::string prefix = path(name) + ".unreadable-";
        // The log line names the original path first and the kept copy last; searching with the
        // suffix included skips the first mention.
        const std::size_t at = line.find(prefix);
        if (at == std::string::npos) return {};
        // When the name ends the line there is no space after it. The subtraction then gives a
        // huge count, which substr cuts to the rest of the line. A path containing a space would
        // be cut short.
        return line.substr(at, line.find(' ', at) - at);
    }

    // Returns a copy made under the lock, since the writer thread may append while the test
    // examines the lines.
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
    // The initial state is not all zero: 10 hearts in word 0 here, and 2 of each item at offsets
    // 20 and 24 of the progress file.
    EXPECT_EQ(contentsOf(path("zumpelChinaJuce.dat")), Bytes(40).word(0, 10).str());
    EXPECT_EQ(contentsOf(path("zumpelChinaTime.dat")), Bytes(4).str());
    EXPECT_EQ(contentsOf(path("zumpelChinaSave.dat")), Bytes(188).word(20, 2).word(24, 2).str());
    EXPECT_EQ(contentsOf(path("zumpelChinaTrophy.dat")), Bytes(160).str());
    EXPECT_EQ(contentsOf(path("zumpelChinaTrophyNew.dat")), Bytes(160).str());
    EXPECT_EQ(g_strJucename, path("zumpelChinaJuce.dat"));

    // A second start finds every file and writes none.
    const auto before = std::filesystem::last_write_time(path("zumpelChinaSave.dat"));
    // Resetting the globals stands in for a new process. A reader composes its path from the save
    // directory only while the stored path is empty, so a change of directory takes effect only
    // once that path has been emptied.
    initZumpel();
    for (const FileCase& file : kFiles) EXPECT_TRUE(file.read()) << file.name;
    // An unchanged modification time shows that the second start did not rewrite the file, which
    // comparing equal contents could not tell.
    EXPECT_EQ(std::filesystem::last_write_time(path("zumpelChinaSave.dat")), before);
    EXPECT_TRUE(logLines().empty());
}

TEST_F(SaveFiles, WritesEveryFieldAtItsOffsetAndReadsItBack) {
    // Nothing exists yet, so the reads fail, but they must run: they compose the paths, and a
    // writer returns false while its path is empty.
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
    // Neighbouring fields get different values where the type allows it, so a swapped or shifted
    // field shows up in the byte comparison. The values lie within the accepted ranges, otherwise
    // the read-back below would alter them.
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

    // Seven single words fill offsets 0 to 24, the levels start at 28, the locks at 56 and the
    // missions at 88. The last mission word is at 88 + 4 * 24 = 184 and ends exactly at 188.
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
    // Listed in the order of kFiles, because the loops below compare by index. In the heart file
    // only offsets 0, 4, 12 and 20 carry values; the remaining words must be zero.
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

    // Wipes the values from memory, so that what the checks below find can only have come from the
    // files.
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

    // Writing back what was just read must reproduce the same bytes, which shows that decoding and
    // encoding are inverse for these values.
    for (const FileCase& file : kFiles) EXPECT_TRUE(file.write()) << file.name;
    flushSaveFiles();
    for (std::size_t f = 0; f < std::size(kFiles); ++f) {
        EXPECT_EQ(contentsOf(path(kFiles[f].name)), expected[f]) << kFiles[f].name;
    }
}

TEST_F(SaveFiles, ReservedHeartWordsAreIgnoredAndWrittenAsZero) {
    Bytes stored(40);
    // Word w holds w + 1, so each value tells where it came from: a field that reads 4 was taken
    // from word 3, at offset 12, and one that reads 6 from word 5, at offset 20.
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
    // Words 3, 4 and 5 of the mission block, at offsets 100, 104 and 108, cover a positive value
    // other than 1, a negative one and the normal 1.
    stored.word(88 + 4 * 3, 7).word(88 + 4 * 4, -1).word(88 + 4 * 5, 1);
    store(path("zumpelChinaSave.dat"), stored.str());

    ASSERT_TRUE(zumpelSaveFileRead());
    // The raw word stays in the mirror array while the game uses the boolean one. Writing goes by
    // the boolean, which is why 7 and -1 come back as 1 on disk.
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

TEST_F(SaveFiles, AFileOfTheWrongSizeIsKeptAsideAndChangesNothing) {
    // The failed reads set the paths, and the snapshot below is taken only afterwards, so the
    // comparisons see just the effect of the bad files.
    for (const FileCase& file : kFiles) EXPECT_FALSE(file.read());
    m_nHeartNum = 3;
    m_nMoney = 55;
    const nlohmann::json before = globalsToJson();
    setWallClockSource([] { return 1800000000; });

    std::mt19937 random(42);
    for (const FileCase& file : kFiles) {
        // Covers an empty file, one byte too few, one byte too many and a full mebibyte. For the
        // time file the first three sizes are 0, 3 and 5.
        for (std::size_t size : {std::size_t{0}, file.size - 1, file.size + 1, std::size_t{1} << 20}) {
            std::string bytes(size, '\0');
            for (char& c : bytes) c = static_cast<char>(random());
            store(path(file.name), bytes);
            EXPECT_FALSE(file.read()) << file.name << " of " << size << " bytes";
            EXPECT_EQ(globalsToJson(), before) << file.name << " of " << size << " bytes";
            // Moved aside whole, under a name of its own each time.
            EXPECT_FALSE(std::filesystem::exists(path(file.name)));
            const std::string kept = keptCopy(file.name, logLines().back());
            EXPECT_EQ(contentsOf(kept), bytes) << kept;
            // The clock stands still in this test, so a copy left in place would make keepAside
            // choose a name ending in -2 for the next size.
            std::filesystem::remove(kept);
        }
    }
    // One line per bad file, 5 * 4 = 20 in all: a wrong size is not a failed read, so it is not
    // tried again and logs no tries.
    EXPECT_EQ(logLines().size(), std::size(kFiles) * 4);
    EXPECT_NE(logLines().front().find(path("zumpelChinaJuce.dat") + ".unreadable-1800000000"),
              std::string::npos);
}

TEST_F(SaveFiles, AFileThatCannotBeReadIsLeftInPlaceAndNeverWrittenInThatRun) {
    m_nMoney = 9500;
    launch();
    initZumpel();
    const std::string progress = contentsOf(path("zumpelChinaSave.dat"));

    {
        FailingReads failing(path("zumpelChinaSave.dat"));
        // Only the progress file fails to read, so it is the only one whose writer is called, and
        // that write must be refused.
        for (const FileCase& file : kFiles) {
            if (!file.read()) {
                EXPECT_FALSE(file.write()) << file.name;
            }
        }
    }
    // Three tries, each logged with the file's name, then the verdict.
    const std::vector<std::string> lines = logLines();
    // Three failed tries plus the line saying that the file is left as it is. The other files read
    // normally and log nothing.
    ASSERT_EQ(lines.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(lines[i].find(path("zumpelChinaSave.dat")), std::string::npos) << lines[i];
        EXPECT_NE(lines[i].find("Input/output error"), std::string::npos) << lines[i];
        EXPECT_NE(lines[i].find("try " + std::to_string(i + 1) + " of 3"), std::string::npos) << lines[i];
    }
    EXPECT_NE(lines[3].find("not written in this run"), std::string::npos) << lines[3];
    EXPECT_TRUE(takeSaveFailureNotice());
    EXPECT_FALSE(takeSaveFailureNotice()) << "told once";

    // The run plays from memory: the file is neither re-read nor written,
    // and nothing is copied aside however often it is read.
    EXPECT_EQ(m_nMoney, 0);
    m_nMoney = 40;
    EXPECT_FALSE(zumpelSaveFileWrite());
    // Reads work again by now, yet each call returns true without touching the disk, because the
    // path is recorded as having its state in memory. Reading it again would replace the 40 with
    // the older 9500.
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(zumpelSaveFileRead());
    EXPECT_EQ(m_nMoney, 40);
    flushSaveFiles();
    EXPECT_EQ(contentsOf(path("zumpelChinaSave.dat")), progress);
    EXPECT_TRUE(keptCopiesIn(m_dir.path()).empty());
    EXPECT_EQ(logLines().size(), 4u);
    EXPECT_FALSE(takeSaveFailureNotice());

    // A later healthy start finds the progress as it was.
    TestTempDir later;
    // The refusal to write is remembered by full path, so the same directory would still be
    // refused. Copies in a new directory behave as they would for a new process.
    for (const FileCase& file : kFiles) std::filesystem::copy_file(path(file.name), later.path() + file.name);
    setSaveDirectory(later.path());
    initZumpel();
    launch();
    EXPECT_EQ(m_nMoney, 9500);
}

TEST_F(SaveFiles, AReadThatFailsOnceIsTriedAgain) {
    m_nHeartNum = 4;
    launch();
    initZumpel();
    {
        // Two failures are one fewer than the number of tries, so the third try delivers the
        // content. The file is then neither protected nor reported to the player, and only the two
        // failed tries are logged.
        FailingReads failing(path("zumpelChinaJuce.dat"), 2);
        EXPECT_TRUE(zumpelHeartRead());
    }
    EXPECT_EQ(m_nHeartNum, 4);
    EXPECT_EQ(logLines().size(), 2u);
    EXPECT_FALSE(takeSaveFailureNotice());
    m_nHeartNum = 5;
    EXPECT_TRUE(zumpelHeartWrite());
}

TEST_F(SaveFiles, AFileOfTheWrongSizeThatCannotBeMovedIsNeverWritten) {
    launch();
    initZumpel();
    store(path("zumpelChinaSave.dat"), "short");
    FileSystemCalls calls = systemFileCalls();
    calls.rename = [](const char*, const char*) {
        errno = EROFS;
        return -1;
    };
    setFileSystemCalls(calls);
    EXPECT_FALSE(zumpelSaveFileRead());
    // The system calls return before the write is attempted, so the refusal below comes from the
    // recorded path and not from a rename that still fails.
    setFileSystemCalls(systemFileCalls());
    m_nMoney = 1;
    EXPECT_FALSE(zumpelSaveFileWrite());
    flushSaveFiles();
    EXPECT_EQ(contentsOf(path("zumpelChinaSave.dat")), "short");
    EXPECT_TRUE(takeSaveFailureNotice());
    EXPECT_FALSE(takeSaveFailureNotice());
}

TEST_F(SaveFiles, AFifoOrADirectoryInPlaceOfASaveFileIsMovedAsideWithoutBlocking) {
    // A blocked open would hang here; the alarm turns that into a failure.
    ::alarm(20);
    for (const FileCase& file : kFiles) ASSERT_EQ(::mkfifo(path(file.name).c_str(), 0644), 0);
    // The journal is opened during start-up as well, so a FIFO in its place could block the launch
    // just as one in place of a save file could.
    ASSERT_EQ(::mkfifo(path("zumpelChinaSave.journal").c_str(), 0644), 0);
    launch();
    ::alarm(0);
    for (const FileCase& file : kFiles) EXPECT_EQ(contentsOf(path(file.name)).size(), file.size) << file.name;
    EXPECT_FALSE(std::filesystem::exists(path("zumpelChinaSave.journal")));
    // One kept entry per save file plus the journal. Because each could be moved aside and written
    // afresh, no failure notice is due.
    EXPECT_EQ(keptCopiesIn(m_dir.path()).size(), std::size(kFiles) + 1);
    EXPECT_FALSE(takeSaveFailureNotice());

    TestTempDir other;
    setSaveDirectory(other.path());
    initZumpel();
    // Makes the save file's name a directory that is not empty. Renaming moves it with its
    // contents, which the last check confirms through the entry inside it.
    std::filesystem::create_directories(other.path() + "zumpelChinaTime.dat/inside");
    launch();
    EXPECT_EQ(contentsOf(other.path() + "zumpelChinaTime.dat").size(), 4u);
    ASSERT_EQ(keptCopiesIn(other.path()).size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(other.path() + keptCopiesIn(other.path())[0] + "/inside"));
}

TEST_F(SaveFiles, StartUpRemovesTheTemporariesOfInterruptedWrites) {
    for (const FileCase& file : kFiles) store(path(file.name) + ".tmp", "half");
    store(path("zumpelChinaSave.journal.tmp"), "half");
    // Recovery removes only the temporaries whose names it builds from the known save files and
    // the journal, so a foreign .tmp file has to survive.
    store(path("notes.tmp"), "mine");
    launch();
    for (const FileCase& file : kFiles) EXPECT_FALSE(std::filesystem::exists(path(file.name) + ".tmp"));
    EXPECT_FALSE(std::filesystem::exists(path("zumpelChinaSave.journal.tmp")));
    EXPECT_TRUE(std::filesystem::exists(path("notes.tmp")));
}

TEST_F(SaveFiles, StoredValuesAreReadIntoTheirRange) {
    struct Case {
        const char* file;
        std::size_t offset;
        std::int32_t stored;
        const int* field;
        int read;
    };
    // The offsets follow from the layout: level 3 is at 28 + 4 * 3 = 40 and trophy counter 10 at
    // 80 + 4 * 10 = 120. Cases that expect the extreme value itself mark fields with no limit on
    // that side.
    const Case cases[] = {
        {"zumpelChinaJuce.dat", 0, -1, &m_nHeartNum, 0},
        {"zumpelChinaJuce.dat", 0, INT_MAX, &m_nHeartNum, kMaxHearts},
        {"zumpelChinaJuce.dat", 0, 12, &m_nHeartNum, 12},
        // Kept as held.
        {"zumpelChinaJuce.dat", 4, INT_MIN, &m_saveTutorial, INT_MIN},
        {"zumpelChinaSave.dat", 0, INT_MAX, &m_nLevel, kMaxLevel},
        {"zumpelChinaSave.dat", 0, INT_MIN, &m_saveLevel, 0},
        {"zumpelChinaSave.dat", 4, -50, &m_nMoney, 0},
        {"zumpelChinaSave.dat", 4, INT_MAX, &m_nMoney, INT_MAX},
        {"zumpelChinaSave.dat", 8, INT_MIN, &m_nBestScore, 0},
        {"zumpelChinaSave.dat", 12, 1000000, &m_nLevelCnt, kMaxLevelPoints},
        {"zumpelChinaSave.dat", 16, 7, &m_nGameShop, 2},
        {"zumpelChinaSave.dat", 20, -1, &m_Item01Num, 0},
        {"zumpelChinaSave.dat", 24, INT_MIN, &m_Item02Num, 0},
        {"zumpelChinaSave.dat", 24, 2000, &m_saveItem02Num, kMaxConsumableCount},
        {"zumpelChinaSave.dat", 40, INT_MAX, &m_savePimoLv[3], 9},
        {"zumpelChinaSave.dat", 44, INT_MIN, &m_savePimoLv[4], 0},
        {"zumpelChinaSave.dat", 56, 5, &m_savePimoLock[0], 1},
        {"zumpelChinaSave.dat", 60, -1, &m_savePimoLock[1], 0},
        // Read as succeeded; written back as 1 (see below).
        {"zumpelChinaSave.dat", 88, 7, &m_saveMissionSuccess[0], 7},
        {"zumpelChinaTrophy.dat", 120, INT_MIN, &m_nTrophyCondition[10], 0},
        {"zumpelChinaTrophy.dat", 120, INT_MAX, &m_nTrophyCondition[10], INT_MAX},
        {"zumpelChinaTrophyNew.dat", 80, INT_MIN, &m_saveTrophyNewTime[0], INT_MIN},
    };
    for (const Case& c : cases) {
        initZumpel();
        // The result is dereferenced without a check, so a case must name a file listed in kFiles.
        const FileCase& file = *std::find_if(std::begin(kFiles), std::end(kFiles), [&](const FileCase& f) {
            return std::string(f.name) == c.file;
        });
        // The words other than the tested one are zero. The level-points case therefore runs at
        // level 0, where the cap on points applies.
        store(path(file.name), Bytes(file.size).word(c.offset, c.stored).str());
        ASSERT_TRUE(file.read()) << c.file << " @" << c.offset;
        EXPECT_EQ(*c.field, c.read) << c.file << " @" << c.offset << " = " << c.stored;
    }
}

TEST_F(SaveFiles, AtTheTopLevelAnyCountOfLevelPointsIsKept) {
    struct Case {
        std::int32_t level, points;
        int readLevel, readPoints;
    };
    // The level is settled before the points: a stored 500 becomes 99 and then keeps its 5000
    // points, while level 98 is still capped. Negative points become 0 even at the top level.
    const Case cases[] = {
        {99, 5000, 99, 5000},  {99, INT_MAX, 99, INT_MAX},      {99, -3, 99, 0},
        {500, 5000, 99, 5000}, {98, 5000, 98, kMaxLevelPoints}, {0, 121, 0, kMaxLevelPoints},
    };
    for (const Case& c : cases) {
        initZumpel();
        store(path("zumpelChinaSave.dat"), Bytes(188).word(0, c.level).word(12, c.points).str());
        ASSERT_TRUE(zumpelSaveFileRead());
        EXPECT_EQ(m_nLevel, c.readLevel) << c.level << "/" << c.points;
        EXPECT_EQ(m_nLevelCnt, c.readPoints) << c.level << "/" << c.points;
        EXPECT_TRUE(zumpelSaveFileWrite());
        flushSaveFiles();
        // Four bytes at offset 12 are the points word, so this checks that the adjusted value
        // reaches the disk too.
        EXPECT_EQ(contentsOf(path("zumpelChinaSave.dat")).substr(12, 4),
                  Bytes(4).word(0, c.readPoints).str());
    }
}

TEST_F(SaveFiles, TheHeartClockMayLeadTheWallClockByAnHourAtMost) {
    // Distances are taken modulo 2^32. INT_MAX is 380258047 seconds ahead of this second and
    // INT_MIN 380258048 ahead, so both are pulled back to the permitted lead, while 0 is less than
    // 2^31 behind and stays.
    const int now = 1767225600;
    setWallClockSource([] { return 1767225600; });
    const struct {
        std::int32_t stored;
        int read;
    } cases[] = {
        {now - 5000, now - 5000},
        {now + 1000, now + 1000},
        {INT_MAX, now + kMaxHeartClockLead},
        {INT_MIN, now + kMaxHeartClockLead},
        // 2^31 away: ahead or behind alike, as the heart clock reads it.
        {static_cast<std::int32_t>(now - (1LL << 31)), now + kMaxHeartClockLead},
        {0, 0},
    };
    for (const auto& c : cases) {
        initZumpel();
        store(path("zumpelChinaTime.dat"), Bytes(4).word(0, c.stored).str());
        ASSERT_TRUE(zumpelTimeRead());
        EXPECT_EQ(m_savePreTime, c.read) << c.stored;
    }
    // Past 2^31 the word holds the second modulo 2^32: two minutes before
    // and after the wrap are two minutes apart.
    setWallClockSource([] { return static_cast<int>(2147483708LL - (1LL << 32)); });
    initZumpel();
    // The stored second is 2^31 - 60 and the clock stands at 2^31 + 60, held as -2147483588.
    // Modulo 2^32 the stored value is 120 seconds behind and must be kept; a plain signed
    // comparison would take it for far ahead.
    store(path("zumpelChinaTime.dat"), Bytes(4).word(0, 2147483588).str());
    ASSERT_TRUE(zumpelTimeRead());
    EXPECT_EQ(m_savePreTime, 2147483588);
}

TEST_F(SaveFiles, AnyContentOfTheRightSizeReadsInRangeAndWritesBackStable) {
    // A fixed seed makes every run use the same contents, so a failure can be reproduced.
    std::mt19937 random(7);
    const std::int32_t extremes[] = {INT_MIN, INT_MAX, -1, 0, 1};
    for (int round = 0; round < 50; ++round) {
        for (const FileCase& file : kFiles) {
            Bytes bytes(file.size);
            for (std::size_t offset = 0; offset < file.size; offset += 4) {
                // Roughly a third of the words become one of the listed extremes, which purely
                // random 32-bit values would hardly ever hit.
                const std::uint32_t draw = random();
                bytes.word(offset, draw % 3 == 0 ? extremes[draw % std::size(extremes)]
                                                 : static_cast<std::int32_t>(draw));
            }
            store(path(file.name), bytes.str());
            ASSERT_TRUE(file.read()) << file.name;
        }
        EXPECT_TRUE(m_nHeartNum >= 0 && m_nHeartNum <= kMaxHearts) << m_nHeartNum;
        EXPECT_TRUE(m_nLevel >= 0 && m_nLevel <= kMaxLevel) << m_nLevel;
        EXPECT_GE(m_nMoney, 0);
        EXPECT_GE(m_nBestScore, 0);
        EXPECT_TRUE(m_nGameShop >= 0 && m_nGameShop <= kMaxShopLevel) << m_nGameShop;
        for (const int count : {m_Item01Num, m_Item02Num})
            EXPECT_TRUE(count >= 0 && count <= kMaxConsumableCount);
        for (const int level : m_savePimoLv) EXPECT_TRUE(level >= 0 && level <= kMaxPieceLevel) << level;
        for (const int lock : m_savePimoLock) EXPECT_TRUE(lock == 0 || lock == 1) << lock;
        for (const int counter : m_nTrophyCondition) EXPECT_GE(counter, 0);

        // What was read is what is written: a second read changes nothing
        // (but the flag mirrors, which are written back as 0 or 1).
        const auto values = [] {
            nlohmann::json json = globalsToJson();
            // The mirrors hold the raw words after a read, so a stored 7 reads as 7 the first time
            // and as 1 after the write; comparing them would report a difference that is intended.
            for (const char* mirror : {"m_saveMissionSuccess", "m_saveTrophy", "m_saveTrophyNew"})
                json.erase(mirror);
            return json;
        };
        const nlohmann::json read = values();
        for (const FileCase& file : kFiles) ASSERT_TRUE(file.write()) << file.name;
        flushSaveFiles();
        for (const FileCase& file : kFiles) ASSERT_TRUE(file.read()) << file.name;
        EXPECT_EQ(values(), read);
    }
}

TEST_F(SaveFiles, StartUpCompletesAWholeJournalAndDropsADamagedOne) {
    // This launch uses up the one recovery of the fixture's directory, so a journal placed there
    // afterwards would not be looked at. The journals are therefore tried out in copies.
    launch();
    const std::string hearts = Bytes(40).word(0, 13).str();
    const std::string progress = Bytes(188).word(4, 150).str();
    const std::string journal =
        encodeJournal({{"zumpelChinaJuce.dat", hearts}, {"zumpelChinaSave.dat", progress}});

    // Whole: both files as it says, whatever they held.
    store(path("zumpelChinaSave.journal"), journal);
    TestTempDir other;  // a fresh directory is recovered at its first read
    setSaveDirectory(other.path());
    for (const FileCase& file : kFiles) std::filesystem::copy_file(path(file.name), other.path() + file.name);
    std::filesystem::copy_file(path("zumpelChinaSave.journal"), other.path() + "zumpelChinaSave.journal");
    initZumpel();
    launch();
    EXPECT_EQ(m_nHeartNum, 13);
    EXPECT_EQ(m_nMoney, 150);
    EXPECT_EQ(contentsOf(other.path() + "zumpelChinaJuce.dat"), hearts);
    EXPECT_FALSE(std::filesystem::exists(other.path() + "zumpelChinaSave.journal"));

    // Damaged (one byte changed, cut short, or naming a file elsewhere or of
    // the wrong size): dropped, the files untouched.
    std::string flipped = journal;
    flipped[20] ^= 1;
    // The first two no longer decode as whole journals. The other three decode, but hold an entry
    // whose name is not exactly a known save file's, or whose size does not match its layout.
    const std::string damaged[] = {
        flipped,
        journal.substr(0, journal.size() - 1),
        encodeJournal({{"zumpelChinaJuce.dat", hearts}, {"../zumpelChinaSave.dat", progress}}),
        encodeJournal({{"zumpelChinaJuce.dat", hearts}, {"zumpelChinaSave.dat", "short"}}),
        encodeJournal({{"zumpelChinaJuce.dat", hearts}, {"notes.txt", progress}}),
    };
    for (const std::string& bytes : damaged) {
        TestTempDir fresh;
        for (const FileCase& file : kFiles)
            std::filesystem::copy_file(path(file.name), fresh.path() + file.name);
        store(fresh.path() + "zumpelChinaSave.journal", bytes);
        setSaveDirectory(fresh.path());
        initZumpel();
        launch();
        // The hearts entry is valid on its own in the last three journals, yet it must not be
        // applied: one rejected entry rejects the whole journal, so the initial 10 hearts remain.
        EXPECT_EQ(m_nHeartNum, 10);
        EXPECT_EQ(contentsOf(fresh.path() + "zumpelChinaJuce.dat"), contentsOf(path("zumpelChinaJuce.dat")));
        EXPECT_FALSE(std::filesystem::exists(fresh.path() + "zumpelChinaSave.journal"));
        EXPECT_FALSE(std::filesystem::exists(fresh.path() + "notes.txt"));
    }
    EXPECT_NE(logLines().back().find("damaged"), std::string::npos) << logLines().back();
}

TEST_F(SaveFiles, AJournalThatCannotBeReadIsKeptAndNoFileOfItsDirectoryIsWritten) {
    m_nMoney = 700;
    launch();
    const std::string progress = contentsOf(path("zumpelChinaSave.dat"));
    const std::string journal = encodeJournal(
        {{"zumpelChinaSave.dat", Bytes(188).word(4, 150).str()}, {"zumpelChinaJuce.dat", Bytes(40).str()}});
    TestTempDir other;
    for (const FileCase& file : kFiles) std::filesystem::copy_file(path(file.name), other.path() + file.name);
    store(other.path() + "zumpelChinaSave.journal", journal);
    setSaveDirectory(other.path());
    initZumpel();
    {
        // Must be in place before the first read in this directory, since the journal is looked at
        // only then, once per directory.
        FailingReads failing(other.path() + "zumpelChinaSave.journal");
        for (const FileCase& file : kFiles) EXPECT_TRUE(file.read()) << file.name;
    }
    // The files read as they are, but none is written over: the journal may
    // be newer than they are and replays at a later start.
    EXPECT_EQ(m_nMoney, 700);
    m_nMoney = 5;
    EXPECT_FALSE(zumpelSaveFileWrite());
    flushSaveFiles();
    EXPECT_EQ(contentsOf(other.path() + "zumpelChinaSave.dat"), progress);
    EXPECT_EQ(contentsOf(other.path() + "zumpelChinaSave.journal"), journal);
    // All the save files of the directory become protected at once, but they share a single
    // pending flag, so the player hears of it only once.
    EXPECT_TRUE(takeSaveFailureNotice());
    EXPECT_FALSE(takeSaveFailureNotice());
}

TEST_F(SaveFiles, AJournalThatCannotBeRemovedIsMarkedDoneOrReplacedByTheNextSave) {
    m_nMoney = 900;
    launch();
    const std::string journalPath = path("zumpelChinaSave.journal");
    // Its removal always fails; of the renames onto it, the second fails too
    // (the mark after the first commit).
    static std::string s_journal;
    static std::atomic<int> s_renames{0};
    s_journal = journalPath;
    FileSystemCalls calls = unremovableFileCalls(s_journal);
    calls.rename = [](const char* from, const char* to) {
        // Only renames onto the journal are counted. The first puts the purchase's journal in
        // place, and the second, which would mark it as done, fails.
        if (s_journal == to && ++s_renames == 2) {
            errno = EIO;
            return -1;
        }
        return std::rename(from, to);
    };
    setFileSystemCalls(calls);

    m_bGoldPurchaseOk = true;
    m_nGoldPurchaseNum = kHeartPurchaseCode;
    ASSERT_EQ(settleHeartPurchase(10), HeartPurchase::kBought);
    flushSaveFiles();
    // Neither removed nor marked: it still holds the purchase.
    const auto left = decodeJournal(contentsOf(journalPath));
    // A journal that decodes with entries would still be replayed at the next start; one that
    // decodes to an empty list counts as done and replays nothing.
    ASSERT_TRUE(left.has_value());
    EXPECT_FALSE(left->empty());

    // The next save goes through the journal, which it then marks done.
    m_nMoney = 555;
    // Although only one file changes, this save has to replace the leftover journal first.
    // Otherwise a later start would put the money from the time of the purchase back over the 555.
    EXPECT_TRUE(zumpelSaveFileWrite());
    flushSaveFiles();
    setFileSystemCalls(systemFileCalls());
    const auto done = decodeJournal(contentsOf(journalPath));
    ASSERT_TRUE(done.has_value());
    EXPECT_TRUE(done->empty());

    // A later start replays nothing over the newer file.
    TestTempDir later;
    for (const FileCase& file : kFiles) std::filesystem::copy_file(path(file.name), later.path() + file.name);
    std::filesystem::copy_file(journalPath, later.path() + "zumpelChinaSave.journal");
    setSaveDirectory(later.path());
    initZumpel();
    launch();
    EXPECT_EQ(m_nMoney, 555);
    // The 10 initial hearts plus the 5 bought.
    EXPECT_EQ(m_nHeartNum, 15);
    EXPECT_FALSE(std::filesystem::exists(later.path() + "zumpelChinaSave.journal"));
    // Two renames for the purchase and two for the next save: one puts its journal in place and
    // one replaces that with the finished mark.
    EXPECT_EQ(s_renames, 4);
}

TEST_F(SaveFiles, AReplayedJournalThatStaysIsReplacedBeforeAnyOfItsFilesChanges) {
    // Stored before anything has been read, so the first read in the fixture's own directory finds
    // and replays it.
    store(path("zumpelChinaSave.journal"),
          encodeJournal({{"zumpelChinaJuce.dat", Bytes(40).word(0, 13).str()},
                         {"zumpelChinaSave.dat", Bytes(188).word(4, 150).str()}}));
    // The journal can be neither removed nor replaced until told otherwise.
    static std::string s_journal;
    static std::atomic<bool> s_stuck{true};
    s_journal = path("zumpelChinaSave.journal");
    FileSystemCalls calls = unremovableFileCalls(s_journal);
    calls.rename = [](const char* from, const char* to) {
        if (s_stuck && s_journal == to) {
            errno = EIO;
            return -1;
        }
        return std::rename(from, to);
    };
    setFileSystemCalls(calls);
    for (const FileCase& file : kFiles) {
        // Unlike in launch(), the result of the write is not checked, because writes may be
        // refused while the journal is stuck.
        if (!file.read()) file.write();
    }
    flushSaveFiles();
    EXPECT_EQ(m_nMoney, 150);
    EXPECT_EQ(contentsOf(path("zumpelChinaSave.dat")), Bytes(188).word(4, 150).str());

    // A save that cannot replace the journal first is not made: the old
    // journal would replay over it.
    m_nMoney = 60;
    EXPECT_FALSE(zumpelSaveFileWrite());
    EXPECT_EQ(contentsOf(path("zumpelChinaSave.dat")), Bytes(188).word(4, 150).str());
    EXPECT_TRUE(takeSaveFailureNotice());

    // From here the journal can be replaced but still not removed, so the retry has to leave
    // behind one that no longer overwrites the newer files.
    s_stuck = false;
    retryFailedWrites();
    flushSaveFiles();
    setFileSystemCalls(systemFileCalls());
    EXPECT_EQ(contentsOf(path("zumpelChinaSave.dat")).substr(4, 4), Bytes(4).word(0, 60).str());
    TestTempDir later;
    for (const FileCase& file : kFiles) std::filesystem::copy_file(path(file.name), later.path() + file.name);
    std::filesystem::copy_file(path("zumpelChinaSave.journal"), later.path() + "zumpelChinaSave.journal");
    setSaveDirectory(later.path());
    initZumpel();
    launch();
    // The copied journal must not bring back the old 150, while the 13 hearts it restored earlier
    // are still there.
    EXPECT_EQ(m_nMoney, 60);
    EXPECT_EQ(m_nHeartNum, 13);
}

TEST_F(SaveFiles, AReplayThatCannotWriteAFilePlaysItFromTheJournalAndKeepsIt) {
    const std::string hearts = Bytes(40).word(0, 13).str();
    const std::string progress = Bytes(188).word(4, 150).str();
    store(path("zumpelChinaSave.journal"),
          encodeJournal({{"zumpelChinaJuce.dat", hearts}, {"zumpelChinaSave.dat", progress}}));
    // A directory in the way makes it impossible to rename a file onto this name, so the replay
    // fails for the hearts but not for the progress file.
    std::filesystem::create_directories(path("zumpelChinaJuce.dat/inside"));
    // Reading the hearts returns true here, because the journal's content is already in memory and
    // counts as not yet written. That is why the directory is neither moved aside nor written
    // over.
    launch();

    // The run plays the journal's state; the file it could not restore is
    // not written, the others are; the player is told once.
    EXPECT_EQ(m_nHeartNum, 13);
    EXPECT_EQ(m_nMoney, 150);
    EXPECT_EQ(contentsOf(path("zumpelChinaSave.dat")), progress);
    EXPECT_TRUE(std::filesystem::is_directory(path("zumpelChinaJuce.dat")));
    EXPECT_TRUE(takeSaveFailureNotice());
    EXPECT_FALSE(takeSaveFailureNotice());
    const std::vector<std::string> lines = logLines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                                return line.find("cannot be replayed") != std::string::npos;
                            }),
              1);

    // Later saves keep the journal holding the unwritten hearts.
    m_nMoney = 77;
    EXPECT_TRUE(zumpelSaveFileWrite());
    flushSaveFiles();
    const auto journal = decodeJournal(contentsOf(path("zumpelChinaSave.journal")));
    ASSERT_TRUE(journal.has_value());
    // The progress save may replace the journal, but it must carry the hearts entry along, as the
    // journal is the only place on disk that holds them.
    const auto kept = std::find_if(journal->begin(), journal->end(), [](const JournalEntry& entry) {
        return entry.fileName == "zumpelChinaJuce.dat";
    });
    ASSERT_NE(kept, journal->end());
    EXPECT_EQ(kept->bytes, hearts);

    // Once the way is clear a retry writes it and finishes the journal.
    std::filesystem::remove_all(path("zumpelChinaJuce.dat"));
    retryFailedWrites();
    flushSaveFiles();
    EXPECT_EQ(contentsOf(path("zumpelChinaJuce.dat")), hearts);
    EXPECT_EQ(contentsOf(path("zumpelChinaSave.dat")), Bytes(188).word(4, 77).str());
    EXPECT_FALSE(std::filesystem::exists(path("zumpelChinaSave.journal")));
}

// The real calls, but every write finds the disk full.
FileSystemCalls fullDiskCalls() {
    FileSystemCalls full = systemFileCalls();
    // Opening and renaming still work and only writing data fails. Content goes to a temporary
    // first, so the save file itself keeps its old bytes.
    full.write = [](int, const void*, std::size_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
    };
    return full;
}

TEST_F(SaveFiles, AHeartClockKeptInMemoryIsStillBroughtIntoRange) {
    launch();
    // 2043: the wall clock reads as a negative int.
    constexpr int now = static_cast<int>(0x89898989u);
    setWallClockSource([] { return now; });
    setFileSystemCalls(fullDiskCalls());
    // With the clock at -1987475063, a stored 0 lies 1987475063 seconds ahead modulo 2^32, which
    // is under 2^31 and so counts as ahead rather than behind.
    m_savePreTime = 0;
    zumpelTimeWrite();
    flushSaveFiles();
    // Not read again (memory is newer), but no further ahead than an hour.
    EXPECT_TRUE(zumpelTimeRead());
    // Follows from the order in readSaveFile: for a file whose last write failed it skips the disk
    // but still applies the range before returning true.
    EXPECT_EQ(m_savePreTime, addSeconds(now, kMaxHeartClockLead));
    setFileSystemCalls(systemFileCalls());
}

TEST_F(SaveFiles, AFailedWriteIsTriedAgainWhenAskedWithoutAnotherWrite) {
    launch();
    setFileSystemCalls(fullDiskCalls());
    m_nMoney = 321;
    zumpelSaveFileWrite();
    flushSaveFiles();
    EXPECT_TRUE(takeSaveFailureNotice());
    // The disk is still full, so this retry fails as well. It must not lose the content, which the
    // later retry writes without another call to the writer function.
    retryFailedWrites();
    flushSaveFiles();
    EXPECT_EQ(contentsOf(path("zumpelChinaSave.dat")).substr(4, 4), Bytes(4).str());

    setFileSystemCalls(systemFileCalls());
    retryFailedWrites();
    flushSaveFiles();
    EXPECT_EQ(contentsOf(path("zumpelChinaSave.dat")), Bytes(188).word(4, 321).word(20, 2).word(24, 2).str());
    // Nothing left to retry: the file is written and read again as usual.
    m_nMoney = 0;
    // The successful retry clears the failed state of the path, so the read goes to the disk again
    // and replaces the 0 in memory with 321.
    EXPECT_TRUE(zumpelSaveFileRead());
    EXPECT_EQ(m_nMoney, 321);
}

TEST_F(SaveFiles, AFullDiskKeepsWhatThePlayerPaidForInMemoryAndSavesItLater) {
    m_nHeartNum = 8;
    m_nMoney = 250;
    m_savePreTime = 1767225600;
    launch();
    setWallClockSource([] { return 1767225700; });
    const std::string before[] = {contentsOf(path("zumpelChinaJuce.dat")),
                                  contentsOf(path("zumpelChinaSave.dat"))};

    setFileSystemCalls(fullDiskCalls());
    // These two globals present a completed heart purchase to settleHeartPurchase. It turns 8
    // hearts and 250 money into 13 and 150, which the failed commit leaves in memory only.
    m_bGoldPurchaseOk = true;
    m_nGoldPurchaseNum = kHeartPurchaseCode;
    EXPECT_EQ(settleHeartPurchase(10), HeartPurchase::kBought);
    flushSaveFiles();
    EXPECT_EQ(contentsOf(path("zumpelChinaJuce.dat")), before[0]);
    EXPECT_EQ(contentsOf(path("zumpelChinaSave.dat")), before[1]);
    EXPECT_TRUE(takeSaveFailureNotice());
    // A new status bar re-reads the heart file: the unsaved hearts stay.
    catchUpHearts(1767225700);
    EXPECT_EQ(m_nHeartNum, 13);
    EXPECT_EQ(m_nMoney, 150);
    EXPECT_FALSE(takeSaveFailureNotice()) << "told once";

    // Space again: the next save takes the purchase along, as one commit.
    setFileSystemCalls(systemFileCalls());
    m_savePreTime = 1767225700;
    // Only the time file is written here, but the pending hearts and progress must go out with it.
    // The restart below then finds all three on disk and no journal left.
    EXPECT_TRUE(zumpelTimeWrite());
    flushSaveFiles();
    initZumpel();
    setSaveDirectory(m_dir.path());
    launch();
    EXPECT_EQ(m_nHeartNum, 13);
    EXPECT_EQ(m_nMoney, 150);
    EXPECT_EQ(m_savePreTime, 1767225700);
    EXPECT_FALSE(std::filesystem::exists(path("zumpelChinaSave.journal")));
}

TEST_F(SaveFiles, AWriteBeforeAnyReadDoesNothing) {
    for (const FileCase& file : kFiles) EXPECT_FALSE(file.write()) << file.name;
    flushSaveFiles();
    EXPECT_TRUE(std::filesystem::is_empty(m_dir.path()));
}

TEST_F(SaveFiles, AFailedWriteIsReportedAndLoggedOnce) {
    const std::string missing = m_dir.path() + "gone/";
    setSaveDirectory(missing);
    // The directory does not exist, so the file counts as missing rather than unreadable. Its path
    // is set and it is not protected, which lets the later writes try the disk.
    ASSERT_FALSE(zumpelSaveFileRead());
    EXPECT_FALSE(zumpelSaveFileWrite());
    // The second failure returns false again but adds no log line, since a line is due only when
    // writing starts to fail.
    EXPECT_FALSE(zumpelSaveFileWrite());
    EXPECT_EQ(logLines().size(), 1u);

    std::filesystem::create_directory(missing);
    EXPECT_TRUE(zumpelSaveFileWrite());
    flushSaveFiles();
    EXPECT_EQ(contentsOf(missing + "zumpelChinaSave.dat").size(), 188u);

    // Once the file is known writable a write is queued and reported done;
    // the disk failure that follows is logged and the next write says so.
    std::filesystem::remove_all(missing);
    // A directory that is not empty now occupies the save file's name, so the queued content
    // cannot be renamed into place.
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
        // Spoils the value in memory, so only a read that waited for the pending write and took
        // its content from the file can bring k back.
        m_nHeartNum = -1;
        ASSERT_TRUE(zumpelHeartRead());
        ASSERT_EQ(m_nHeartNum, k);
    }
}

TEST_F(SaveFiles, ABurstOfWritesLeavesTheLastContent) {
    ASSERT_FALSE(zumpelSaveFileRead());
    // The writes may be merged while the disk is busy, so the number that reach it is not fixed.
    // Only the last content, 1000, and the absence of a leftover temporary are certain.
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
    // The read sets the path; without it the write inside zumpelTrophyNewCheck would do nothing.
    ASSERT_FALSE(zumpelSaveTrophyNewRead());
    setWallClockSource([] { return 1234567; });
    zumpelTrophyNewCheck(5);
    EXPECT_EQ(m_nNowTrophyNewTime, 1234567);
    EXPECT_TRUE(m_bTrophyNew[5]);
    flushSaveFiles();
    // Trophy 5 has its flag at 4 * 5 = 20 and its time stamp at 80 + 4 * 5 = 100.
    EXPECT_EQ(contentsOf(path("zumpelChinaTrophyNew.dat")), Bytes(160).word(20, 1).word(100, 1234567).str());

    setWallClockSource(nullptr);
    EXPECT_NEAR(wallClockNow(), static_cast<double>(std::time(nullptr)), 1.0);

    const nlohmann::json before = globalsToJson();
    // Valid trophies are 0 to 19, so 20 and -1 are the nearest values outside. The check comes
    // before any assignment, so not even the current stamp may change.
    zumpelTrophyNewCheck(20);
    zumpelTrophyNewCheck(-1);
    EXPECT_EQ(globalsToJson(), before);
}

}  // namespace
