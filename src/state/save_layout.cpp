#include "state/save_layout.h"

#include <cstdint>

#include "state/game_ids.h"
#include "state/globals.h"

namespace {

void putWord(std::string& bytes, std::size_t offset, int value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[offset + i] = static_cast<char>((bits >> (8 * i)) & 0xffu);
    }
}

int getWord(std::string_view bytes, std::size_t offset) {
    std::uint32_t bits = 0;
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

void refreshProgressMirrors() {
    m_saveLevel = m_nLevel;
    m_saveMoney = m_nMoney;
    m_saveBestScore = m_nBestScore;
    m_saveLevelCnt = m_nLevelCnt;
    m_saveShopUp = m_nGameShop;
    m_saveItem01Num = m_Item01Num;
    m_saveItem02Num = m_Item02Num;
    for (int i = 0; i < kMissionSlots; ++i) m_saveMissionSuccess[i] = m_nMissionSuccess[i] == 1;
}

void deriveProgress() {
    m_nLevel = m_saveLevel;
    m_nMoney = m_saveMoney;
    m_nBestScore = m_saveBestScore;
    m_nLevelCnt = m_saveLevelCnt;
    m_nGameShop = m_saveShopUp;
    m_Item01Num = m_saveItem01Num;
    m_Item02Num = m_saveItem02Num;
    for (int i = 0; i < kMissionSlots; ++i) m_nMissionSuccess[i] = m_saveMissionSuccess[i] != 0;
}

void refreshTrophyMirrors() {
    for (int i = 0; i < kTrophyCount; ++i) {
        m_saveTrophy[i] = m_bTrophyClear[i] == 1;
        m_saveTrophyCondition[i] = m_nTrophyCondition[i];
    }
}

void deriveTrophies() {
    for (int i = 0; i < kTrophyCount; ++i) {
        m_bTrophyClear[i] = m_saveTrophy[i] != 0;
        m_nTrophyCondition[i] = m_saveTrophyCondition[i];
    }
}

void refreshTrophyNewMirrors() {
    for (int i = 0; i < kTrophyCount; ++i) m_saveTrophyNew[i] = m_bTrophyNew[i] == 1;
}

void deriveTrophyNew() {
    for (int i = 0; i < kTrophyCount; ++i) m_bTrophyNew[i] = m_saveTrophyNew[i] != 0;
}

}  // namespace

const SaveFileLayout kHeartFile{"zumpelChinaJuce.dat", 40, &g_strJucename, kHeartRuns, nullptr, nullptr};
const SaveFileLayout kTimeFile{"zumpelChinaTime.dat", 4, &g_strTimename, kTimeRuns, nullptr, nullptr};
const SaveFileLayout kProgressFile{"zumpelChinaSave.dat",  188,           &g_strFileName, kProgressRuns,
                                   refreshProgressMirrors, deriveProgress};
const SaveFileLayout kTrophyFile{"zumpelChinaTrophy.dat", 160,           &g_strTrophyName, kTrophyRuns,
                                 refreshTrophyMirrors,    deriveTrophies};
const SaveFileLayout kTrophyNewFile{"zumpelChinaTrophyNew.dat", 160,
                                    &g_strTrophyNewName,        kTrophyNewRuns,
                                    refreshTrophyNewMirrors,    deriveTrophyNew};

std::string encodeSaveFile(const SaveFileLayout& layout) {
    if (layout.refreshMirrors) layout.refreshMirrors();
    std::string bytes(layout.size, '\0');
    for (const WordRun& run : layout.runs) {
        for (std::size_t i = 0; i < run.count; ++i) putWord(bytes, run.offset + 4 * i, run.words[i]);
    }
    return bytes;
}

void decodeSaveFile(const SaveFileLayout& layout, std::string_view bytes) {
    if (bytes.size() != layout.size) return;
    for (const WordRun& run : layout.runs) {
        for (std::size_t i = 0; i < run.count; ++i) run.words[i] = getWord(bytes, run.offset + 4 * i);
    }
    if (layout.deriveWorkingValues) layout.deriveWorkingValues();
}
