#pragma once
// Trophy counters, checks and earning. Free functions on the global state.
//
// Who calls what:
//   board, per cleared piece: processTrophyPlayConditionPlus(0), (1), (4),
//       processTrophyPlayCheck(), zumpelSaveTrophyWrite()
//   board, per new match group: processTrophyPlayConditionPlus(14), processTrophyPlayCheck()
//   customers, twice per served customer: processTrophyPlayConditionPlus(2), (3), (5),
//       processTrophyPlayCheck(), zumpelSaveTrophyWrite()
//   customers, when a customer pays coins: trophyAddCustomerCoins(coins)
//   result screen: counter 10, processTrophyResultCheck(), then the progress and trophy files
//   game screen (6, 7), status bar (12), coin shop (11, 12, 13): earnTrophy(i) directly,
//       the menu screens then raiseTrophyPopup(i)

#include "state/game_ids.h"

// These count the coins that customers paid over all games.
inline constexpr int kCustomerCoinTrophies[2] = {trophy::kCustomerCoins500, trophy::kCustomerCoins5000};

// Counter i + 1 unless trophy i is earned.
void processTrophyPlayConditionPlus(int i);

// Earns, in the order 0..5, 8, 9, 6, 7, 14, every trophy not yet earned whose
// counter has reached its target; the trophy file is written after each.
void processTrophyPlayCheck();

// Earns trophy 10 (mission games cleared) and the level trophies 15..19 that
// are due. Writes no trophy file: the result screen does right after.
void processTrophyResultCheck();

// Adds coins paid by a customer to the counters of trophies 8 and 9, earns
// those that reached their targets and writes the trophy file.
void trophyAddCustomerCoins(int coins);

// Earning trophy i: new mark with the current wall-clock second, earned
// flag, trophy file written.
void earnTrophy(int i);

// Asks the screen now shown to raise its trophy popup for trophy i.
void raiseTrophyPopup(int i);
