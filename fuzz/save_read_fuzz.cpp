// Loads fuzzed bytes as the five save files, launches on them and runs the
// rules that read what was loaded: the heart catch-up, countdown, purchase
// and spend, dealing a board and scoring it, booking a result, the item
// shop's view and purchases, the trophy screen's figures, and the save
// writers. Nothing may crash or overflow, and nothing a screen shows may be
// a negative number.
//
// Input: byte 0 says which files exist (bits 0..4) and whether the last
// one takes the rest of the input whatever its size (bit 5); bytes 1..4
// are the wall clock (int32, little-endian); byte 5 drives the game
// (mode, mission, outcome, score); then the files' bytes in order; then an
// optional trailer of faults and a journal (fuzz_faults.h). Without faults
// every journal must be gone and nothing may be left unsaved at the end.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "app/launch_state.h"
#include "fuzz/fuzz_faults.h"
#include "fuzz/scratch_directory.h"
#include "hearts/rules/heart_rules.h"
#include "play/board/rules/puzzle_board.h"
#include "play/rules/game_setup.h"
#include "play/rules/score_rules.h"
#include "result/rules/result_rules.h"
#include "screens/rules/level_rules.h"
#include "shop/rules/item_shop_rules.h"
#include "shop/rules/stored_values.h"
#include "state/game_ids.h"
#include "state/globals.h"
#include "state/saturating.h"
#include "state/save_files.h"
#include "state/save_journal.h"
#include "state/save_layout.h"
#include "state/save_ranges.h"
#include "state/time_words.h"
#include "state/wall_clock.h"
#include "trophy/rules/trophy_screen_rules.h"

namespace {

// The wall clock of this run, read by every rule through the clock seam.
std::int32_t g_now = 0;

const SaveFileLayout* const kLayouts[] = {&kHeartFile, &kTimeFile, &kProgressFile, &kTrophyFile,
                                          &kTrophyNewFile};
constexpr std::size_t kHeaderBytes = 6;

// The data directory, emptied before every run: the game keeps copies of
// files it cannot read, and they must not pile up from run to run.
const ScratchDirectory& scratch() {
    static const ScratchDirectory s_directory;
    return s_directory;
}

void check(bool holds) {
    if (!holds) std::abort();
}

// A number a screen shows: never negative.
void checkShown(const std::string& text) { check(text.find('-') == std::string::npos); }

// Returns where the files' bytes end.
std::size_t writeFiles(const std::uint8_t* data, std::size_t size) {
    const unsigned present = data[0];
    std::size_t at = kHeaderBytes;
    int last = -1;
    for (int i = 0; i < 5; ++i)
        if (present & (1u << i)) last = i;
    for (int i = 0; i < 5; ++i) {
        const std::string path = scratch().path() + kLayouts[i]->fileName;
        if (!(present & (1u << i))) continue;
        const bool rest = (present & 0x20) && i == last;
        std::string bytes(rest ? size - std::min(at, size) : kLayouts[i]->size, '\0');
        const std::size_t n = std::min(bytes.size(), size - std::min(at, size));
        if (n > 0) std::memcpy(bytes.data(), data + at, n);
        at += n;
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    return (present & 0x20) ? size : std::min(at, size);
}

void runHearts(int now) {
    const int left = catchUpHearts(now);
    if (m_nHeartNum < kHeartRegenLimit) {
        // A heart clock may lead the wall clock by at most a day.
        check(left >= 0 && left <= kHeartPeriodSeconds + kMaxHeartClockLead);
        checkShown(heartCountdownText(left));
    } else {
        checkShown(extraHeartsText(m_nHeartNum));
    }
    for (int step = 0; step < 3; ++step) regenerateHeart(addSeconds(now, step * kHeartPeriodSeconds));
    m_bGoldPurchaseOk = true;
    m_nGoldPurchaseNum = kHeartPurchaseCode;
    settleHeartPurchase(kScreenCoinShop);
    // The start button begins the spend only when there is a heart to spend.
    if (startWithHeart())
        for (int tick = 0; tick < 8 && m_nHeartFlag; ++tick) heartSpendTick(now);
}

void runBoard(std::uint8_t drive) {
    m_nSelectMission = drive % kModeCount;
    resetGameGlobals();
    srand48(drive);
    PuzzleBoard board;
    board.resetPuzzleState();
    board.dealPuzzleBoards();
    for (int code = 0; code < kPieceKindCount; ++code) kindScore(board.records(), code, 3);
    for (int cell = 0; cell < kBoardCells; ++cell) pieceScore(board.records()[cell].m_nLvNum, 3, drive & 1);
}

void runResult(std::uint8_t drive) {
    m_nSelectMission = drive % kModeCount;
    m_nSelectSubMission = (drive / kModeCount) % kSubMissionCount;
    m_bMissionClear = (drive >> 4) & 1;
    m_nNowScore = (drive >> 5) * 12345;
    m_nGainMoney = drive & 0x0F;
    // Points add up without bound at the top level, as the customers add them.
    m_nLevelCnt = saturatingAdd(m_nLevelCnt, m_nNowScore / 100);
    processLevelCheck();
    ResultRules result;
    result.resultSetDefault();
    result.scb_ResultBtn();
}

// Every view of the shop, then one purchase of each button (each writes the progress file).
void runItemShop(std::uint8_t drive) {
    checkSinario();
    for (int item = 0; item < kShopItemCount; ++item) {
        checkShown(priceText(item, "MAX"));
        const CursorView view = cursorView(item, "MAX");
        checkShown(view.price);
    }
    for (int label = 0; label < kShopItemCount; ++label) {
        if (const auto text = iconLabelText(label, "Lv.")) checkShown(*text);
    }
    for (int kind = 0; kind < kPieceKindCount; ++kind) check(shownPieceLevel(kind) >= 0);
    check(shownShopLevel() >= 0);
    buyLevelUp(drive % (kAllKindsItem + 1));
    buyItem(kConsumable1Item + drive % 3);
}

void runTrophies() {
    for (int i = 0; i < kTrophyCount; ++i) {
        const int percent = processTrophyPerCheck(i);
        check(percent >= 0 && percent <= 100);
        trophyPercentDigits(percent);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < kHeaderBytes) return 0;
    static const bool s_setUp = [] {
        setSaveFileLog([](const std::string&) {});
        setWallClockSource([] { return g_now; });
        return true;
    }();
    (void)s_setUp;
    // Each input starts as a new process would.
    forgetSaveState();
    scratch().clear();
    setSaveDirectory(scratch().path());
    const std::size_t filesEnd = writeFiles(data, size);
    const FuzzFaults faults(scratch().path(), data + filesEnd, size - filesEnd);
    std::memcpy(&g_now, data + 1, sizeof g_now);
    const int now = g_now;
    const std::uint8_t drive = data[5];

    launchGameState();
    faults.afterLaunch();
    runHearts(now);
    runBoard(drive);
    runResult(drive);
    runItemShop(drive);
    runTrophies();
    retryFailedWrites();
    flushSaveFiles();
    const bool told = takeSaveFailureNotice();
    if (!faults.any()) {
        check(!told);
        check(!std::filesystem::exists(scratch().path() + kJournalFileName));
    }
    return 0;
}
