/*
 * Builds a yes/no question over a dimmed backdrop and delivers its answer to the callback it was
 * created with. The constructor lays out the panel, the message and two buttons. A touch on a
 * button or the back key leads to close(), which leaves the overlay, brings up the next waiting
 * question and then reports the answer. Waiting questions are children of the same overlay,
 * recognised by their tag, and the child order decides whose turn it is.
 */
#include "host/desktop/dialog_layer.h"

#include "engine/label.h"
#include "engine/sprite.h"
#include "host/desktop/messages.h"

namespace host {

namespace {

constexpr engine::Color4B kDim{0, 0, 0, 150};
constexpr engine::Color3B kTextColor{74, 44, 26};
// The panel picture is 400 x 260, centred; the answers sit on its lower edge.
constexpr engine::Vec2 kPanelCentre{240, 400};
constexpr float kPanelWidth = 400;
constexpr float kMessageY = 445;
// With buttons 150 wide, yes covers x 65 to 215 and no 265 to 415. The 50 between them keeps one
// touch from hitting both.
constexpr float kYesX = 140;
constexpr float kNoX = 340;
constexpr float kButtonY = 318;
constexpr engine::Size kButtonSize{150, 56};
constexpr float kTextSize = 22;

constexpr float kCaptionSize = 24;

// An answer: the pack's button picture with the host's caption on it. The
// touch box is the answer's own size, so a picture that failed to load
// still leaves the question answerable.
engine::Node* addButton(engine::Node& parent, const char* picture, const std::string& caption, float x) {
    auto button = engine::LayerColor::create({0, 0, 0, 0}, kButtonSize.width, kButtonSize.height);
    button->setPosition(x - kButtonSize.width / 2, kButtonY - kButtonSize.height / 2);
    const engine::Vec2 centre{kButtonSize.width / 2, kButtonSize.height / 2};
    auto face = engine::Sprite::create(picture);
    face->setPosition(centre);
    button->addChild(std::move(face));
    auto label = engine::Label::create(caption, "", kCaptionSize);
    label->setPosition(centre);
    button->addChild(std::move(label));
    return parent.addChild(std::move(button));
}

}  // namespace

std::unique_ptr<DialogLayer> DialogLayer::create(const std::string& text, Answer answer) {
    return std::make_unique<DialogLayer>(text, std::move(answer));
}

DialogLayer::DialogLayer(const std::string& text, Answer answer) : m_answer(std::move(answer)) {
    setTag(kTag);
    setTouchEnabled(true);
    setModal(true);

    addChild(engine::LayerColor::create(kDim));
    auto panel = engine::Sprite::create("host/question_panel.png");
    panel->setPosition(kPanelCentre);
    addChild(std::move(panel));

    constexpr float kMargin = 30;
    auto message = engine::Label::create(text, "", kTextSize, {kPanelWidth - 2 * kMargin, 0},
                                         engine::TextAlignment::Center);
    message->setColor(kTextColor);
    message->setPosition(kPanelCentre.x, kMessageY);
    addChild(std::move(message));

    m_yes = addButton(*this, "host/question_yes.png", desktopAnswerCaption(true), kYesX);
    m_no = addButton(*this, "host/question_no.png", desktopAnswerCaption(false), kNoX);
}

void DialogLayer::onTouchesEnded(const engine::Touches& touches) {
    for (const engine::Touch& touch : touches) {
        for (engine::Node* button : {m_yes, m_no}) {
            const engine::Rect box = button->worldBoundingBox();
            if (box.contains(touch.startLocation) && box.contains(touch.location)) {
                close(button == m_yes);
                // The first touch that hits a button settles the question; the rest of the event
                // is ignored.
                return;
            }
        }
    }
}

void DialogLayer::onBackKey() { close(false); }

void DialogLayer::close(bool yes) {
    // A second call, such as the back key after a button, must not run the callback again.
    if (m_closed) return;
    m_closed = true;
    // Fetched before the removal, which detaches the layer. The search for the next question then
    // runs on an overlay that no longer holds this one, so it cannot find itself.
    engine::Node* overlay = parent();
    removeFromParent();
    if (overlay != nullptr) showNextQuestion(*overlay);
    m_answer(yes);
}

void showNextQuestion(engine::Node& overlay) {
    for (engine::Node* child : overlay.children()) {
        // The search stops at the first tagged child even if it is already visible, in which case
        // nothing changes.
        if (child->tag() == DialogLayer::kTag) {
            child->setVisible(true);
            return;
        }
    }
}

}  // namespace host
