#pragma once
// The goal of each of the twenty sub-missions, tested on every play tick of
// a mission game. Every comparison is strict.

#include "play/board/rules/board_totals.h"

// What the board has counted in this game, as the goals read it.
using MissionCounters = BoardTotals;

// Whether the goal of (chapter, sub-mission) holds. Chapter 0, sub-mission 3
// (a coin customer served) is marked by the customers, never here.
bool missionGoalMet(int chapter, int subMission, const MissionCounters& counters);

// How far the game has come towards the goal of (chapter, sub-mission), in
// the goal's own count: pieces, points, bombs, customers served, the combo popup
// number held, and for the per-kind goal the fewest cleared of a counted
// kind. A goal of one event (a column blast, a coin customer) counts 0 or 1.
int missionGoalProgress(int chapter, int subMission, const MissionCounters& counters);

// The number the game's count is shown against ("2,139 / 3,000"): the number
// the goal's text names: for "over N" goals N (met one past it), otherwise
// the count that meets it; 1 for a goal of one event. 0 for no mission.
int missionGoalTarget(int chapter, int subMission);

// For the mode now played: when its goal holds, the sub-mission is marked
// succeeded and m_bMissionClear set. Does nothing in the ranking mode.
void processCheckMission(const MissionCounters& counters);

// Marks the sub-mission now played as succeeded and the game as cleared.
void markMissionCleared();
