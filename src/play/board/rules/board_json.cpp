/*
 * Copies a board's cells and counters into one JSON object without changing the board; both cell
 * arrays pass through cellsToJson, so they share one layout.
 */
#include "play/board/rules/board_json.h"

namespace {

nlohmann::json cellsToJson(const puzzleRankTable (&cells)[kBoardCells]) {
    nlohmann::json out = nlohmann::json::array();
    for (const puzzleRankTable& record : cells) {
        // Three plain numbers in braces become a nested array, such as [8, 0, 4].
        out.push_back({record.m_nKind, record.m_nState, record.m_nLvNum});
    }
    return out;
}

}  // namespace

nlohmann::json boardToJson(const PuzzleBoard& board) {
    // Each inner pair starts with a string, which makes the library build an object here and not
    // an array. Flags are written as 0 or 1.
    return {
        {"play", cellsToJson(board.m_PuzzleBoard)},
        {"feed", cellsToJson(board.m_RefilBoard)},
        {"combo", board.m_nComboCount},
        {"m_nClearStep", board.m_nClearStep},
        {"m_bColBombOn", board.m_bColBombOn ? 1 : 0},
        {"m_bRowBombOn", board.m_bRowBombOn ? 1 : 0},
        {"m_nBombChain", board.m_nBombChain},
        {"m_nSelectCell", board.m_nSelectCell},
        {"m_bPuzzleSelect", board.m_bPuzzleSelect ? 1 : 0},
        {"m_nKindTotal", board.m_nKindTotal},
        {"m_nClearTotal", board.m_nClearTotal},
        {"m_nColBombNum", board.m_nColBombNum},
        {"m_nRowBombNum", board.m_nRowBombNum},
        {"m_bColBombDone", board.m_bColBombDone ? 1 : 0},
        {"m_nComboFiveNum", board.m_nComboFiveNum},
    };
}
