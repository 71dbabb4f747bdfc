#include "play/board/rules/line_scan.h"

namespace {

// Walks from the cell by (dRow, dCol) while the code stays the same; returns
// how many cells it passed and appends them to the scan.
int walk(const puzzleRankTable (&board)[kBoardCells], int cell, int dRow, int dCol, LineScan& scan) {
    const int code = board[cell].m_nKind;
    int passed = 0;
    for (int row = cellRow(cell) + dRow, col = cellCol(cell) + dCol;
         row >= 0 && row < kBoardRows && col >= 0 && col < kBoardCols; row += dRow, col += dCol) {
        const int next = cellAt(row, col);
        if (board[next].m_nKind != code) break;
        scan.cells[scan.count++] = next;
        ++passed;
    }
    return passed;
}

}  // namespace

LineScan scanLines(const puzzleRankTable (&board)[kBoardCells], int cell) {
    LineScan scan;
    scan.cells[scan.count++] = cell;
    int h = 1;
    int v = 1;
    // Bombs never take part in a line, not even with each other.
    if (isPiece(board[cell].m_nKind)) {
        h += walk(board, cell, 0, +1, scan);
        h += walk(board, cell, 0, -1, scan);
        v += walk(board, cell, +1, 0, scan);
        v += walk(board, cell, -1, 0, scan);
    }
    scan.h = h < 3 ? 0 : h;
    scan.v = v < 3 ? 0 : v;
    return scan;
}
