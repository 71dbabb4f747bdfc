#pragma once
// The piece kinds' pictures, for other pictures that show a piece.

#include "paint/canvas.h"

namespace assetgen {

// Draws piece kind `kind` (0..6) centred at (cx, cy) in a square box of `size`.
void paintPieceAt(const Canvas& c, int kind, double cx, double cy, double size);

}  // namespace assetgen
