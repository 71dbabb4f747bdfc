// What the board's rules set off elsewhere: customers, trophies and sound.

#include "customers/rules/guest_rules.h"
#include "engine/actions.h"
#include "play/board/zumpelPuzzleRankLayer.h"
#include "play/rules/score_rules.h"
#include "sound/sound.h"
#include "state/globals.h"
#include "state/save_files.h"
#include "state/tables.h"
#include "trophy/rules/trophy_rules.h"

namespace {

// Puts the flying copy in front of the board's own pictures.
constexpr int kFlightZOrder = 10000;
constexpr float kFlightSeconds = 0.3f;

}  // namespace

// Without guests the answer is -1.
int zumpelPuzzleRankLayer::guestTypeNum(int code) { return m_guests ? m_guests->guestTypeNum(code) : -1; }

void zumpelPuzzleRankLayer::processGuestOk(int code, int count) {
    if (m_guests) m_guests->processGuestOk(code, count);
}

void zumpelPuzzleRankLayer::addKindScore(int code, int count) {
    m_nNowScore += kindScore(m_PuzzleBoard, code, count);
}

// Reads the level from the cell's record, so the record must still hold the cleared piece when
// this is called.
void zumpelPuzzleRankLayer::addPieceScore(int cell) {
    m_nNowScore += pieceScore(m_PuzzleBoard[cell].m_nLvNum, m_nComboCount, m_bDoubleTime);
}

// The flying piece is a new sprite, so the cell's own sprite can be hidden or reused meanwhile. No
// pointer to it is kept: the sequence removes it from the layer on arrival.
void zumpelPuzzleRankLayer::drawBlockFlay(int slot, int cell, int code) {
    if (!m_guests) return;
    const int x = m_guests->guestXPosition(slot);
    const int y = m_guests->guestYPosition(slot);
    // A negative coordinate means there is nowhere to fly to, so no sprite is made.
    if (x < 0 || y < 0) return;
    engine::Sprite* piece = addChild(engine::Sprite::create(m_szNewPuzzleName[code]), kFlightZOrder);
    piece->setPosition(static_cast<float>(cellCentreX(cell)), static_cast<float>(cellCentreY(cell)));
    piece->runAction(
        engine::sequence(engine::moveTo(kFlightSeconds, {static_cast<float>(x), static_cast<float>(y)}),
                         engine::removeSelf()));
}

// The leading :: picks the global function; without it the method would call itself. The other
// forwarders below depend on it too.
void zumpelPuzzleRankLayer::processTrophyPlayConditionPlus(int trophy) {
    ::processTrophyPlayConditionPlus(trophy);
}

void zumpelPuzzleRankLayer::processTrophyPlayCheck() { ::processTrophyPlayCheck(); }

// A failed write keeps the values in memory; the writer logs it.
void zumpelPuzzleRankLayer::zumpelSaveTrophyWrite() { ::zumpelSaveTrophyWrite(); }

void zumpelPuzzleRankLayer::soundEffPlay(int effect) { ::soundEffPlay(effect); }
