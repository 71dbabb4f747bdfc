#pragma once
// The built-in player of the headless driver (`bot N`): in the play phase
// it makes one move, by touches as a player would, then lets the board
// settle; it stops after N moves or once the game has left play for good
// (time up, goal met, paused, another screen).

#include <nlohmann/json.hpp>

#include "play/bot/bot_move.h"

class BotPlayer {
public:
    explicit BotPlayer(int maxMoves);

    // Called before every frame while it plays; may send touches to the
    // director. Returns false once it has stopped for good.
    bool beforeFrame();
    // {"bot": {"moves": M, "bombs": B, "stuck": S}}: M counts every move,
    // B the bomb taps among them, S the play ticks with no move possible.
    nlohmann::json report() const;

private:
    int m_maxMoves;
    int m_moves = 0;
    int m_bombs = 0;
    int m_stuck = 0;
    long long m_lastStuckTick = -1;
    BotMoveSearch m_search;
};
