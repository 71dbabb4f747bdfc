#pragma once
// Where a touch lands on the board and which way a drag goes.

enum class DragDirection { kNone, kUp, kDown, kRight, kLeft };

// A drag must pass this many points before it decides a direction.
constexpr float kDragThreshold = 8.0f;
// How far a piece travels in its move animation (more than the cell pitch).
constexpr int kMoveDistance = 80;

// The play cell whose hit area holds the point, or -1.
int puzzleCellAt(float x, float y);

// Up, down, right, left, tested in that order against the start point.
DragDirection dragDirection(float startX, float startY, float x, float y);

// The neighbour of a cell on that side, or -1 at the board's edge.
int dragNeighbour(int cell, DragDirection direction);

// Move vector of the selected piece for a direction, in points.
int moveVectorX(DragDirection direction);
int moveVectorY(DragDirection direction);
