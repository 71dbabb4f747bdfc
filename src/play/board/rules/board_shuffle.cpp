#include "play/board/rules/board_shuffle.h"

#include <array>
#include <utility>
#include <vector>

#include "play/board/rules/move_search.h"
#include "play/board/rules/puzzle_board.h"
#include "state/random_draw.h"

namespace {

// A few tries suffice for any board a game reaches; the step budget keeps a
// board without any arrangement from searching for long.
constexpr int kAttempts = 64;
constexpr int kStepsPerAttempt = 4000;

// Codes cell by cell in index order, never a third of a kind after two in
// its row or column, each code drawn in proportion to the pieces of it left;
// backtracks where a cell has no code left to take.
class CodeFill {
public:
    CodeFill(const puzzleRankTable (&play)[kBoardCells], const std::array<int, kPieceKindCount>& counts)
        : m_left(counts) {
        for (int c = 0; c < kBoardCells; ++c) m_codes[c] = play[c].m_nKind;
    }

    bool run() { return fill(0); }
    const std::array<int, kBoardCells>& codes() const { return m_codes; }

private:
    bool endsLine(int cell, int code) const {
        const int row = cellRow(cell);
        const int col = cellCol(cell);
        if (col >= 2 && m_codes[cell - 1] == code && m_codes[cell - 2] == code) return true;
        return row >= 2 && m_codes[cell - kBoardCols] == code && m_codes[cell - 2 * kBoardCols] == code;
    }

    bool fill(int cell) {
        while (cell < kBoardCells && !isPiece(m_codes[cell])) ++cell;
        if (cell == kBoardCells) return true;
        if (++m_steps > kStepsPerAttempt) return false;
        std::array<bool, kPieceKindCount> allowed{};
        int weight = 0;
        for (int k = 0; k < kPieceKindCount; ++k) {
            allowed[k] = m_left[k] > 0 && !endsLine(cell, k);
            if (allowed[k]) weight += m_left[k];
        }
        if (weight == 0) return false;
        // The drawn code first, then the others in code order.
        int first = 0;
        for (int draw = drawRandom(weight); !allowed[first] || draw >= m_left[first]; ++first) {
            if (allowed[first]) draw -= m_left[first];
        }
        for (int i = 0; i < kPieceKindCount; ++i) {
            const int code = (first + i) % kPieceKindCount;
            if (!allowed[code]) continue;
            m_codes[cell] = code;
            --m_left[code];
            if (fill(cell + 1)) return true;
            ++m_left[code];
            if (m_steps > kStepsPerAttempt) break;
        }
        m_codes[cell] = 0;
        return false;
    }

    std::array<int, kBoardCells> m_codes{};
    std::array<int, kPieceKindCount> m_left;
    int m_steps = 0;
};

}  // namespace

bool shufflePlayPieces(puzzleRankTable (&play)[kBoardCells]) {
    std::array<std::vector<puzzleRankTable>, kPieceKindCount> pieces;
    std::array<int, kPieceKindCount> counts{};
    for (const puzzleRankTable& record : play) {
        if (!isPiece(record.m_nKind)) continue;
        pieces[record.m_nKind].push_back(record);
        ++counts[record.m_nKind];
    }
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        CodeFill fill(play, counts);
        if (!fill.run()) continue;
        // Each kind's records go to its cells in a drawn order.
        for (std::vector<puzzleRankTable>& kind : pieces) {
            for (int i = static_cast<int>(kind.size()) - 1; i > 0; --i)
                std::swap(kind[i], kind[drawRandom(i + 1)]);
        }
        puzzleRankTable shuffled[kBoardCells];
        std::array<size_t, kPieceKindCount> next{};
        for (int c = 0; c < kBoardCells; ++c) {
            const int code = fill.codes()[c];
            shuffled[c] = isPiece(code) ? pieces[code][next[code]++] : play[c];
        }
        if (!findExchange(shuffled)) continue;
        for (int c = 0; c < kBoardCells; ++c) play[c] = shuffled[c];
        return true;
    }
    return false;
}

DeadBoardCheck shuffleIfDead(puzzleRankTable (&play)[kBoardCells]) {
    if (!boardIsDead(play)) return DeadBoardCheck::kHasMove;
    return shufflePlayPieces(play) ? DeadBoardCheck::kShuffled : DeadBoardCheck::kNoArrangement;
}

DeadBoardCheck PuzzleBoard::shuffleIfDead() {
    const DeadBoardCheck check = ::shuffleIfDead(m_state.m_PuzzleBoard);
    if (check == DeadBoardCheck::kShuffled) showDealtBoard();
    return check;
}
