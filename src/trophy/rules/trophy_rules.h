#pragma once
// Trophy counters, checks and earning. Free functions on the global state.
//
// Who calls what (trophy ids in state/game_ids.h):
//   the board's report (play/rules/score_rules), per cleared piece:
//       processTrophyPlayConditionPlus(kPieces500, kPieces5000, kPieces10000),
//       processTrophyPlayCheck(), zumpelSaveTrophyWrite(); per new match group:
//       processTrophyPlayConditionPlus(kGroupsInAGame), processTrophyPlayCheck()
//   customers, twice per served customer: processTrophyPlayConditionPlus(kServed100,
//       kServed1000, kServed5000), processTrophyPlayCheck(), zumpelSaveTrophyWrite()
//   customers, when a customer pays coins: trophyAddCustomerCoins(coins)
//   result screen: kMissionsCleared's counter, processTrophyResultCheck(), then the
//       progress and trophy files
//   the game's score (play/rules/score_rules): marks kScore10000 and kScore50000 itself
//   status bar (kHeartPack), coin shop (kShopUpgrades, kHeartPack, kCoinPurchase):
//       earnTrophy(i) directly, the menu screens then raiseTrophyPopup(i)

#include "state/game_ids.h"

// These count the coins that customers paid over all games.
inline constexpr int kCustomerCoinTrophies[2] = {trophy::kCustomerCoins500, trophy::kCustomerCoins5000};

// Counter i + 1 unless trophy i is earned.
void processTrophyPlayConditionPlus(int i);

// Earns, in the order 0..5, 8, 9, 6, 7, 14, every trophy not yet earned whose
// counter has reached its target; the trophy file is written after each.
void processTrophyPlayCheck();

// Earns kMissionsCleared and the level trophies kFirstLevel..kLastLevel that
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
