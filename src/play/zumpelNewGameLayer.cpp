/*
 * Builds the game screen in one pass: the fixed decoration first, then the board with everything
 * that hangs on it, and last the tutorial if its flag is set. The order of the calls is the
 * drawing order. The phase machine is started at the end of the board's construction, because it
 * works on parts that must exist by then.
 */
#include "play/zumpelNewGameLayer.h"

#include <algorithm>

#include "customers/zumpelGuestRankLayer.h"
#include "play/board/zumpelPuzzleRankLayer.h"
#include "play/game_phases.h"
#include "play/zumpelNewGameBgLayer.h"
#include "result/zumpelResultLayer.h"
#include "state/game_ids.h"
#include "state/globals.h"
#include "tutorial/zumpelTutoGame.h"
#include "ui/add_nodes.h"

namespace {

constexpr float kCx = 240;
constexpr float kCy = 400;
constexpr const char* kShopImages[3] = {"game/shop_01.png", "game/shop_02.png", "game/shop_03.png"};

}  // namespace

zumpelNewGameLayer::zumpelNewGameLayer() : ScreenLayer("zumpelNewGameLayer") {}

void zumpelNewGameLayer::init() {
    createDecoration();
    createBoard();
    if (m_bTutoGameOpen) {
        addChild(zumpelTutoGame::create())->setTouchEnabled(true);
    }
}

void zumpelNewGameLayer::createDecoration() {
    ui::addSprite(*this, "game/new_game_016.png", kCx, kCy + 221);
    // The picture stands at y 614 in the ranking mode and at 678 in a mission game.
    const float shopY = m_nSelectMission == kRankingMode ? kCy + 214 : kCy + 278;
    // The clamp keeps a shop number outside 0 to 2 from reading past the three pictures.
    ui::addSprite(*this, kShopImages[std::clamp(m_nGameShop, 0, 2)], kCx - 128, shopY);
    ui::addSprite(*this, "game/game_bg.png", kCx, kCy - 163);
    ui::addSprite(*this, "game/newgame/new_game_029.png", kCx, kCy - 384);
}

// The board layer's children after its own pieces, in drawing order: HUD,
// customers, the phase machine's banners and popups, the result on top.
void zumpelNewGameLayer::createBoard() {
    m_board = addChild(zumpelPuzzleRankLayer::create());
    m_board->setTouchEnabled(true);

    GamePhases::Parts parts;
    parts.board = m_board;
    parts.hud = m_board->addChild(zumpelNewGameBgLayer::create());
    parts.guests = m_board->addChild(zumpelGuestRankLayer::create());
    m_board->setGuests(&parts.guests->rules());
    // Held back until the phases are added, so that it is drawn on top. The plain pointer in parts
    // stays valid after the move, since only the ownership changes hands.
    std::unique_ptr<zumpelResultLayer> result = zumpelResultLayer::create();
    parts.result = result.get();
    m_phases = m_board->addChild(GamePhases::create(parts));
    m_board->addChild(std::move(result));

    m_phases->machine().beginGameScreen(m_bTutoGameOpen);
    m_phases->setUpNewGame();
}
