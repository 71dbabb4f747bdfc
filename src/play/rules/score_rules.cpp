/*
 * Computes the points of a clear from its arguments alone, touching no global state.
 */
#include "play/rules/score_rules.h"

int kindScore(const puzzleRankTable (&board)[42], int code, int count) {
    int score = 0;
    for (const puzzleRankTable& cell : board) {
        if (cell.m_nKind == code) score += count * (cell.m_nLvNum + 2) + 20;
    }
    return score;
}

int pieceScore(int level, int comboCount, bool doubleTime) {
    // Double time changes nothing for the first two groups.
    if (comboCount <= 2) return level + 2;
    const int factor = doubleTime ? 3 * comboCount : comboCount;
    return (level + 2) * factor;
}
