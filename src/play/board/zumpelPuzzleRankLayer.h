#pragma once
// The board layer of the game screen. It holds the board's rules (a
// PuzzleBoard, whose members keep their names: m_PuzzleBoard,
// processLinkPuzzle, ...), draws the board's view, animates moves, drop-in
// and flights, turns touches into moves, and draws what each step reports.
// The game's phase machine runs the timed rule steps on rules() and calls
// boardChanged() after each.

#include <memory>

#include "engine/layer.h"
#include "engine/sprite.h"
#include "play/board/rules/puzzle_board.h"
#include "ui/create_layer.h"

class GuestRules;

class zumpelPuzzleRankLayer : public engine::Layer {
public:
    static std::unique_ptr<zumpelPuzzleRankLayer> create() {
        return createLayer(&zumpelPuzzleRankLayer::init);
    }
    zumpelPuzzleRankLayer();
    ~zumpelPuzzleRankLayer() override;

    // The customers that cleared pieces fly to; not owned, nullptr for none.
    void setGuests(GuestRules* guests) { m_guests = guests; }

    // Game setup: the board's per-game state, the shared per-game globals,
    // then both boards dealt.
    void setPuzzleDefault();
    // Every piece picture hidden, then each play cell's piece shown.
    void setPuzzleVisible();
    // Drop-in of a new board: every piece 800 points above its cell and
    // shown, then drawPuzzleReady brings each down in 0.3 s.
    void drawPuzzleSet();
    void drawPuzzleReady(int code, int cell);
    void dropInBoard();
    // A copy of a cleared piece flies from its cell to a customer's slot.
    void drawBlockFlay(int slot, int cell, int code);

    // End of the selected piece's move: the exchange is committed.
    void processNodeCheck(engine::Node* node, void* data);
    // End of the neighbour's move: every piece back on its cell.
    void processNodeCheck2(engine::Node* node, void* data);

    // A rule step has run: its sounds, its pieces' flights to the customers
    // that want them, then the pieces the customers get (after the flights,
    // so each flight finds its customer still waiting), then the pictures
    // brought in line with the board's view.
    void boardChanged(const BoardReport& report);

    void onTouchesBegan(const engine::Touches& touches) override;
    void onTouchesMoved(const engine::Touches& touches) override;
    void onTouchesEnded(const engine::Touches& touches) override;

    PuzzleBoard& rules() { return m_board; }
    const PuzzleBoard& rules() const { return m_board; }

private:
    // Tests arrange boards through it (board_fixture.h).
    friend struct BoardAccess;

    // What one cell shows now, to touch only the sprites that change.
    struct ShownCell {
        int image = -1;
        int effect = 0;
        int level = 0;  // level value drawn, 0 = number hidden
    };

    // A level number: badge, plus sign and two digits.
    struct LevelSprites {
        engine::Sprite* badge = nullptr;
        engine::Sprite* plus = nullptr;
        engine::Sprite* digits[2] = {};
    };

    void init();
    void createBoardSprites();
    LevelSprites createLevelSprites();
    // Drawn from `level` at the piece centre, or hidden for 0.
    static void drawLevelNumber(const LevelSprites& sprites, int level, engine::Vec2 centre);
    void placePiecesOnCells();
    void animateMove(const MoveProposal& move);
    engine::Vec2 touchPoint(const engine::Touches& touches) const;
    // Only the sprites of cells whose view changed are touched.
    void syncBoardSprites();

    PuzzleBoard m_board;
    engine::Sprite* m_pieceSprites[kBoardCells] = {};
    engine::Sprite* m_effectSprites[kBoardCells][3] = {};
    engine::Sprite* m_feedSprites[kBoardCells] = {};
    LevelSprites m_levelSprites[kBoardCells];
    LevelSprites m_feedLevelSprites[kBoardCells];
    engine::Node* m_blastVeil = nullptr;
    engine::Sprite* m_columnBlastImage = nullptr;
    engine::Sprite* m_rowBlastImage = nullptr;

    ShownCell m_shownPlay[kBoardCells];
    ShownCell m_shownFeed[kBoardCells];
    int m_shownBlast = 0;

    GuestRules* m_guests = nullptr;
};
