#pragma once
// The game screen (screen ids 7 and 24): the static decoration and the
// board layer, which holds the HUD, the customers, the phase machine's
// pictures and the hidden result layer; above them the game tutorial while
// m_bTutoGameOpen is set. Every visit builds a fresh game.

#include <memory>

#include "ui/create_layer.h"
#include "ui/screen_layer.h"

class zumpelPuzzleRankLayer;
class GamePhases;

class zumpelNewGameLayer : public ScreenLayer {
public:
    static std::unique_ptr<zumpelNewGameLayer> create() { return createLayer(&zumpelNewGameLayer::init); }
    zumpelNewGameLayer();

    zumpelPuzzleRankLayer* board() const { return m_board; }
    GamePhases* phases() const { return m_phases; }

private:
    void init();
    void createDecoration();
    void createBoard();

    zumpelPuzzleRankLayer* m_board = nullptr;
    GamePhases* m_phases = nullptr;
};
