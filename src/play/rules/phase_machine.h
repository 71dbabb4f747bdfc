#pragma once
// The phase machine of one game, driven by the board layer's two timers.
// The phase itself is the global m_nGamePlayFlag (phase:: in game_ids.h);
// this holds the countdown step and the banner flag of the board layer. It
// runs the board's rule steps itself and adds up what they report; the
// pictures and sounds it asks of PhaseActions.

#include "play/board/rules/puzzle_board.h"
#include "play/rules/phase_actions.h"
#include "state/game_ids.h"

// The clock reads this when the warning music starts.
inline constexpr int kWarningSeconds = 10;
// The first ranking game ends early once the score is above this.
inline constexpr int kFirstRankingGameScore = 2000;

// Why the game left play, so the end of the game can say so.
enum class GameEnding { kTimeUp, kGoalReached, kScoreLimit };

class PhaseMachine {
public:
    // Both are not owned and outlive the machine.
    PhaseMachine(PuzzleBoard& board, PhaseActions& actions) : m_board(board), m_actions(actions) {}

    // The game screen opens: music of the mode, then the ready banner (or
    // the tutorial's drop-in).
    void beginGameScreen(bool tutorialGame);

    // The game timer (every 0.1 s) and the refill timer (every 0.02 s).
    void puzzleTimer();
    void puzzleRefileTimer();

    // Banner call-backs, run when each banner has finished.
    void visibleReady();
    void visibleStart();
    void visibleEnd();
    void visibleBonusTime();
    // Both double-time banners.
    void visibleDoubleTime();

    // The HUD's pause button (unless the game is over or paused already),
    // and the pause popup's two buttons.
    static void requestPause();
    void scb_ContinueBtn();
    static void scb_EndBtn();

    GameEnding ending() const { return m_ending; }

    int m_nReadyCount = 0;
    bool m_bBannerOn = false;

private:
    // The steps of one game-timer tick, in order.
    void holdPhaseForPause();
    void takeDoubleTimeItem();
    void drawEveryTick();
    bool doubleTimeBannerTick();  // true while a double-time banner holds the phase
    void phaseTick();
    // A rule step of the board: its points and trophy counts added, then
    // its pictures drawn.
    void boardStep(const BoardReport& report);

    // Draws once for a banner flag that asks for it, then clears the flag.
    void drawOnce(bool& due, void (PhaseActions::*draw)());
    void bonusTimeTick();
    void restartGame();
    void playPhase();
    void countdownTick();
    void timeUp();
    void finishGame();
    void musicOfMode();

    PuzzleBoard& m_board;
    PhaseActions& m_actions;
    GameEnding m_ending = GameEnding::kTimeUp;
};
