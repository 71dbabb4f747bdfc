#pragma once
// The pictures of a tutorial step, shared by the three tutorials: the
// finger, the pulsing circle at the target, the text box with its optional
// pointer box, and two lines of text. Everything starts hidden.

#include <array>

#include "engine/label.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "state/catalogue.h"
#include "tutorial/rules/tutorial_steps.h"

class TutorialPointer {
public:
    // Adds the pictures to parent, above what it holds already. Line texts
    // come from the section, which must outlive the pointer.
    TutorialPointer(engine::Node& parent, TextCatalogue::Section texts, bool withPointerBox);

    bool fingerVisible() const { return m_finger->isVisible(); }

    // Finger, boxes and lines where the balloon places them, the others
    // hidden; then the circle's next frame at the target.
    void show(const TutorialBalloon& balloon);

    // With on: circle frame m_nTouchAniFlag shown at the point, the other
    // three hidden, and the frame advances (3 wraps to 0), so the circle
    // runs through its frames every four ticks. With off: all hidden.
    void drawFingerEff(bool on, TutoPoint at);

    // Every picture hidden, the circle too.
    void hide();

private:
    TextCatalogue::Section m_texts;
    std::array<engine::Sprite*, 4> m_circle{};
    engine::Sprite* m_finger = nullptr;
    engine::Sprite* m_textBox = nullptr;
    engine::Sprite* m_pointerBox = nullptr;  // nullptr where the tutorial has none
    std::array<engine::Label*, 2> m_lines{};
};
