/*
 * Counts the seconds of undisturbed play and, past the limit, asks the desktop host to show one
 * possible exchange. Each frame rechecks the conditions of play, and a touch or a frame outside
 * play resets the count and hides the hint.
 */
#include "app/stuck_hint.h"

#include <optional>

#include "host/desktop/desktop_host.h"
#include "play/board/rules/move_search.h"
#include "play/board/zumpelPuzzleRankLayer.h"
#include "play/game_phases.h"
#include "state/game_ids.h"
#include "state/globals.h"

namespace app {

namespace {

engine::Vec2 cellOnScreen(const zumpelPuzzleRankLayer& board, int cell) {
    return board.convertToWorldSpace(
        {static_cast<float>(cellCentreX(cell)), static_cast<float>(cellCentreY(cell))});
}

}  // namespace

void StuckHint::setEnabled(bool on) {
    m_enabled = on;
    if (!on) touched();
}

void StuckHint::touched() {
    m_idleSeconds = 0;
    host::DesktopHost::hideHint();
}

void StuckHint::frame(float dt) {
    const GamePhases* game = GamePhases::current();
    // The tutorial game points at its own moves.
    const bool playing = m_enabled && game != nullptr && m_nGameFlag == kScreenGame &&
                         m_nGamePlayFlag == phase::kPlay && !game->board().rules().exchangePending() &&
                         !host::DesktopHost::isAsking();
    // Runs on every frame outside play, so the count starts from zero when play resumes.
    if (!playing) {
        touched();
        return;
    }
    m_idleSeconds += dt;
    // The count is not reset here, so if no exchange is found, the search runs again on the next
    // frame.
    if (m_idleSeconds < kIdleSeconds || host::DesktopHost::isShowingHint()) return;
    const zumpelPuzzleRankLayer& board = game->board();
    if (const std::optional<Exchange> exchange = findExchange(board.rules().records()))
        host::DesktopHost::showHint(cellOnScreen(board, exchange->cell),
                                    cellOnScreen(board, exchange->neighbour));
}

}  // namespace app
