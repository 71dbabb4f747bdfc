// What a board step hands on to the pictures: sound, flights to the
// customers, the pieces the customers get, and the board's sprites.

#include "customers/rules/guest_rules.h"
#include "engine/actions.h"
#include "play/board/zumpelPuzzleRankLayer.h"
#include "sound/sound.h"
#include "state/tables.h"

namespace {

// Keeps a flying copy above the board's own sprites and the blast veil, which are added without a
// z-order.
constexpr int kFlightZOrder = 10000;
constexpr float kFlightSeconds = 0.3f;

}  // namespace

void zumpelPuzzleRankLayer::boardChanged(const BoardReport& report) {
    for (int effect : report.sounds) soundEffPlay(effect);
    if (m_guests) {
        // Each counted piece gets its own flight, and a negative slot means no customer takes that
        // code. The delivery below is one call per code with its total, so clearedByKind[4] = 3
        // gives processGuestOk(4, 3).
        for (const ClearedPiece& piece : report.counted) {
            const int slot = m_guests->guestTypeNum(piece.code);
            if (slot >= 0) drawBlockFlay(slot, piece.cell, piece.code);
        }
    }
    if (m_guests) {
        for (int code = 0; code < kKindCounters; ++code) {
            if (report.clearedByKind[code] > 0) m_guests->processGuestOk(code, report.clearedByKind[code]);
        }
    }
    syncBoardSprites();
}

void zumpelPuzzleRankLayer::drawBlockFlay(int slot, int cell, int code) {
    if (!m_guests) return;
    const int x = m_guests->guestXPosition(slot);
    const int y = m_guests->guestYPosition(slot);
    // A negative coordinate means there is no place to fly to, so no sprite is made.
    if (x < 0 || y < 0) return;
    // A separate sprite that removes itself on arrival, so the cell's own sprite can be hidden or
    // refilled during the flight.
    engine::Sprite* piece = addChild(engine::Sprite::create(m_szNewPuzzleName[code]), kFlightZOrder);
    piece->setPosition(static_cast<float>(cellCentreX(cell)), static_cast<float>(cellCentreY(cell)));
    piece->runAction(
        engine::sequence(engine::moveTo(kFlightSeconds, {static_cast<float>(x), static_cast<float>(y)}),
                         engine::removeSelf()));
}
