#pragma once
// What the board rules ask of, and tell to, the rest of the game. The rules
// call these synchronously at the exact point of the rule; the board layer
// wires them to the customers, the score, the trophies and the sound. Every
// default does nothing, so a test overrides only what it watches.

class BoardEvents {
public:
    virtual ~BoardEvents() = default;

    // Customers: the slot that wants a code (negative for none), the flight
    // of a cleared piece to that slot, and the count delivered per code.
    virtual int guestTypeNum(int /*code*/) { return -1; }
    virtual void drawBlockFlay(int /*slot*/, int /*cell*/, int /*code*/) {}
    virtual void processGuestOk(int /*code*/, int /*count*/) {}

    // Score: the kind score of one code in the first step of a clear, the
    // piece score of one cleared cell in its last step.
    virtual void addKindScore(int /*code*/, int /*count*/) {}
    virtual void addPieceScore(int /*cell*/) {}
    // The double gauge went above 99 during a group registration.
    virtual void startDoubleTime() {}

    // Trophies.
    virtual void processTrophyPlayConditionPlus(int /*trophy*/) {}
    virtual void processTrophyPlayCheck() {}
    virtual void zumpelSaveTrophyWrite() {}

    virtual void soundEffPlay(int /*effect*/) {}
};
