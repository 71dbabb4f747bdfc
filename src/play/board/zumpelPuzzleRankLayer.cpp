// The board layer's pictures: one piece sprite per play and feed cell whose
// image follows the cell's code, three effect frames per cell, the blast
// veil and images, and the drop-in of a new board.

#include "play/board/zumpelPuzzleRankLayer.h"

#include "engine/actions.h"
#include "engine/log.h"
#include "play/rules/game_setup.h"
#include "play/rules/number_badges.h"
#include "state/tables.h"
#include "ui/add_nodes.h"

namespace {

// Effect n of a cell's view, 1 to 3, is entry n - 1 here.
constexpr const char* kEffectFrames[3] = {"effect/effect_01.png", "effect/effect_02.png",
                                          "effect/effect_03.png"};
constexpr const char* kColumnBlastImage = "game/bomb/new_game_012.png";
constexpr const char* kRowBlastImage = "game/bomb/new_game_011.png";
constexpr engine::Color4B kBlastVeil{0, 0, 0, 192};
constexpr float kDropHeight = 800;
constexpr float kDropSeconds = 0.3f;
constexpr const char* kLevelBadge = "game/newgame/new_game_024.png";
constexpr const char* kLevelPlus = "game/newgame/pimo_level_num_plus.png";
constexpr const char* kLevelDigits = "game/newgame/pimo_level_num.png";
constexpr float kLevelDigitHeight = 11;
constexpr engine::Vec2 kFeedOffset{0, kFeedOffsetY};

// The digits stand side by side in one picture, so digit 3 begins at x = 3 * kLevelDigitWidth.
engine::Rect levelDigitFrame(int digit) {
    return {static_cast<float>(kLevelDigitWidth * digit), 0, kLevelDigitWidth, kLevelDigitHeight};
}

engine::Vec2 cellCentre(int cell) {
    return {static_cast<float>(cellCentreX(cell)), static_cast<float>(cellCentreY(cell))};
}

}  // namespace

zumpelPuzzleRankLayer::zumpelPuzzleRankLayer() = default;

zumpelPuzzleRankLayer::~zumpelPuzzleRankLayer() { engine::log("*** zumpelPuzzleRankLayer destory"); }

void zumpelPuzzleRankLayer::init() {
    setTouchEnabled(true);
    createBoardSprites();
}

// Created once, hidden, in drawing order: feed pieces and their numbers,
// play pieces, effect frames, the play numbers, then the blast veil and its
// images above the board.
void zumpelPuzzleRankLayer::createBoardSprites() {
    // The picture given to the piece sprites here is only a placeholder. The shown records start
    // at image -1, so the first real code a cell gets counts as a change and sets its texture
    // before the sprite appears.
    const auto addHidden = [this](const char* image, engine::Vec2 at) {
        return ui::addHiddenSprite(*this, image, at.x, at.y);
    };
    for (int f = 0; f < kBoardCells; ++f)
        m_feedSprites[f] = addHidden(m_szNewPuzzleName[0], cellCentre(f) + kFeedOffset);
    for (LevelSprites& sprites : m_feedLevelSprites) sprites = createLevelSprites();
    for (int c = 0; c < kBoardCells; ++c) m_pieceSprites[c] = addHidden(m_szNewPuzzleName[0], cellCentre(c));
    for (int c = 0; c < kBoardCells; ++c) {
        for (int frame = 0; frame < 3; ++frame)
            m_effectSprites[c][frame] = addHidden(kEffectFrames[frame], cellCentre(c) + engine::Vec2{3, -7});
    }
    for (LevelSprites& sprites : m_levelSprites) sprites = createLevelSprites();
    // Hidden before it is moved into addChild, because the local pointer is empty afterwards;
    // m_blastVeil is a plain pointer to the node the layer now holds.
    auto veil = engine::LayerColor::create(kBlastVeil);
    veil->setVisible(false);
    m_blastVeil = addChild(std::move(veil));
    m_columnBlastImage = ui::addHiddenSprite(*this, kColumnBlastImage, 240, 400);
    m_rowBlastImage = ui::addHiddenSprite(*this, kRowBlastImage, 240, 400);
}

zumpelPuzzleRankLayer::LevelSprites zumpelPuzzleRankLayer::createLevelSprites() {
    LevelSprites sprites;
    sprites.badge = addChild(engine::Sprite::create(kLevelBadge));
    sprites.plus = addChild(engine::Sprite::create(kLevelPlus));
    for (engine::Sprite*& digit : sprites.digits)
        digit = addChild(engine::Sprite::create(kLevelDigits, levelDigitFrame(0)));
    // Level 0 hides all four sprites, matching the level 0 that ShownCell starts with. Without
    // this the first sync would see no change and leave them on screen.
    drawLevelNumber(sprites, 0, {});
    return sprites;
}

// levelBadge decides the layout and this only applies it to sprites that already exist, so the
// same four serve every level the cell shows.
void zumpelPuzzleRankLayer::drawLevelNumber(const LevelSprites& sprites, int level, engine::Vec2 centre) {
    const LevelBadge badge = levelBadge(level, centre.x, centre.y);
    sprites.badge->setVisible(badge.shown);
    sprites.plus->setVisible(badge.shown);
    for (std::size_t i = 0; i < 2; ++i) {
        engine::Sprite* digit = sprites.digits[i];
        // A level with fewer than two digits leaves sprites over. With one digit, i = 1 is hidden
        // here, so it cannot keep a digit from an earlier, longer number.
        if (i >= badge.digits.size()) {
            digit->setVisible(false);
            continue;
        }
        digit->setTextureRect(levelDigitFrame(badge.digits[i].digit));
        digit->setPosition(badge.digits[i].x, badge.digits[i].y);
        digit->setVisible(true);
    }
    if (!badge.shown) return;
    sprites.badge->setPosition(badge.badgeX, badge.badgeY);
    sprites.plus->setPosition(badge.plusX, badge.plusY);
}

// Compares the board's view with what was last drawn and touches only the differences, then
// records the new value. The shown records must match the sprites, so a picture shown or hidden
// elsewhere would stay wrong until its cell's view changes. Positions are not handled here: moves
// and drops set them.
void zumpelPuzzleRankLayer::syncBoardSprites() {
    for (int c = 0; c < kBoardCells; ++c) {
        const CellView& view = m_board.playView(c);
        ShownCell& shown = m_shownPlay[c];
        if (view.image != shown.image) {
            // With -1 the texture is left alone and the sprite only hidden, as -1 is no index into
            // the picture names.
            if (view.image >= 0) m_pieceSprites[c]->setTexture(m_szNewPuzzleName[view.image]);
            m_pieceSprites[c]->setVisible(view.image >= 0);
            shown.image = view.image;
        }
        if (view.effect != shown.effect) {
            for (int frame = 0; frame < 3; ++frame)
                m_effectSprites[c][frame]->setVisible(view.effect == frame + 1);
            shown.effect = view.effect;
        }
        // The level value is read from the record at each sync, so a number already up is redrawn
        // when its value changes, for example when double time doubles it. A hidden number counts
        // as 0.
        const int level = view.level ? m_board.records()[c].m_nLvNum : 0;
        if (level != shown.level) {
            drawLevelNumber(m_levelSprites[c], level, cellCentre(c));
            shown.level = level;
        }
    }
    for (int f = 0; f < kBoardCells; ++f) {
        ShownCell& shown = m_shownFeed[f];
        const bool feedShown = m_board.feedShown(f);
        // The feed has only a shown flag in the view, so its picture comes straight from the
        // record's kind, and a hidden cell becomes -1 like an empty play cell.
        const int image = feedShown ? m_board.feed()[f].m_nKind : -1;
        if (image != shown.image) {
            if (image >= 0) m_feedSprites[f]->setTexture(m_szNewPuzzleName[image]);
            m_feedSprites[f]->setVisible(image >= 0);
            shown.image = image;
        }
        const int level = feedShown ? m_board.feed()[f].m_nLvNum : 0;
        if (level != shown.level) {
            drawLevelNumber(m_feedLevelSprites[f], level, cellCentre(f) + kFeedOffset);
            shown.level = level;
        }
    }
    const int blast = m_board.blastImage();
    if (blast != m_shownBlast) {
        // The veil goes up for either bomb, while each blast picture answers to its own bomb code.
        m_blastVeil->setVisible(blast != 0);
        m_columnBlastImage->setVisible(blast == kColumnBomb);
        m_rowBlastImage->setVisible(blast == kRowBomb);
        m_shownBlast = blast;
    }
}

// Changes the rules' state and the globals only. The sprites keep their old pictures until
// setPuzzleVisible or drawPuzzleSet syncs them.
void zumpelPuzzleRankLayer::setPuzzleDefault() {
    m_board.resetPuzzleState();
    resetGameGlobals();
    m_board.dealPuzzleBoards();
}

// Leaves positions alone, so the pieces appear wherever their sprites stand.
void zumpelPuzzleRankLayer::setPuzzleVisible() {
    m_board.showDealtBoard();
    syncBoardSprites();
}

void zumpelPuzzleRankLayer::drawPuzzleSet() {
    for (int c = 0; c < kBoardCells; ++c) {
        // An unfinished move would go on setting the position and pull the piece back down from
        // its raised place.
        m_pieceSprites[c]->stopAllActions();
        m_pieceSprites[c]->setPosition(cellCentre(c) + engine::Vec2{0, kDropHeight});
    }
    // The sprites are shown only after they have been raised, so the new pieces are never made
    // visible on their cells first.
    m_board.showDealtBoard();
    syncBoardSprites();
}

// With one sprite per cell, the code only names which picture drops.
void zumpelPuzzleRankLayer::drawPuzzleReady(int /*code*/, int cell) {
    // The target is the cell itself, not a distance, so the piece ends on its cell wherever it
    // starts. The full drop needs drawPuzzleSet to have raised it before.
    m_pieceSprites[cell]->runAction(engine::moveTo(kDropSeconds, cellCentre(cell)));
}

void zumpelPuzzleRankLayer::dropInBoard() {
    // All moves start in the same call and last equally long, so the board comes down as one.
    for (int c = 0; c < kBoardCells; ++c) drawPuzzleReady(m_board.records()[c].m_nKind, c);
}

// A move still running (a refused one coming back) would carry its sprite
// off the grid after this, so it is stopped.
void zumpelPuzzleRankLayer::placePiecesOnCells() {
    for (int c = 0; c < kBoardCells; ++c) {
        m_pieceSprites[c]->stopAllActions();
        m_pieceSprites[c]->setPosition(cellCentre(c));
    }
}
