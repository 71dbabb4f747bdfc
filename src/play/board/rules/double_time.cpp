/*
 * Turns double time on and off through shared globals, rescaling the levels of the play and feed
 * cells in place on start and end, while the plain switch-off resets just the clock and the flag.
 */
#include "play/board/rules/double_time.h"

#include "state/game_ids.h"
#include "state/globals.h"

namespace {

void scaleLevels(puzzleRankTable (&cells)[kBoardCells], bool doubled) {
    // Doubling and then halving gives the level back, but an odd level such as 3 halves to 1.
    for (puzzleRankTable& cell : cells) cell.m_nLvNum = doubled ? cell.m_nLvNum * 2 : cell.m_nLvNum / 2;
}

}  // namespace

void startDoubleTime(puzzleRankTable (&play)[kBoardCells], puzzleRankTable (&feed)[kBoardCells]) {
    ex_nDoubleTime = kDoubleTimeSeconds;
    m_bDoubleTime = true;
    m_nGameEndFlag = end_stage::kDoubleTimeBanner;
    m_bDoubleOn = true;
    scaleLevels(play, true);
    scaleLevels(feed, true);
}

void endDoubleTime(puzzleRankTable (&play)[kBoardCells], puzzleRankTable (&feed)[kBoardCells]) {
    ex_nDoubleTime = 0;
    m_bDoubleTime = false;
    m_bDoubleOn = true;
    m_nGameEndFlag = end_stage::kDoubleTimeEndBanner;
    scaleLevels(play, false);
    scaleLevels(feed, false);
    m_nDoubleComboSum = 0;
}

void switchOffDoubleTime() {
    ex_nDoubleTime = 0;
    m_bDoubleTime = false;
}
