#pragma once
// The two in-game items of the HUD.

enum class ItemUse {
    kIgnored,   // the game is over
    kNoneLeft,  // the host is asked to offer more (doNoItem2 / doNoItem)
    kUsed,
};

// Item 1, more time: 60 seconds when more than 49 are left (which cuts a
// 70- or 80-second game to 60), else 10 more.
ItemUse useMoreTimeItem();

// Item 2, double time: renews double time that runs, else asks the board
// to start it on its next tick.
ItemUse useDoubleTimeItem();
