#include "play/rules/board_report_rules.h"

#include <cstddef>

#include "play/rules/score_rules.h"
#include "state/game_ids.h"
#include "state/globals.h"
#include "state/save_files.h"
#include "trophy/rules/trophy_rules.h"

namespace {

constexpr int kRemovedPieceTrophies[] = {trophy::kPieces500, trophy::kPieces5000, trophy::kPieces10000};

}  // namespace

// In the order the board met them: each group as it was registered, each
// piece as it went (an earned trophy stops counting at once).
void addBoardReport(const BoardReport& report, const puzzleRankTable (&board)[kBoardCells]) {
    m_nNowScore += reportPoints(report, board, m_bDoubleTime);
    for (int group = 0; group < report.groups; ++group) {
        if (m_bTrophyClear[trophy::kGroupsInAGame]) break;
        processTrophyPlayConditionPlus(trophy::kGroupsInAGame);
        processTrophyPlayCheck();
    }
    for (std::size_t piece = 0; piece < report.removed.size(); ++piece) {
        for (int trophy : kRemovedPieceTrophies) processTrophyPlayConditionPlus(trophy);
        processTrophyPlayCheck();
        // A failed write keeps the values in memory; the writer logs it.
        zumpelSaveTrophyWrite();
    }
}
