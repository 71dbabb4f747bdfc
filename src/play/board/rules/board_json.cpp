/*
 * Turns a board into a JSON object without changing it. Both cell arrays pass through one helper,
 * while the counters and flags are copied in directly.
 */
#include "play/board/rules/board_json.h"

namespace {

nlohmann::json cellsToJson(const puzzleRankTable (&cells)[kBoardCells]) {
    nlohmann::json out = nlohmann::json::array();
    for (const puzzleRankTable& record : cells) {
        // Three plain numbers in braces become a JSON array, such as [8, 0, 4].
        out.push_back({record.m_nKind, record.m_nState, record.m_nLvNum});
    }
    return out;
}

}  // namespace

nlohmann::json boardToJson(const PuzzleBoard& board) {
    const BoardState& s = board.state();
    // The outer braces become an object because every entry is a pair starting with a string.
    return {
        {"play", cellsToJson(s.m_PuzzleBoard)},
        {"feed", cellsToJson(s.m_RefilBoard)},
        {"combo", s.m_nComboCount},
        {"m_nClearStep", s.m_nClearStep},
        {"m_bColBombOn", s.m_bColBombOn ? 1 : 0},
        {"m_bRowBombOn", s.m_bRowBombOn ? 1 : 0},
        {"m_nBombChain", s.m_nBombChain},
        {"m_nSelectCell", s.m_nSelectCell},
        {"m_bPuzzleSelect", s.m_bPuzzleSelect ? 1 : 0},
        {"m_nKindTotal", s.m_nKindTotal},
        {"m_nClearTotal", s.m_nClearTotal},
        {"m_nColBombNum", s.m_nColBombNum},
        {"m_nRowBombNum", s.m_nRowBombNum},
        {"m_bColBombDone", s.m_bColBombDone ? 1 : 0},
        {"m_nComboFiveNum", s.m_nComboFiveNum},
    };
}
