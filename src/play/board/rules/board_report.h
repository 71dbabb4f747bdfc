#pragma once
// What one step of the board did, for the game to add up and draw: the board
// rules change only the board; the score, the trophies, the customers and the
// sound take their share from this report.

#include <vector>

#include "play/board/rules/board_geometry.h"

struct ClearedPiece {
    int cell = 0;
    int code = 0;
    int level = 0;
};

struct BoardReport {
    // First step of a clear or a blast: the pieces counted per code (kind
    // score, customers) and, in cell order, those that may fly to a customer.
    int clearedByKind[kKindCounters] = {};
    std::vector<ClearedPiece> counted;
    // Last step: the pieces gone, in cell order, with the move's group count
    // at that moment (piece score, trophies 0, 1 and 4).
    std::vector<ClearedPiece> removed;
    int comboCount = 0;
    // Groups registered by an evaluation (trophy 14).
    int groups = 0;
    // Bombs placed where the cascade ended.
    int columnBombs = 0;
    int rowBombs = 0;
    // Sound effects, in order.
    std::vector<int> sounds;
};
