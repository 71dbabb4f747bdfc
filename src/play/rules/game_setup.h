#pragma once
// The shared part of a game's setup: the globals every new game starts from.
// (The board's own state and the deal are reset by the board.)

void resetGameGlobals();
