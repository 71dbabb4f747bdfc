/*
 * Sets up a board with known values, dumps it once and compares the result. The changed fields are
 * chosen so that a swapped column, a wrong cell order or a wrong flag shows up.
 */
#include "play/board/rules/board_json.h"

#include <gtest/gtest.h>

#include "play/board/rules/board_fixture.h"

namespace {

class BoardJsonTest : public ::testing::Test, public BoardTest {};

TEST_F(BoardJsonTest, ShowsEveryCellAsCodeStateLevelInCellOrder) {
    loadBoard(board, "0101010 2323232 0101010 2323232 0101010 2323238");
    state.m_PuzzleBoard[41].m_nState = kStateEmpty;
    state.m_PuzzleBoard[41].m_nLvNum = 4;
    state.m_RefilBoard[0].m_nKind = 6;
    state.m_nComboCount = 3;
    state.m_nClearStep = 2;
    state.m_bRowBombOn = true;
    state.m_nBombChain[0] = 17;

    const nlohmann::json json = boardToJson(board);
    ASSERT_EQ(json["play"].size(), 42u);
    ASSERT_EQ(json["feed"].size(), 42u);
    EXPECT_EQ(json["play"][1], nlohmann::json::array({1, 1, 1}));
    // Cell 41 is the last digit of the layout, code 8; its state and level were overwritten above,
    // and the code is still reported for an empty cell.
    EXPECT_EQ(json["play"][41], nlohmann::json::array({8, 0, 4}));
    EXPECT_EQ(json["feed"][0][0], 6);
    EXPECT_EQ(json["combo"], 3);
    EXPECT_EQ(json["m_nClearStep"], 2);
    EXPECT_EQ(json["m_bRowBombOn"], 1);
    EXPECT_EQ(json["m_bColBombOn"], 0);
    ASSERT_EQ(json["m_nBombChain"].size(), 10u);
    EXPECT_EQ(json["m_nBombChain"][0], 17);
    EXPECT_EQ(json["m_nBombChain"][1], -1);
}

}  // namespace
