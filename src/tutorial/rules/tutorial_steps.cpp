/*
 * Works out what each tutorial step shows and how touches move through the steps. The balloon
 * functions only compute places and text keys from a step number, returning nothing outside their
 * range, while the touch functions change the shared m_nTutoMissionFlag. Starting from the item
 * shop sets m_bTutoGameOpen, and the last touch of the game tutorial clears it.
 */
#include "tutorial/rules/tutorial_steps.h"

#include "state/game_ids.h"
#include "state/globals.h"
#include "state/save_files.h"
#include "state/screen_requests.h"
#include "tutorial/rules/tutorial_tables.h"

namespace {

struct Offset {
    int x;
    int y;
};

// Targets are given from the canvas centre.
TutoPoint targetOf(Offset offset) {
    return {static_cast<float>(240 + offset.x), static_cast<float>(400 + offset.y)};
}

// The finger sits right of and below the target, as y grows upwards: target (60, 672) gives finger
// (87, 625).
TutoPoint fingerFor(TutoPoint target) { return {target.x + 27, target.y - 47}; }

// The balloon of the mission and item-shop tutorials: the box above the
// target, a pointer box between, one line of text in the box.
TutorialBalloon callout(Offset offset, const char* key) {
    // For the first mission step the offset {-180, 272} gives target (60, 672), text box (224,
    // 744) and pointer box (44, 705).
    TutorialBalloon b;
    b.target = targetOf(offset);
    b.finger = fingerFor(b.target);
    b.textBox = TutoPoint{224, b.target.y + 72};
    b.pointerBox = TutoPoint{b.target.x - 16, b.target.y + 33};
    b.line1 = TutoPoint{224, b.target.y + 72};
    b.line1Key = key;
    return b;
}

// Indexed by step without a further check, so each table needs an entry for every step its balloon
// function lets through.
constexpr Offset kMissionTargets[6] = {{-180, 272}, {44, 272},  {186, 272},
                                       {-160, 220}, {176, 216}, {-128, 84}};
constexpr Offset kItemTargets[3] = {{-142, 136}, {104, -184}, {-1, -344}};
constexpr Offset kGameTargets[7] = {{-200, 358}, {-124, 358}, {-124, 286}, {168, 378},
                                    {188, 72},   {224, -380}, {0, 4}};

}  // namespace

std::optional<TutorialBalloon> missionTutorialBalloon(int step) {
    if (step < 0 || step > kMissionTutorialRowStep) return std::nullopt;
    // Text keys are stored in pairs per step, and this tutorial reads only the first of each pair.
    if (step < kMissionTutorialRowStep) return callout(kMissionTargets[step], m_nTutoMissionText[2 * step]);
    TutorialBalloon row;
    row.target = targetOf(kMissionTargets[step]);
    row.finger = fingerFor(row.target);
    return row;
}

void missionTutorialTouched() {
    // The upper bound keeps touches from moving past the row step, which has the last entry in the
    // target table.
    if (m_nTutoMissionFlag >= 0 && m_nTutoMissionFlag < kMissionTutorialRowStep) m_nTutoMissionFlag += 1;
}

std::optional<TutorialBalloon> itemTutorialBalloon(int step) {
    if (step < 0 || step > kItemTutorialStartStep) return std::nullopt;
    return callout(kItemTargets[step], m_nTutoItemText[2 * step]);
}

void itemTutorialTouched() {
    if (m_nTutoMissionFlag >= 0 && m_nTutoMissionFlag < kItemTutorialStartStep) m_nTutoMissionFlag += 1;
}

void itemTutorialStart() {
    m_bTutoGameOpen = true;
    // The controller answers any request from screen 23 with the tutorial game.
    requestScreen(kScreenGame);
}

std::optional<TutorialBalloon> gameTutorialBalloon(int step) {
    if (step < 0 || step >= kGameTutorialDoneStep) return std::nullopt;
    TutorialBalloon b;
    b.target = targetOf(kGameTargets[step]);
    b.finger = fingerFor(b.target);
    const float y = b.target.y;
    switch (step) {
        case 0:
        case 1:
        case 6:
            // Two lines in the box below the target.
            b.textBox = TutoPoint{224, y - 132};
            // The lines lie 10 points either side of the box centre: step 6 has its target at y =
            // 404, its box at 272 and its lines at 282 and 262.
            b.line1 = TutoPoint{224, y - 122};
            b.line2 = TutoPoint{224, y - 142};
            b.line2Key = m_nTutoGameText[2 * step + 1];
            break;
        // The target is at y = 20, so a box 132 points lower would fall off the canvas at -112; 72
        // points higher puts it at 92.
        case 5:
            // The clock at the bottom: the box goes above.
            b.textBox = TutoPoint{224, y + 72};
            b.line1 = TutoPoint{240, y + 72};
            break;
        default:
            b.textBox = TutoPoint{240, y - 132};
            b.line1 = TutoPoint{240, y - 132};
            break;
    }
    b.line1Key = m_nTutoGameText[2 * step];
    return b;
}

void gameTutorialTouched() {
    if (m_nTutoMissionFlag < 0 || m_nTutoMissionFlag >= kGameTutorialDoneStep) return;
    // Steps 0 to 5 just advance; only a touch at step 6 goes on to the completion below.
    if (m_nTutoMissionFlag < kGameTutorialDoneStep - 1) {
        m_nTutoMissionFlag += 1;
        return;
    }
    m_nTutoMissionFlag = kGameTutorialDoneStep;
    // Set before the write so that the heart file is saved with the tutorial already complete.
    m_saveTutorialOk = 1;
    zumpelHeartWrite();
    m_nGamePlayFlag = phase::kReadyBanner;
    m_bTutoGameOpen = false;
    m_bReadyStart = true;
}
