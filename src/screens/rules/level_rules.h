#pragma once
// The player's level and name title.

// Highest level index; from here on the level does not grow.
inline constexpr int kTopLevel = 99;

// Points needed at this level for the next one; 0 once the level no longer grows.
int levelPointsNeeded(int level);

// One level step: when m_nLevelCnt has reached the need, m_nLevel + 1,
// m_nLevelCnt = 0 (the surplus is dropped) and m_bLevelUp = 1. Saves and
// draws nothing.
void processLevelCheck();

// How much of a bar `fullWidth` wide the points toward the next level fill:
// 0..fullWidth, and the whole bar at the top level.
int levelProgressWidth(int level, int points, int fullWidth);

// Title index 0..12 for the current m_nLevel.
int processNameTitleCheck();
