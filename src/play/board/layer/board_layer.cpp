// The board layer's pictures: one piece sprite per play and feed cell whose
// image follows the cell's code, three effect frames per cell, the blast
// veil and images, and the drop-in of a new board.

#include "engine/actions.h"
#include "engine/log.h"
#include "play/zumpelPuzzleRankLayer.h"
#include "state/tables.h"

namespace {

constexpr const char* kEffectFrames[3] = {"effect/effect_01.png", "effect/effect_02.png",
                                          "effect/effect_03.png"};
constexpr const char* kColumnBlastImage = "game/bomb/new_game_012.png";
constexpr const char* kRowBlastImage = "game/bomb/new_game_011.png";
constexpr engine::Color4B kBlastVeil{0, 0, 0, 192};
constexpr float kDropHeight = 800;
constexpr float kDropSeconds = 0.3f;

engine::Vec2 cellCentre(int cell) {
    return {static_cast<float>(cellCentreX(cell)), static_cast<float>(cellCentreY(cell))};
}

}  // namespace

std::unique_ptr<zumpelPuzzleRankLayer> zumpelPuzzleRankLayer::create() {
    auto layer = std::make_unique<zumpelPuzzleRankLayer>();
    layer->init();
    return layer;
}

zumpelPuzzleRankLayer::zumpelPuzzleRankLayer() {
    for (int& image : m_shownFeed) image = -1;
}

zumpelPuzzleRankLayer::~zumpelPuzzleRankLayer() { engine::log("*** zumpelPuzzleRankLayer destory"); }

void zumpelPuzzleRankLayer::init() {
    setEvents(this);
    setTouchEnabled(true);
    createBoardSprites();
}

// Created once, hidden, in drawing order: feed pieces, play pieces, effect
// frames, then the blast veil and its images above the board.
void zumpelPuzzleRankLayer::createBoardSprites() {
    for (int f = 0; f < kBoardCells; ++f) {
        m_feedSprites[f] = addChild(engine::Sprite::create(m_szNewPuzzleName[0]));
        m_feedSprites[f]->setPosition(cellCentre(f) + engine::Vec2{0, kFeedOffsetY});
        m_feedSprites[f]->setVisible(false);
    }
    for (int c = 0; c < kBoardCells; ++c) {
        m_pieceSprites[c] = addChild(engine::Sprite::create(m_szNewPuzzleName[0]));
        m_pieceSprites[c]->setPosition(cellCentre(c));
        m_pieceSprites[c]->setVisible(false);
    }
    for (int c = 0; c < kBoardCells; ++c) {
        for (int frame = 0; frame < 3; ++frame) {
            engine::Sprite* effect = addChild(engine::Sprite::create(kEffectFrames[frame]));
            effect->setPosition(cellCentre(c) + engine::Vec2{3, -7});
            effect->setVisible(false);
            m_effectSprites[c][frame] = effect;
        }
    }
    auto veil = engine::LayerColor::create(kBlastVeil);
    veil->setVisible(false);
    m_blastVeil = addChild(std::move(veil));
    m_columnBlastImage = addChild(engine::Sprite::create(kColumnBlastImage));
    m_rowBlastImage = addChild(engine::Sprite::create(kRowBlastImage));
    for (engine::Sprite* image : {m_columnBlastImage, m_rowBlastImage}) {
        image->setPosition(240, 400);
        image->setVisible(false);
    }
}

void zumpelPuzzleRankLayer::syncBoardSprites() {
    for (int c = 0; c < kBoardCells; ++c) {
        const CellView& view = m_playView[c];
        ShownCell& shown = m_shownPlay[c];
        if (view.image != shown.image) {
            if (view.image >= 0) m_pieceSprites[c]->setTexture(m_szNewPuzzleName[view.image]);
            m_pieceSprites[c]->setVisible(view.image >= 0);
            shown.image = view.image;
        }
        if (view.effect != shown.effect) {
            for (int frame = 0; frame < 3; ++frame)
                m_effectSprites[c][frame]->setVisible(view.effect == frame + 1);
            shown.effect = view.effect;
        }
    }
    for (int f = 0; f < kBoardCells; ++f) {
        const int image = m_feedShown[f] ? m_RefilBoard[f].m_nKind : -1;
        if (image == m_shownFeed[f]) continue;
        if (image >= 0) m_feedSprites[f]->setTexture(m_szNewPuzzleName[image]);
        m_feedSprites[f]->setVisible(image >= 0);
        m_shownFeed[f] = image;
    }
    if (m_blastImage != m_shownBlast) {
        m_blastVeil->setVisible(m_blastImage != 0);
        m_columnBlastImage->setVisible(m_blastImage == kColumnBomb);
        m_rowBlastImage->setVisible(m_blastImage == kRowBomb);
        m_shownBlast = m_blastImage;
    }
}

void zumpelPuzzleRankLayer::setPuzzleVisible() {
    showDealtBoard();
    syncBoardSprites();
}

void zumpelPuzzleRankLayer::drawPuzzleSet() {
    for (int c = 0; c < kBoardCells; ++c) {
        m_pieceSprites[c]->stopAllActions();
        m_pieceSprites[c]->setPosition(cellCentre(c) + engine::Vec2{0, kDropHeight});
    }
    showDealtBoard();
    syncBoardSprites();
}

// With one sprite per cell, the code only names which picture drops.
void zumpelPuzzleRankLayer::drawPuzzleReady(int /*code*/, int cell) {
    m_pieceSprites[cell]->runAction(engine::moveTo(kDropSeconds, cellCentre(cell)));
}

void zumpelPuzzleRankLayer::dropInBoard() {
    for (int c = 0; c < kBoardCells; ++c) drawPuzzleReady(m_PuzzleBoard[c].m_nKind, c);
}

// A move still running (a refused one coming back) would carry its sprite
// off the grid after this, so it is stopped.
void zumpelPuzzleRankLayer::placePiecesOnCells() {
    for (int c = 0; c < kBoardCells; ++c) {
        m_pieceSprites[c]->stopAllActions();
        m_pieceSprites[c]->setPosition(cellCentre(c));
    }
}
