#pragma once
// What the phase machine asks of the game screen: the board's rules, the
// pictures of banners, popups and numbers, the result layer and the sound.
// GamePhases implements it; every default does nothing, so a test
// overrides only what it watches.

#include "play/rules/mission_goals.h"

class PhaseActions {
public:
    virtual ~PhaseActions() = default;

    // Pause popup up (1) or down (0), the HUD's buttons the other way.
    virtual void enableBtn(int /*on*/) {}

    // Drawn on every game-timer tick.
    virtual void processLevelCheck() {}
    virtual void drawComboPopups() {}
    virtual void drawLevelNumbers() {}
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

    // The board.
    virtual void startDoubleTime() {}
    virtual void endDoubleTime() {}
    virtual void dropInBoard() {}
    virtual void clearingTick() {}
    virtual void processRefilPuzze() {}
    virtual bool bonusPuzzleCheck() { return false; }
    virtual void startPuzzleCheck() {}
    virtual void advanceAges() {}
    // A cascade has ended in play: a board without a move is shuffled.
    virtual void shuffleIfDead() {}
    // setPuzzleDefault, setPuzzleVisible and drawPuzzleSet of a new game.
    virtual void setUpNewGame() {}
    virtual MissionCounters missionCounters() { return {}; }

    // The result layer: booking, and shown with touches on (or hidden, off).
    virtual void resultSetDefault() {}
    virtual void setResultShown(bool /*shown*/) {}

    virtual void soundBgmPlay(int /*music*/) {}
    virtual void soundBgmStop() {}
    virtual void soundEffPlay(int /*effect*/) {}
};
