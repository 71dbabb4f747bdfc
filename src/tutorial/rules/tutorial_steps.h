#pragma once
// The steps of the three first-run tutorials: where each step points, where
// its balloon and text lines go, and what a touch does. The step is the
// shared m_nTutoMissionFlag; each tutorial sets it to 0 when it opens.
//
// mission tutorial (screen 22): five balloons at the top of the missions
//     screen, then the finger on the ranking-mode row, which alone works;
// item-shop tutorial (screen 23): the first icon, the level-up button,
//     then the start button, which alone works;
// game tutorial (over the tutorial game): seven balloons over the HUD and
//     the board; the seventh touch completes the chain and starts the game.

#include <optional>

struct TutoPoint {
    float x = 0;
    float y = 0;
};

// What a step shows. The finger and the pulsing circle are always shown;
// the other parts only where they have a place.
struct TutorialBalloon {
    TutoPoint target;  // the pulsing circle
    TutoPoint finger;
    std::optional<TutoPoint> textBox;
    std::optional<TutoPoint> pointerBox;  // the small box between text and target
    std::optional<TutoPoint> line1;
    std::optional<TutoPoint> line2;
    const char* line1Key = nullptr;  // catalogue keys of the lines shown
    const char* line2Key = nullptr;
};

// Mission tutorial: steps 0..5; step 5 points at the ranking-mode row and
// shows no text.
inline constexpr int kMissionTutorialRowStep = 5;
std::optional<TutorialBalloon> missionTutorialBalloon(int step);
// A touch that ends anywhere (no button took it): steps 0..4 advance.
void missionTutorialTouched();

// Item-shop tutorial: steps 0..2; at step 2 the start button works.
inline constexpr int kItemTutorialStartStep = 2;
std::optional<TutorialBalloon> itemTutorialBalloon(int step);
// Steps 0 and 1 advance; step 2 waits for the start button.
void itemTutorialTouched();
// The start button: the tutorial game opens; no heart is spent.
void itemTutorialStart();

// Game tutorial: steps 0..6 show a balloon; step 7 (done) shows nothing.
inline constexpr int kGameTutorialDoneStep = 7;
std::optional<TutorialBalloon> gameTutorialBalloon(int step);
// Steps 0..5 advance. At step 6 the chain is complete: m_saveTutorialOk = 1
// and the heart file is written, and the first game starts with its ready
// banner. Touches at step 7 do nothing.
void gameTutorialTouched();
