// Touches on the board: selection, the move animations and their commit.

#include "engine/actions.h"
#include "engine/log.h"
#include "play/board/zumpelPuzzleRankLayer.h"
#include "play/rules/score_rules.h"
#include "sound/rules/sound_ids.h"
#include "sound/sound.h"

namespace {

// Length of one leg: an accepted exchange takes 0.1 s, while a bumped or refused piece takes 0.2 s
// to go and return.
constexpr float kMoveSeconds = 0.1f;

}  // namespace

engine::Vec2 zumpelPuzzleRankLayer::touchPoint(const engine::Touches& touches) const {
    // Only the first touch counts. front() needs a list that is not empty, which the callers check
    // beforehand.
    return convertToNodeSpace(touches.front().location);
}

void zumpelPuzzleRankLayer::onTouchesBegan(const engine::Touches& touches) {
    if (touches.empty()) return;
    const engine::Vec2 point = touchPoint(touches);
    engine::log("zumpelPuzzleRankLayer touches began (%.1f, %.1f)", point.x, point.y);
    m_board.touchBegan(puzzleCellAt(point.x, point.y), point.x, point.y);
    // A press can change the pieces as well as the selection, as when a bomb is touched, so the
    // sprites are brought up to date at once.
    syncBoardSprites();
}

void zumpelPuzzleRankLayer::onTouchesMoved(const engine::Touches& touches) {
    if (touches.empty()) return;
    const engine::Vec2 point = touchPoint(touches);
    const MoveProposal move = m_board.touchMoved(point.x, point.y);
    // Bumped, refused and accepted moves all sound alike; a drag that proposes nothing is silent.
    if (move.result != MoveProposal::Result::kNone) soundEffPlay(kEffectTouch);
    animateMove(move);
}

void zumpelPuzzleRankLayer::onTouchesEnded(const engine::Touches& touches) {
    if (!touches.empty()) {
        const engine::Vec2 point = touchPoint(touches);
        engine::log("zumpelPuzzleRankLayer touches ended (%.1f, %.1f)", point.x, point.y);
    }
    // The board hears of the release even when the list is empty; the point above serves only the
    // log.
    m_board.touchEnded();
}

// Moves sprites only. The records stay as they are until an accepted move has finished and
// processNodeCheck() commits it.
void zumpelPuzzleRankLayer::animateMove(const MoveProposal& move) {
    using Result = MoveProposal::Result;
    if (move.result == Result::kNone) return;
    const engine::Vec2 v{static_cast<float>(move.dx), static_cast<float>(move.dy)};
    engine::Sprite* selected = m_pieceSprites[move.cell];
    switch (move.result) {
        case Result::kBump:
            // A bump involves no second piece, so move.neighbour is not read here.
            selected->runAction(
                engine::sequence(engine::moveBy(kMoveSeconds, v), engine::moveBy(kMoveSeconds, v * -1)));
            break;
        case Result::kRefused: {
            engine::Sprite* neighbour = m_pieceSprites[move.neighbour];
            selected->runAction(
                engine::sequence(engine::moveBy(kMoveSeconds, v), engine::moveBy(kMoveSeconds, v * -1)));
            neighbour->runAction(
                engine::sequence(engine::moveBy(kMoveSeconds, v * -1), engine::moveBy(kMoveSeconds, v)));
            break;
        }
        case Result::kAccepted: {
            engine::Sprite* neighbour = m_pieceSprites[move.neighbour];
            // Only the selected piece's callback commits the exchange. The neighbour's just puts
            // sprites back, so the move is committed and counted once.
            selected->runAction(engine::sequence(
                engine::moveBy(kMoveSeconds, v),
                engine::callFuncND([this](engine::Node* node, void* data) { processNodeCheck(node, data); },
                                   nullptr)));
            neighbour->runAction(engine::sequence(
                engine::moveBy(kMoveSeconds, v * -1),
                engine::callFuncND([this](engine::Node* node, void* data) { processNodeCheck2(node, data); },
                                   nullptr)));
            break;
        }
        case Result::kNone:
            break;
    }
}

// The exchange comes from a touch, not a timer: its report is added up here.
void zumpelPuzzleRankLayer::processNodeCheck(engine::Node* /*node*/, void* /*data*/) {
    const BoardReport report = m_board.commitExchange();
    addBoardReport(report, m_board.records());
    // The sprites have traded places on screen, but each belongs to a fixed cell. They go back to
    // their own cells and boardChanged() then draws the exchanged records on them.
    placePiecesOnCells();
    boardChanged(report);
}

void zumpelPuzzleRankLayer::processNodeCheck2(engine::Node* /*node*/, void* /*data*/) {
    placePiecesOnCells();
}
