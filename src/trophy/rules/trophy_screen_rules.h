#pragma once
// Rules of the trophy screen: the progress figure of a trophy and the drag
// that scrolls the grid.

#include <vector>

#include "state/digits.h"

// Progress of trophy i in percent: 100 once earned; the counter against
// its target for the counted trophies 0..5 and 8..11; 0 for the others,
// whose progress is not counted (scores of one game, purchases, levels).
// Always within 0..100, whatever the stored counter.
int processTrophyPerCheck(int i);

// The percent figure: up to three digits, right-aligned so that the last
// one stands at x = 422; anything above 99 reads 100, below 0 reads 0.
std::vector<DigitPlacement> trophyPercentDigits(int percent);

// The grid's scroll offset and the drag that moves it. The touch handlers
// write the phase and the touch's y, then call trophyBgTouched.
struct TrophyDrag {
    int m_nTrophyScroll = 0;  // every grid element is drawn this much higher
    int m_nTouchPhase = 0;    // 0 began, 1 moved, 2 ended
    int m_nTouchStartY = 0;
    int m_nTouchNowY = 0;
    int m_nAnchorY = 0;
    int m_nScrollStep = 0;  // steps taken in this drag
    bool m_bTrophyDrag = false;
};

// One drag step; true when the grid moved and must be drawn again. A move
// of more than 2 points from where the drag began moves the grid one step
// per move event: 10 points, then 15, then 20; down only while the offset
// is above 0, up only while it is 499 or less.
bool trophyBgTouched(TrophyDrag& drag);

// What the end of a touch does on the trophy screen.
enum class TrophyRelease {
    kEndDrag,  // on a row while dragging: the drag ends, nothing is selected
    kSelect,   // on a trophy while not dragging: that trophy is selected
    kNothing,  // elsewhere; a drag released off the rows stays set
};
TrophyRelease trophyRelease(bool onRow, bool onTrophy, bool dragging);
