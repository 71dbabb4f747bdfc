#pragma once
// Booking a finished game and the way through the result panels.

enum class ResultPanel { kMain, kBest, kLevelUp };

// What the result rules ask of the result layer and the rest of the game.
// Every default does nothing, so a test overrides only what it watches.
class ResultEvents {
public:
    virtual ~ResultEvents() = default;
    virtual void showBackground(bool /*shown*/) {}
    virtual void showPanel(ResultPanel /*panel*/, bool /*shown*/) {}
    virtual void requestNoHeart() {}
    virtual void soundEffPlay(int /*effect*/) {}
};

class ResultRules {
public:
    ResultRules();
    // Not owned; nullptr restores the silent default.
    void setEvents(ResultEvents* events);

    // Score with its level bonus, the best score (in every mode) and the
    // coins: those gained, and in a mission game more by outcome.
    void setResultScore();
    // The game has ended: book it, open the first panel, save.
    void resultSetDefault();

    // Next and ok: from the level-up panel on to the next panel, else leave
    // the game screen.
    void scb_ResultBtn();
    // A new game of the same mode for a heart, or the host's no-heart offer.
    void scb_RestartBtn();
    // Leaves the game screen once the host has answered the no-heart offer.
    void resultTimer();

    // The main panel offers restart and next (else only ok).
    bool offersRestart() const;
    bool isNewBest() const;

    int m_nResultMode = 0;
    int m_nPrevBestScore = 0;
    // Every coin the last booking added: the customers' and the mission's.
    int m_nBookedCoins = 0;

private:
    void openScorePanel();

    ResultEvents* m_events;
};
