#pragma once
// The board as one JSON object, for dumps of the headless driver: every play
// and feed cell as [code, state, level] in cell order, and the counters a
// script or a bug report needs to see the board exactly.

#include <nlohmann/json.hpp>

#include "play/board/rules/puzzle_board.h"

nlohmann::json boardToJson(const PuzzleBoard& board);
