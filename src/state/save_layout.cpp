/*
 * Moves save data between global variables and fixed-size byte strings, driven by tables instead
 * of code per file. Runs tie byte offsets to the saved words; mirrors tie those words to the
 * values used while running. Encoding goes from working values to saved words to bytes, and
 * decoding takes the same path backwards. Both directions share the tables, so a changed offset or
 * count alters reading and writing together.
 */
#include "state/save_layout.h"

#include <cstdint>

#include "state/game_ids.h"
#include "state/globals.h"

namespace {

// Shifting the unsigned form keeps negatives well defined: -1 becomes four 0xff bytes. The caller
// must have sized the string already.
void putWord(std::string& bytes, std::size_t offset, int value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[offset + i] = static_cast<char>((bits >> (8 * i)) & 0xffu);
    }
}

int getWord(std::string_view bytes, std::size_t offset) {
    std::uint32_t bits = 0;
    // Without the unsigned char step, a byte such as 0x80 could sign-extend and set all the higher
    // bits.
    for (std::size_t i = 0; i < 4; ++i) {
        bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
    }
    return static_cast<int>(bits);
}

// Offsets 8, 16 and 24..36 are reserved: written as 0, ignored when read.
constexpr WordRun kHeartRuns[] = {
    {0, &m_nHeartNum, 1},
    {4, &m_saveTutorial, 1},
    {12, &m_saveTutorialOk, 1},
    {20, &m_saveTutoRankOk, 1},
};

constexpr WordRun kTimeRuns[] = {
    {0, &m_savePreTime, 1},
};

// Each element takes 4 bytes, so a run must end before the next offset: 28 to 56 holds 7 words, 56
// to 88 holds 8, and 88 to the file size of 188 holds 25. The two m_savePimo arrays have no mirror
// entry and are stored and loaded directly.
constexpr WordRun kProgressRuns[] = {
    {0, &m_saveLevel, 1},
    {4, &m_saveMoney, 1},
    {8, &m_saveBestScore, 1},
    {12, &m_saveLevelCnt, 1},
    {16, &m_saveShopUp, 1},
    {20, &m_saveItem01Num, 1},
    {24, &m_saveItem02Num, 1},
    {28, m_savePimoLv, kPieceKindCount},
    {56, m_savePimoLock, kShopLockSlots},
    {88, m_saveMissionSuccess, kMissionSlots},
};

constexpr WordRun kTrophyRuns[] = {
    {0, m_saveTrophy, kTrophyCount},
    {80, m_saveTrophyCondition, kTrophyCount},
};

constexpr WordRun kTrophyNewRuns[] = {
    {0, m_saveTrophyNew, kTrophyCount},
    {80, m_saveTrophyNewTime, kTrophyCount},
};

// Exactly one of number and flag is set; the copy loops pick the direction's conversion by testing
// number for null.
constexpr MirrorPair mirror(int* saved, int* number, std::size_t count = 1) {
    return {saved, number, nullptr, count};
}
constexpr MirrorPair mirror(int* saved, bool* flag, std::size_t count) {
    return {saved, nullptr, flag, count};
}

constexpr MirrorPair kProgressMirrors[] = {
    mirror(&m_saveLevel, &m_nLevel),         mirror(&m_saveMoney, &m_nMoney),
    mirror(&m_saveBestScore, &m_nBestScore), mirror(&m_saveLevelCnt, &m_nLevelCnt),
    mirror(&m_saveShopUp, &m_nGameShop),     mirror(&m_saveItem01Num, &m_Item01Num),
    mirror(&m_saveItem02Num, &m_Item02Num),  mirror(m_saveMissionSuccess, m_nMissionSuccess, kMissionSlots),
};

constexpr MirrorPair kTrophyMirrors[] = {
    mirror(m_saveTrophy, m_bTrophyClear, kTrophyCount),
    mirror(m_saveTrophyCondition, m_nTrophyCondition, kTrophyCount),
};

constexpr MirrorPair kTrophyNewMirrors[] = {
    mirror(m_saveTrophyNew, m_bTrophyNew, kTrophyCount),
};

// The inverse of refreshMirrors, except that flags are normalised: a saved 5 reads as true and is
// written back as 1.
void deriveWorkingValues(const SaveFileLayout& layout) {
    for (const MirrorPair& pair : layout.mirrors) {
        for (std::size_t i = 0; i < pair.count; ++i) {
            if (pair.number) {
                pair.number[i] = pair.saved[i];
            } else {
                pair.flag[i] = pair.saved[i] != 0;
            }
        }
    }
}

}  // namespace

const SaveFileLayout kHeartFile{"zumpelChinaJuce.dat", 40, &g_strJucename, kHeartRuns, {}};
const SaveFileLayout kTimeFile{"zumpelChinaTime.dat", 4, &g_strTimename, kTimeRuns, {}};
const SaveFileLayout kProgressFile{"zumpelChinaSave.dat", 188, &g_strFileName, kProgressRuns,
                                   kProgressMirrors};
const SaveFileLayout kTrophyFile{"zumpelChinaTrophy.dat", 160, &g_strTrophyName, kTrophyRuns, kTrophyMirrors};
const SaveFileLayout kTrophyNewFile{"zumpelChinaTrophyNew.dat", 160, &g_strTrophyNewName, kTrophyNewRuns,
                                    kTrophyNewMirrors};

// Overwrites the saved words, so a change made only to a mirrored saved word is lost at the next
// encode.
void refreshMirrors(const SaveFileLayout& layout) {
    for (const MirrorPair& pair : layout.mirrors) {
        for (std::size_t i = 0; i < pair.count; ++i) {
            pair.saved[i] = pair.number ? pair.number[i] : (pair.flag[i] ? 1 : 0);
        }
    }
}

std::string encodeSaveFile(const SaveFileLayout& layout) {
    refreshMirrors(layout);
    std::string bytes(layout.size, '\0');
    for (const WordRun& run : layout.runs) {
        // Element i sits 4 * i bytes into its run: m_savePimoLv[2] goes to 28 + 8 = 36.
        for (std::size_t i = 0; i < run.count; ++i) putWord(bytes, run.offset + 4 * i, run.words[i]);
    }
    return bytes;
}

void decodeSaveFile(const SaveFileLayout& layout, std::string_view bytes) {
    // A wrong size leaves every global as it was, and getWord relies on this check for its bounds.
    if (bytes.size() != layout.size) return;
    for (const WordRun& run : layout.runs) {
        for (std::size_t i = 0; i < run.count; ++i) run.words[i] = getWord(bytes, run.offset + 4 * i);
    }
    deriveWorkingValues(layout);
}
