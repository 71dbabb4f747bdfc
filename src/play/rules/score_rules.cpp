/*
 * Turns a board step's report into points on the global m_nNowScore, then feeds the trophy
 * counters from the same report. addBoardReport first has reportPoints sum kindScore over the
 * counted codes and pieceScore over the removed pieces, then runs the trophy loops.
 * checkScoreTrophies is called separately and works from the score built up so far.
 */
#include "play/rules/score_rules.h"

#include <cstddef>

#include "state/game_ids.h"
#include "state/globals.h"
#include "state/save_files.h"
#include "trophy/rules/trophy_rules.h"
#include "trophy/rules/trophy_tables.h"

namespace {

constexpr int kRemovedPieceTrophies[] = {trophy::kPieces500, trophy::kPieces5000, trophy::kPieces10000};
constexpr int kScoreTrophies[] = {trophy::kScore10000, trophy::kScore50000};

int reportPoints(const BoardReport& report, const puzzleRankTable (&board)[kBoardCells], bool doubleTime) {
    int points = 0;
    for (int code = 0; code < kKindCounters; ++code) {
        // A zero count must be skipped, since kindScore adds 20 per matching cell even when count
        // is 0.
        if (report.clearedByKind[code] > 0) points += kindScore(board, code, report.clearedByKind[code]);
    }
    for (const ClearedPiece& piece : report.removed)
        points += pieceScore(piece.level, report.comboCount, doubleTime);
    return points;
}

}  // namespace

int kindScore(const puzzleRankTable (&board)[kBoardCells], int code, int count) {
    int score = 0;
    for (const puzzleRankTable& cell : board) {
        // The 20 is added per matching cell, not once per call: count 3 over eight cells of level
        // 1 gives 8 * (3 * 3 + 20) = 232.
        if (cell.m_nKind == code) score += count * (cell.m_nLvNum + 2) + 20;
    }
    return score;
}

int pieceScore(int level, int comboCount, bool doubleTime) {
    if (comboCount <= 2) return level + 2;
    const int factor = doubleTime ? 3 * comboCount : comboCount;
    return (level + 2) * factor;
}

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

void checkScoreTrophies() {
    for (int trophy : kScoreTrophies) {
        // A score equal to the target earns nothing. The flag is set before the write so the save
        // holds it, and it keeps later ticks from writing again.
        if (!m_bTrophyClear[trophy] && m_nNowScore > m_nTrophyConditionResult[trophy]) {
            m_bTrophyClear[trophy] = true;
            zumpelSaveTrophyWrite();
        }
    }
}
