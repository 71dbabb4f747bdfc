/*
 * Draws one tutorial step at a time from a balloon. The constructor adds hidden nodes to the
 * parent, show places or hides each one by whether the balloon gives it a point, and hide turns
 * them all off. The pointers kept here lead to children of the parent, so they must not be used
 * once those are gone. The circle's frame counter is the global m_nTouchAniFlag, so the circle
 * moves on only as often as show is called.
 */
#include "tutorial/tutorial_pointer.h"

#include <optional>

#include "state/globals.h"
#include "ui/add_nodes.h"

namespace {

constexpr float kTextSize = 18;
constexpr int kCircleFrames = 4;

// Without a point the node is hidden and keeps its last position.
void showAt(engine::Node& node, const std::optional<TutoPoint>& at) {
    node.setVisible(at.has_value());
    if (at) node.setPosition(at->x, at->y);
}

}  // namespace

TutorialPointer::TutorialPointer(engine::Node& parent, TextCatalogue::Section texts, bool withPointerBox)
    : m_texts(texts) {
    const char* const circleImages[kCircleFrames] = {"tuto/circle_effect_00.png", "tuto/circle_effect_01.png",
                                                     "tuto/circle_effect_02.png",
                                                     "tuto/circle_effect_03.png"};
    for (int i = 0; i < kCircleFrames; ++i) m_circle[i] = ui::addHiddenSprite(parent, circleImages[i]);
    m_finger = ui::addHiddenSprite(parent, "tuto/finger_01.png");
    m_textBox = ui::addHiddenSprite(parent, "tuto/tuto_text_bg_00.png");
    if (withPointerBox) m_pointerBox = ui::addHiddenSprite(parent, "tuto/tuto_text_bg_03.png");
    for (engine::Label*& line : m_lines) {
        line = ui::addLabel(parent, "", kTextSize, 0, 0);
        line->setVisible(false);
    }
}

void TutorialPointer::show(const TutorialBalloon& balloon) {
    showAt(*m_finger, balloon.finger);
    showAt(*m_textBox, balloon.textBox);
    // Without a pointer box the balloon's point for it is ignored.
    if (m_pointerBox) showAt(*m_pointerBox, balloon.pointerBox);
    const std::optional<TutoPoint> places[2] = {balloon.line1, balloon.line2};
    const char* const keys[2] = {balloon.line1Key, balloon.line2Key};
    for (int i = 0; i < 2; ++i) {
        showAt(*m_lines[i], places[i]);
        // A line with a place but no key keeps the string it had before.
        if (places[i] && keys[i]) m_lines[i]->setString(m_texts.text(keys[i]));
    }
    drawFingerEff(true, balloon.target);
}

void TutorialPointer::drawFingerEff(bool on, TutoPoint at) {
    // The counter is shared and may have changed since the last call, so the frame shown last is
    // unknown and all are hidden.
    for (engine::Sprite* frame : m_circle) frame->setVisible(false);
    if (!on) return;
    // The shared frame may hold anything another screen left there.
    if (m_nTouchAniFlag < 0 || m_nTouchAniFlag >= kCircleFrames) m_nTouchAniFlag = 0;
    engine::Sprite* frame = m_circle[m_nTouchAniFlag];
    frame->setPosition(at.x, at.y);
    frame->setVisible(true);
    // With the flag at 3, m_circle[3] is shown now and m_circle[0] at the next call.
    m_nTouchAniFlag = (m_nTouchAniFlag + 1) % kCircleFrames;
}

void TutorialPointer::hide() {
    m_finger->setVisible(false);
    m_textBox->setVisible(false);
    if (m_pointerBox) m_pointerBox->setVisible(false);
    for (engine::Label* line : m_lines) line->setVisible(false);
    // The point is not read when the circle goes off, and the frame counter stays where it is.
    drawFingerEff(false, {});
}
