#include "host/desktop/dialog_layer.h"

#include "engine/label.h"
#include "host/desktop/messages.h"

namespace host {

namespace {

constexpr engine::Color4B kDim{0, 0, 0, 150};
constexpr engine::Color4B kPanel{250, 246, 236, 255};
constexpr engine::Color4B kYesFill{76, 150, 84, 255};
constexpr engine::Color4B kNoFill{150, 150, 150, 255};
constexpr engine::Color3B kTextColor{40, 40, 40};
constexpr engine::Rect kPanelRect{40, 270, 400, 260};
constexpr engine::Size kButtonSize{150, 56};
constexpr float kButtonY = 290;
constexpr float kTextSize = 22;
constexpr float kCaptionSize = 24;

engine::Node* addButton(engine::Node& parent, const std::string& caption, engine::Color4B fill, float x) {
    auto button = engine::LayerColor::create(fill, kButtonSize.width, kButtonSize.height);
    button->setPosition(x, kButtonY);
    auto label = engine::Label::create(caption, "", kCaptionSize);
    label->setPosition(kButtonSize.width / 2, kButtonSize.height / 2);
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
    auto panel = engine::LayerColor::create(kPanel, kPanelRect.width, kPanelRect.height);
    panel->setPosition(kPanelRect.x, kPanelRect.y);
    addChild(std::move(panel));

    constexpr float kMargin = 30;
    auto message = engine::Label::create(text, "", kTextSize, {kPanelRect.width - 2 * kMargin, 0},
                                         engine::TextAlignment::Center);
    message->setColor(kTextColor);
    message->setPosition(240, kPanelRect.y + kPanelRect.height - 85);
    addChild(std::move(message));

    m_yes = addButton(*this, desktopAnswerCaption(true), kYesFill, kPanelRect.x + 25);
    m_no = addButton(*this, desktopAnswerCaption(false), kNoFill,
                     kPanelRect.x + kPanelRect.width - 25 - kButtonSize.width);
}

void DialogLayer::onTouchesEnded(const engine::Touches& touches) {
    for (const engine::Touch& touch : touches) {
        for (engine::Node* button : {m_yes, m_no}) {
            const engine::Rect box = button->worldBoundingBox();
            if (box.contains(touch.startLocation) && box.contains(touch.location)) {
                close(button == m_yes);
                return;
            }
        }
    }
}

void DialogLayer::onBackKey() { close(false); }

void DialogLayer::close(bool yes) {
    if (m_closed) return;
    m_closed = true;
    engine::Node* overlay = parent();
    removeFromParent();
    // The next waiting question, oldest first.
    if (overlay != nullptr) {
        for (engine::Node* child : overlay->children()) {
            if (child->tag() == kTag) {
                child->setVisible(true);
                break;
            }
        }
    }
    m_answer(yes);
}

}  // namespace host
