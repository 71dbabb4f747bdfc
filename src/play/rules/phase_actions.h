#pragma once
// What the phase machine asks of the game screen: the pictures of banners,
// popups, numbers and the board, the result layer and the sound. The machine
// works the board's rules itself and hands each step's report here for the
// pictures. GamePhases implements it; every default does nothing, so a test
// overrides only what it watches.

#include "play/board/rules/board_report.h"
#include "play/board/rules/board_shuffle.h"

class PhaseActions {
public:
    virtual ~PhaseActions() = default;

    // Pause popup up (1) or down (0), the HUD's buttons the other way.
    virtual void enableBtn(int /*on*/) {}

    // Drawn on every game-timer tick.
    virtual void drawComboPopups() {}
    virtual void drawNowScore() {}

    // Banners and the countdown; each banner's call-back reports back to the
    // phase machine when it has run. drawReady also drops the board in.
    virtual void drawReady() {}
    virtual void drawReadyCount(int /*readyCount*/) {}
    virtual void drawStart() {}
    // The end banner says why play ended (PhaseMachine::ending()).
    virtual void drawEnd() {}
    // A met goal ends the game without the end banner; this one says so.
    virtual void drawGoalReached() {}
    virtual void drawBonusTime() {}
    virtual void drawDoubleTime() {}
    virtual void drawDoubleTimeEnd() {}

    // The board's rules have run: the step's sounds, its pieces' flights to
    // the customers and the pieces the customers get, then the board's
    // pictures brought in line. Empty for a step that changed only what the
    // board shows.
    virtual void boardChanged(const BoardReport& /*report*/) {}
    // A settled board without a move: shuffled, or no arrangement has one.
    virtual void drawDeadBoard(DeadBoardCheck /*check*/) {}
    virtual void dropInBoard() {}
    // setPuzzleDefault, setPuzzleVisible and drawPuzzleSet of a new game.
    virtual void setUpNewGame() {}

    // The result layer: booking, and shown with touches on (or hidden, off).
    virtual void resultSetDefault() {}
    virtual void setResultShown(bool /*shown*/) {}

    virtual void soundBgmPlay(int /*music*/) {}
    virtual void soundBgmStop() {}
    virtual void soundEffPlay(int /*effect*/) {}
};
