/*
 * Both functions act through the current GamePhases and leave things alone when there is none; one
 * switches its popup hold on, the other off.
 */
#include "app/pause_behind_dialog.h"

#include <optional>

#include "app/escape_key.h"
#include "play/game_phases.h"
#include "state/game_ids.h"
#include "state/globals.h"

namespace app {

void pauseBehindHostDialog(const std::function<void(engine::Vec2)>& tap) {
    if (!gameInProgress()) return;
    // An already paused game gets no tap, yet its box is still hidden below.
    if (m_nGamePlayFlag != phase::kPaused) {
        if (const std::optional<engine::Vec2> pause = escapeTapPoint()) tap(*pause);
    }
    if (GamePhases* game = GamePhases::current()) game->holdPausePopupBehind(true);
}

void showPauseBoxAgain() {
    if (GamePhases* game = GamePhases::current()) game->holdPausePopupBehind(false);
}

}  // namespace app
