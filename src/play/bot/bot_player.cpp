/*
 * Plays the game by sending touches to the director, one move at a time. Before a frame it reads
 * the global phase, waits while banners, cascades or an exchange are running, and in play asks its
 * search for a move. The search is kept between calls so that it can reuse its earlier results.
 * Other phases, a missing game or a spent move limit make it return false.
 */
#include "play/bot/bot_player.h"

#include <cmath>

#include "customers/zumpelGuestRankLayer.h"
#include "engine/director.h"
#include "play/board/zumpelPuzzleRankLayer.h"
#include "play/game_phases.h"
#include "state/game_ids.h"
#include "state/globals.h"

namespace {

// Far enough past the drag threshold to decide the direction at once.
constexpr float kDragPoints = 20;
constexpr double kGameTick = 0.1;

engine::Touches touchAt(engine::Vec2 at, engine::Vec2 start) { return {engine::Touch{0, at, start, start}}; }

engine::Vec2 dragVector(DragDirection direction) {
    // Scales a full cell move down to the drag length: a step of one kMoveDistance to the right
    // becomes (20, 0).
    return {static_cast<float>(moveVectorX(direction)) / kMoveDistance * kDragPoints,
            static_cast<float>(moveVectorY(direction)) / kMoveDistance * kDragPoints};
}

bool beforePlay(int phase) {
    return phase == phase::kReadyBanner || phase == phase::kCountdown || phase == phase::kStartBanner ||
           phase == phase::kTutorialDropIn;
}

bool cascading(int phase) { return phase == phase::kClearing || phase == phase::kRefill; }

}  // namespace

BotPlayer::BotPlayer(int maxMoves) : m_maxMoves(maxMoves) {}

bool BotPlayer::beforeFrame() {
    GamePhases* game = GamePhases::current();
    if (game == nullptr) return false;
    const int phase = m_nGamePlayFlag;
    if (beforePlay(phase) || cascading(phase)) return true;
    if (phase != phase::kPlay) return false;
    zumpelPuzzleRankLayer& board = game->board();
    // The phase is still kPlay while an exchange is animated, so the phase alone would not hold
    // back the next move.
    if (board.rules().exchangePending()) return true;
    // Checked after the waits above, so the last move's cascade settles before the player stops.
    if (m_moves >= m_maxMoves) return false;

    const BotMove move = m_search.choose(board.rules().records(), game->guests().rules());
    if (move.kind == BotMove::Kind::kNone) {
        // This runs every frame, so being stuck is counted once per 0.1 s of game time: 12.31 s
        // and 12.38 s both fall in tick 123.
        const auto tick =
            static_cast<long long>(std::floor(engine::Director::shared().gameTime() / kGameTick));
        if (tick != m_lastStuckTick) {
            m_stuck += 1;
            m_lastStuckTick = tick;
        }
        return true;
    }
    engine::Director& director = engine::Director::shared();
    // The touch is sent in world coordinates, because the board layer converts it back to its own.
    const engine::Vec2 from = board.convertToWorldSpace(
        {static_cast<float>(cellCentreX(move.cell)), static_cast<float>(cellCentreY(move.cell))});
    director.touchesBegan(touchAt(from, from));
    engine::Vec2 to = from;
    if (move.kind == BotMove::Kind::kExchange) {
        to = from + dragVector(move.direction);
        director.touchesMoved(touchAt(to, from));
    } else {
        m_bombs += 1;
    }
    director.touchesEnded(touchAt(to, from));
    m_moves += 1;
    return true;
}

nlohmann::json BotPlayer::report() const {
    return {{"bot", {{"moves", m_moves}, {"bombs", m_bombs}, {"stuck", m_stuck}}}};
}
