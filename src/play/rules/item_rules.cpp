/*
 * Spends the two in-game items. Each public function hands its counter and its effect to useItem,
 * which does the checks, the deduction, the effect and the save in one fixed order.
 */
#include "play/rules/item_rules.h"

#include "play/board/rules/double_time.h"
#include "state/game_ids.h"
#include "state/globals.h"
#include "state/save_files.h"

namespace {

constexpr int kMoreTimeCut = 49;
constexpr int kMoreTimeCutTo = 60;
constexpr int kMoreTimeSeconds = 10;

ItemUse useItem(int& count, void (*effect)()) {
    // Tested before the stock, so an empty item after the game's end gives kIgnored and not
    // kNoneLeft.
    if (m_nGamePlayFlag == phase::kOver) return ItemUse::kIgnored;
    if (count < 1) return ItemUse::kNoneLeft;
    count -= 1;
    effect();
    zumpelSaveFileWrite();
    return ItemUse::kUsed;
}

}  // namespace

ItemUse useMoreTimeItem() {
    return useItem(m_Item01Num, [] {
        ex_nPlayTime = ex_nPlayTime > kMoreTimeCut ? kMoreTimeCutTo : ex_nPlayTime + kMoreTimeSeconds;
    });
}

ItemUse useDoubleTimeItem() {
    return useItem(m_Item02Num, [] {
        if (m_bDoubleTime)
            ex_nDoubleTime = kDoubleTimeSeconds;
        else
            m_bDobuleTimeItemSelect = true;
    });
}
