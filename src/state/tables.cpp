/*
 * Holds the price, mission and image-path tables as constant arrays read by index, so the order of
 * entries matters as much as their values. Including the header is required: a namespace-scope
 * const array stays private to its source file unless an extern declaration comes first.
 */
#include "state/tables.h"

const int zumpelLevelMaxNum[kLevelBands] = {40, 60, 80, 100, 120};

const int m_nItemPrice[kShopItemCount] = {20, 20, 20, 20, 20, 20, 20, 1000, 195, 150, 100, 0};
const int m_nItemPriceLevel[kMaxPieceLevel] = {100, 115, 140, 175, 220, 275, 340, 415, 595};
// One entry longer than the single-kind table above, so an index valid here can run past the end
// of that one.
const int m_nItemAllPriceLevel[kMaxPieceLevel + 1] = {600,  700,  850,  1100, 1400,
                                                      1700, 2100, 2600, 3000, 3500};

const int kCoinPackCredit[kCoinPackCount] = {200, 500, 1200, 1800, 2400, 3000};

// Must equal the number of entries before the first -1 in the matching row below: mode 2 lists 1,
// 3, 5, 7, 8, 9, hence 6.
const int m_nCharMissionSetNum[kModeCount] = {5, 5, 6, 6, 6};
const int m_nCharMissionSet[kModeCount][kGuestKinds] = {
    {0, 1, 2, 3, 6, -1, -1, -1, -1, -1}, {1, 3, 4, 7, 8, -1, -1, -1, -1, -1},
    {1, 3, 5, 7, 8, 9, -1, -1, -1, -1},  {1, 2, 3, 6, 8, 9, -1, -1, -1, -1},
    {1, 2, 3, 6, 8, 9, -1, -1, -1, -1},
};

const char* const m_szNameTitle[kNameTitleCount] = {"n1", "n2", "n3",  "n4",  "n5",  "n6", "n7",
                                                    "n8", "n9", "n10", "n11", "n12", "n13"};

#define ZUMPEL_GUEST(kind)                                                                    \
    "game/guest/" kind "_01.png", "game/guest/" kind "_02.png", "game/guest/" kind "_03.png", \
        "game/guest/" kind "_04.png"
// Each kind fills four consecutive entries, so the second cow picture is at 2 * 4 + 1 = 9.
const char* const m_szGuestPng[kGuestKinds * kGuestPoses] = {
    ZUMPEL_GUEST("bee"),     ZUMPEL_GUEST("chicken"), ZUMPEL_GUEST("cow"), ZUMPEL_GUEST("frog"),
    ZUMPEL_GUEST("giraffe"), ZUMPEL_GUEST("panda"),   ZUMPEL_GUEST("pig"), ZUMPEL_GUEST("rabbit"),
    ZUMPEL_GUEST("sheep"),   ZUMPEL_GUEST("tiger"),
};
#undef ZUMPEL_GUEST

const char* const m_szNewPuzzleName[kCellCodeCount] = {
    "game/new_block/block_pm_0.png", "game/new_block/block_pm_1.png", "game/new_block/block_pm_2.png",
    "game/new_block/block_pm_3.png", "game/new_block/block_pm_4.png", "game/new_block/block_pm_5.png",
    "game/new_block/block_pm_6.png", "game/bomb/new_game_010.png",    "game/bomb/new_game_009.png",
};

#define ZUMPEL_BLOCKS(suffix)                                                               \
    "game/block/block_bee_" suffix ".png", "game/block/block_chicken_" suffix ".png",       \
        "game/block/block_cow_" suffix ".png", "game/block/block_frog_" suffix ".png",      \
        "game/block/block_giraffe_" suffix ".png", "game/block/block_panda_" suffix ".png", \
        "game/block/block_pig_" suffix ".png", "game/block/block_rabbit_" suffix ".png",    \
        "game/block/block_sheep_" suffix ".png", "game/block/block_tiger_" suffix ".png",   \
        "game/block/block_lemon_" suffix ".png", "game/block/block_apple_" suffix ".png",   \
        "game/bomb/new_game_010.png", "game/bomb/new_game_009.png"
// The "n" images come first, and the "s" image of the same piece lies kOldPieceImages further on.
// The bomb paths ignore the suffix and repeat to keep both halves equally long.
const char* const m_szPuzzleName[2 * kOldPieceImages] = {ZUMPEL_BLOCKS("n"), ZUMPEL_BLOCKS("s")};
#undef ZUMPEL_BLOCKS
