#pragma once
// The built-in player of the headless driver (`bot N`): in the play phase
// it makes one move, by touches as a player would, then lets the board
// settle; it stops after N moves or once the game has left play for good
// (time up, goal met, paused, another screen).

#include <nlohmann/json.hpp>

#include "app/bot.h"

class BotPlayer : public app::Bot {
public:
    explicit BotPlayer(int maxMoves);

    bool beforeFrame() override;
    // {"bot": {"moves": M, "bombs": B, "stuck": S}}: M counts every move,
    // B the bomb taps among them, S the play ticks with no move possible.
    nlohmann::json report() const override;

private:
    int m_maxMoves;
    int m_moves = 0;
    int m_bombs = 0;
    int m_stuck = 0;
    long long m_lastStuckTick = -1;
};

// Makes `bot N` use this player.
void installBotPlayer();
