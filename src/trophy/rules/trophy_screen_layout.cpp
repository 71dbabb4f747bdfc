/*
 * Computes screen positions from a trophy's index, its row and column in the grid, and per-trophy
 * offset tables. Indices are not checked, so callers must pass a valid trophy.
 */
#include "trophy/rules/trophy_screen_layout.h"

#include "trophy/rules/trophy_screen_tables.h"
#include "trophy/rules/trophy_tables.h"

namespace trophy_screen_layout {

namespace {

float column(int trophy) { return static_cast<float>(trophy % kColumns); }
float row(int trophy) {
    // Divided as integers before the conversion: trophy 7 is in row 1, not 1.75.
    const int wholeRows = trophy / kColumns;
    return static_cast<float>(wholeRows);
}

}  // namespace

TrophyPoint shelfPosition(int row, int scroll) { return {240, static_cast<float>(549 - 144 * row + scroll)}; }

// Trophy 13 is in column 1, row 3: x = 188 and y = 115, or 160 with a scroll of 45.
TrophyPoint trophyPosition(int trophy, int scroll) {
    return {78 + 110 * column(trophy), 547 - 144 * row(trophy) + static_cast<float>(scroll)};
}

TrophyPoint lightPosition(int trophy, int scroll) {
    return {72 + 112 * column(trophy), 557 - 144 * row(trophy) + static_cast<float>(scroll)};
}

TrophyPoint detailPicturePosition(int trophy) {
    // Offsets are stored as x, y pairs per type, so type 3 reads entries 6 and 7.
    const int type = m_nTrophyImgType[trophy];
    return {static_cast<float>(62 + m_nTrophyExplainImgXY[2 * type]),
            static_cast<float>(62 + m_nTrophyExplainImgXY[2 * type + 1])};
}

TrophyPoint namePosition(int trophy) { return {static_cast<float>(240 - m_TrophyNameX[trophy]), 82}; }

TrophyPoint explainPosition(int trophy) { return {static_cast<float>(240 - m_TrophyNameTextX[trophy]), 42}; }

}  // namespace trophy_screen_layout
