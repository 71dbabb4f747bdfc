#pragma once
// The customers as the board asks them: who wants a cleared piece, where
// that customer stands, and the count delivered. The customers layer
// answers; the board layer holds it without owning it.

class BoardGuests {
public:
    virtual ~BoardGuests() = default;
    // The slot whose customer wants the code, negative for none.
    virtual int guestTypeNum(int code) = 0;
    // Where the slot's customer stands; negative when the slot is empty.
    virtual int guestXPosition(int slot) = 0;
    virtual int guestYPosition(int slot) = 0;
    virtual void processGuestOk(int code, int count) = 0;
};
