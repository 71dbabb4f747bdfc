/*
 * Puts up a short-lived sign telling whether sound is on or off. The muted flag picks both the
 * caption and the speaker picture once, in the constructor, so a change of state needs a new sign.
 * The removal is left to the timer and fade shared with the toast.
 */
#include "host/desktop/sound_sign_layer.h"

#include "engine/label.h"
#include "engine/sprite.h"
#include "host/desktop/messages.h"
#include "host/desktop/toast_layer.h"

namespace host {

namespace {

// The speaker button over its caption plate, a little above the middle of
// the canvas, where a glance finds it.
constexpr engine::Vec2 kSpeakerCentre{240, 470};
constexpr engine::Vec2 kPlateCentre{240, 410};
constexpr engine::Color3B kTextColor{255, 255, 255};
constexpr float kFadeSeconds = 0.3f;
constexpr float kTextSize = 20;

}  // namespace

std::unique_ptr<SoundSignLayer> SoundSignLayer::create(bool muted) {
    return std::make_unique<SoundSignLayer>(muted);
}

SoundSignLayer::SoundSignLayer(bool muted) {
    setTag(kTag);
    auto plate = engine::Sprite::create("host/sign_plate.png");
    plate->setPosition(kPlateCentre);
    const engine::Size size = plate->contentSize();
    auto label = engine::Label::create(desktopText(muted ? desktop_text::kSoundOff : desktop_text::kSoundOn),
                                       "", kTextSize);
    label->setColor(kTextColor);
    // The label is a child of the plate, so its position counts from the plate's corner, not the
    // canvas.
    label->setPosition(size.width / 2, size.height / 2);
    plate->addChild(std::move(label));
    addChild(std::move(plate));
    auto speaker = engine::Sprite::create(muted ? "host/sound_off.png" : "host/sound_on.png");
    speaker->setPosition(kSpeakerCentre);
    addChild(std::move(speaker));
    // With kSeconds at 1, the sign stands for 0.7 s and fades for 0.3 s.
    fadeAwayAfter(*this, kSeconds, kFadeSeconds);
}

}  // namespace host
