/*
 * Drives the board layer through a scene on a fake backend and checks the sprites it leaves on
 * screen. The fixture loads a fixed board holding a known move and one waiting customer, sends
 * touches through the shared director and advances time in frames of 1/60 s. Tests then compare
 * the game records with the layer's child sprites, found by position or by picture path. Records
 * written directly reach the sprites only once the layer is told to redraw. The phase and score
 * are globals, and no phase machine runs here, so the tests make its clearing steps themselves.
 */
#include "play/board/zumpelPuzzleRankLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "customers/rules/guest_rules.h"
#include "engine/audio.h"
#include "engine/testing/fake_backend.h"
#include "play/board/rules/board_fixture.h"
#include "state/game_ids.h"
#include "state/globals.h"
#include "state/tables.h"

namespace {

using engine::Director;
using engine::Vec2;

// Moving cell 9 (a 4) up into cell 2 makes 4 4 4 in row 0.
constexpr const char* kOneMove = "4410101 2343232 0101010 2323232 0101010 2323232";

// SetUp leaves each test with the kOneMove board drawn, the play phase on and customer 0 waiting.
// The layer belongs to the scene, while the customers belong to the fixture.
class BoardLayerTest : public ::testing::Test, public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        initZumpel();
        // The audio engine is shared, so it is switched to the silent device before the layer
        // exists and a touch can play a sound.
        engine::AudioEngine::shared().useSilentDevice();
        engine::AudioEngine::shared().end();
        m_nGamePlayFlag = phase::kPlay;
        // Each piece picture gets a 60 by 60 size in the backend before the layer that draws them
        // is created.
        for (const char* image : m_szNewPuzzleName) backend.pictures[image] = {60, 60};
        auto created = zumpelPuzzleRankLayer::create();
        layer = scene().addChild(std::move(created));
        // One customer, waiting at x = 300 for pieces of code 4.
        guestRankTable& guest = guests.m_GuestTable[0];
        guest.m_nChar = 1;
        guest.m_nOrderKind = 4;
        guest.m_nOrderNum = 10;
        guest.m_nStance = stance::kWaiting;
        guest.m_nStartX = 0;
        // With a start of 0, a walk of kGuestBaseX - 300 from the base leaves the customer at x =
        // 300, where the flight test expects the piece to arrive.
        guest.m_nWalk = kGuestBaseX - 300;
        // Codes 5 and 6 are not on the loaded board, so its pieces can only feed customer 0.
        guests.m_GuestTable[1].m_nOrderKind = 5;
        guests.m_GuestTable[2].m_nOrderKind = 6;
        layer->setGuests(&guests);
        BoardAccess::board(*layer).resetPuzzleState();
        // Loading comes last, so the tests start from these pieces and not from the reset state.
        load(kOneMove);
    }

    // A write through this reference changes the record alone; call setPuzzleVisible() or
    // boardChanged() afterwards to bring the sprites into line.
    BoardState& state() { return BoardAccess::state(*layer); }
    // A clearing step as the phase machine runs it, without the score.
    void clearingTick() { layer->boardChanged(layer->rules().clearingTick()); }

    // Fills the board cell by cell from a string of digits, row 0 first; spaces only separate the
    // rows. The string must hold kBoardCells digits, because c indexes the arrays unchecked and a
    // short string leaves the old records in the remaining cells.
    void load(const char* rows) {
        int c = 0;
        for (const char* p = rows; *p; ++p) {
            if (*p == ' ') continue;
            state().m_PuzzleBoard[c] = puzzleRankTable{};
            state().m_PuzzleBoard[c].m_nKind = *p - '0';
            state().m_PuzzleBoard[c].m_nState = kStatePiece;
            state().m_PuzzleBoard[c].m_nLvNum = 1;
            state().m_RefilBoard[c] = state().m_PuzzleBoard[c];
            // The refill board gets codes 0 to 6 in turn, whatever the string says, so it is known
            // as well: cell 9 gets 9 % 7 = 2.
            state().m_RefilBoard[c].m_nKind = c % 7;
            ++c;
        }
        layer->setPuzzleVisible();
    }

    // The piece sprite on a cell: the one drawn at its centre in the piece layer.
    const engine::Sprite* pieceAt(int cell) const {
        const Vec2 centre{static_cast<float>(cellCentreX(cell)), static_cast<float>(cellCentreY(cell))};
        for (engine::Node* child : layer->children()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            // The position must match exactly, so a piece in the middle of a move is not found.
            // Visibility is not tested: a matched piece that is hidden still counts as standing on
            // its cell.
            if (sprite && sprite->position() == centre &&
                sprite->texturePath().rfind("game/new_block", 0) == 0)
                return sprite;
        }
        return nullptr;
    }

    // Sprites come back in child order, which the level number test relies on to tell the first
    // digit from the second.
    std::vector<const engine::Sprite*> shownWithImage(const std::string& path) const {
        std::vector<const engine::Sprite*> found;
        for (engine::Node* child : layer->children()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && sprite->isVisible() && sprite->texturePath() == path) found.push_back(sprite);
        }
        return found;
    }

    // Sends a whole touch, from press to release, with no frame in between, so a move it starts
    // has not advanced when this returns. A positive dy points up the board: from cell 9 it leads
    // to cell 2.
    void touch(int cell, float dx, float dy) {
        const Vec2 start{static_cast<float>(cellCentreX(cell)), static_cast<float>(cellCentreY(cell))};
        Director::shared().touchesBegan({engine::Touch{1, start, start, start}});
        const Vec2 end = start + Vec2{dx, dy};
        Director::shared().touchesMoved({engine::Touch{1, end, start, start}});
        Director::shared().touchesEnded({engine::Touch{1, end, start, end}});
    }

    GuestRules guests;
    zumpelPuzzleRankLayer* layer = nullptr;
};

TEST_F(BoardLayerTest, EachCellShowsExactlyThePictureOfItsCode) {
    for (int code = 0; code < kPieceKindCount; ++code) {
        int expected = 0;
        for (const puzzleRankTable& record : state().m_PuzzleBoard)
            expected += record.m_nKind == code ? 1 : 0;
        // Codes missing from the board are checked too, with an expected count of 0.
        EXPECT_EQ(shownWithImage(m_szNewPuzzleName[code]).size(), static_cast<std::size_t>(expected)) << code;
    }
    for (const char* frame : {"effect/effect_01.png", "effect/effect_02.png", "effect/effect_03.png"})
        EXPECT_TRUE(shownWithImage(frame).empty());
}

TEST_F(BoardLayerTest, AcceptedMoveAnimatesThenCommitsAndIgnoresTouchesMeanwhile) {
    touch(9, 0, 9);
    ASSERT_TRUE(layer->rules().exchangePending());
    // Three frames are 0.05 s, half of the 0.1 s move, so the next touch falls in the middle of
    // the exchange.
    frames(3, 1.0f / 60);
    // A touch during the exchange selects nothing.
    touch(20, 20, 0);
    EXPECT_EQ(state().m_nSelectCell, 9);
    EXPECT_EQ(m_nGamePlayFlag, phase::kPlay);

    // Seven frames in all take the move past its 0.1 s, so its callback has committed the
    // exchange.
    frames(4, 1.0f / 60);
    EXPECT_FALSE(layer->rules().exchangePending());
    EXPECT_EQ(m_nGamePlayFlag, phase::kClearing);
    EXPECT_EQ(state().m_PuzzleBoard[2].m_nKind, 4);
    // Every piece is back on its cell; the matched ones show their first effect frame.
    for (int c = 0; c < kBoardCells; ++c) ASSERT_NE(pieceAt(c), nullptr) << c;
    for (int c : {0, 1, 2}) EXPECT_FALSE(pieceAt(c)->isVisible()) << c;
    EXPECT_EQ(shownWithImage("effect/effect_01.png").size(), 3u);
    EXPECT_TRUE(pieceAt(9)->isVisible());
    // Cell 9 now shows the 1 that came down from cell 2 in exchange for the 4.
    EXPECT_EQ(pieceAt(9)->texturePath(), m_szNewPuzzleName[1]);
    const auto& effects = engine::AudioEngine::shared().recentEffects();
    // Only the accepted move plays the touch sound; the touch made during the exchange adds none.
    EXPECT_EQ(std::count(effects.begin(), effects.end(), "sound/se01_touch.ogg"), 1);
}

TEST_F(BoardLayerTest, RefusedMoveGoesThereAndBack) {
    // Both sprites are taken before the touch, since pieceAt() cannot find them once they leave
    // their centres.
    const engine::Sprite* selected = pieceAt(9);
    const engine::Sprite* neighbour = pieceAt(10);
    // Moving the 4 right turns row 1 into 2 3 3 4 2 3 2, which has no three alike, so the move is
    // refused.
    touch(9, 20, -5);
    frames(6, 1.0f / 60);
    // After 0.1 s each piece stands on the other's cell, 80 points away; the next six frames bring
    // them back.
    EXPECT_EQ(selected->position(),
              (Vec2{static_cast<float>(cellCentreX(9) + 80), static_cast<float>(cellCentreY(9))}));
    EXPECT_EQ(neighbour->position(),
              (Vec2{static_cast<float>(cellCentreX(10) - 80), static_cast<float>(cellCentreY(10))}));
    frames(6, 1.0f / 60);
    EXPECT_EQ(pieceAt(9), selected);
    EXPECT_EQ(pieceAt(10), neighbour);
    EXPECT_EQ(state().m_PuzzleBoard[9].m_nKind, 4);
    EXPECT_EQ(m_nGamePlayFlag, phase::kPlay);
}

TEST_F(BoardLayerTest, ClearedPieceFliesToItsCustomerInFrontAndIsRemoved) {
    touch(9, 0, 9);
    frames(7, 1.0f / 60);
    ASSERT_EQ(m_nGamePlayFlag, phase::kClearing);
    // Counted after the commit, so that the difference below is the flights alone.
    const std::size_t before = layer->children().size();
    clearingTick();
    // The three 4s of row 0 come off the order of 10.
    EXPECT_EQ(guests.m_GuestTable[0].m_nOrderNum, 7);
    ASSERT_EQ(layer->children().size(), before + 3);
    const engine::Node* flight = layer->children().back();
    EXPECT_EQ(flight->zOrder(), 10000);
    EXPECT_EQ(shownWithImage("effect/effect_02.png").size(), 3u);
    // 17 frames are about 0.283 s, one frame short of landing, so the flight still exists and is
    // almost at the customer.
    frames(17, 1.0f / 60);
    EXPECT_NEAR(flight->position().x, 300, 10);
    EXPECT_NEAR(flight->position().y, kGuestY, 10);
    // It lands after 0.3 s and is gone.
    frames(1, 1.0f / 60);
    // The landed sprite has left the layer, so only the child count is checked from here on, not
    // the flight pointer.
    EXPECT_EQ(layer->children().size(), before);
}

TEST_F(BoardLayerTest, BombTouchShowsTheBlastVeilOnItsFirstTick) {
    state().m_PuzzleBoard[30].m_nKind = kColumnBomb;
    layer->setPuzzleVisible();
    touch(30, 0, 0);
    EXPECT_EQ(m_nGamePlayFlag, phase::kClearing);
    // Column 2, which holds cell 30, has six cells, and all of them show the bomb's picture.
    EXPECT_EQ(shownWithImage(m_szNewPuzzleName[kColumnBomb]).size(), 6u);
    clearingTick();
    EXPECT_EQ(shownWithImage("game/bomb/new_game_012.png").size(), 1u);
}

// The timer's steps are added up by the phase machine; the exchange, which
// comes from a touch, by the layer.
TEST_F(BoardLayerTest, CommittedExchangeCountsItsGroup) {
    touch(9, 0, 9);
    frames(7, 1.0f / 60);
    ASSERT_EQ(m_nGamePlayFlag, phase::kClearing);
    // The layer adds this group itself when the exchange is committed; no clearing step has run
    // yet.
    EXPECT_EQ(m_nTrophyCondition[trophy::kGroupsInAGame], 1);
    EXPECT_EQ(m_nNowScore, 0) << "nothing is cleared yet";
}

TEST_F(BoardLayerTest, LevelNumbersFollowTheLevelValues) {
    // The loaded pieces are all at level 1, which shows no number.
    EXPECT_TRUE(shownWithImage("game/newgame/new_game_024.png").empty());
    state().m_PuzzleBoard[5].m_nLvNum = 12;
    layer->setPuzzleVisible();
    EXPECT_EQ(shownWithImage("game/newgame/new_game_024.png").size(), 1u);
    const auto digits = shownWithImage("game/newgame/pimo_level_num.png");
    ASSERT_EQ(digits.size(), 2u);
    // The digits lie 7 pixels apart in their strip, so 1 starts at x = 7 and 2 at x = 14.
    EXPECT_EQ(digits[0]->textureRect().x, 7);
    EXPECT_EQ(digits[1]->textureRect().x, 14);
    EXPECT_EQ(digits[0]->position(),
              (Vec2{static_cast<float>(cellCentreX(5) + 26), static_cast<float>(cellCentreY(5) - 26)}));

    layer->rules().startDoubleTime();
    // An empty report makes the layer redraw from the records without any clearing to show.
    layer->boardChanged({});
    EXPECT_TRUE(m_bDoubleTime);
    EXPECT_EQ(state().m_PuzzleBoard[0].m_nLvNum, 2);
    // Level 1 has become 2, so now all 42 cells carry a number.
    EXPECT_EQ(shownWithImage("game/newgame/new_game_024.png").size(), 42u);
}

TEST_F(BoardLayerTest, TickDrawsEveryNumberUntilThePieceIsNextHidden) {
    state().m_PuzzleBoard[0].m_nLvNum = 3;
    layer->setPuzzleVisible();
    touch(9, 0, 9);
    frames(7, 1.0f / 60);
    // Cell 0 is matched: piece and number hidden, until the tick draws the number.
    EXPECT_TRUE(shownWithImage("game/newgame/new_game_024.png").empty());
    layer->rules().showLevelNumbers();
    layer->boardChanged({});
    // Cell 0 is the only one above level 1, so one number appears although its piece is still
    // hidden.
    EXPECT_EQ(shownWithImage("game/newgame/new_game_024.png").size(), 1u);
}

TEST_F(BoardLayerTest, NewBoardDropsIn) {
    layer->drawPuzzleSet();
    // Once the new board is set, no piece stands on cell 0 until the drop brings it there.
    EXPECT_EQ(pieceAt(0), nullptr);
    layer->dropInBoard();
    frames(18, 1.0f / 60);
    for (int c = 0; c < kBoardCells; ++c) {
        ASSERT_NE(pieceAt(c), nullptr) << c;
        EXPECT_TRUE(pieceAt(c)->isVisible());
    }
}

}  // namespace
