/*
 * Draws a small box with a speaker made of plain coloured rectangles and the word on or off, then
 * fades it out and removes it. The constructor builds everything and starts the timed sequence, so
 * the caller only has to add the layer to a parent.
 */
#include "host/desktop/sound_sign_layer.h"

#include "engine/actions.h"
#include "engine/label.h"

namespace host {

namespace {

constexpr engine::Color4B kFill{30, 30, 30, 220};
constexpr engine::Color4B kInk{250, 246, 236, 255};
constexpr engine::Color4B kOffInk{230, 90, 80, 255};
constexpr engine::Rect kBox{170, 690, 140, 70};
constexpr float kFadeSeconds = 0.3f;
constexpr float kTextSize = 18;

void addBlock(engine::Node& parent, engine::Color4B color, engine::Rect rect) {
    auto block = engine::LayerColor::create(color, rect.width, rect.height);
    block->setPosition(rect.x, rect.y);
    parent.addChild(std::move(block));
}

// A speaker of blocks: the body, a cone widening in steps, and either
// three waves or a bar across it.
void addSpeaker(engine::Node& box, bool muted) {
    // Half of the box height of 70; every block is placed symmetrically around it.
    constexpr float kMid = 35;
    addBlock(box, kInk, {18, kMid - 7, 10, 14});
    for (int step = 0; step < 4; ++step) {
        // Step 0 gives a bar 18 high at x 28, step 3 one 42 high at x 37. The steps are as wide as
        // their spacing, 3, so the cone has no gaps.
        const float half = 9 + 4 * static_cast<float>(step);
        addBlock(box, kInk, {28 + 3 * static_cast<float>(step), kMid - half, 3, 2 * half});
    }
    if (muted) {
        addBlock(box, kOffInk, {12, kMid - 2, 36, 4});
        return;
    }
    for (int wave = 0; wave < 3; ++wave) {
        const float half = 5 + 5 * static_cast<float>(wave);
        addBlock(box, kInk, {46 + 6 * static_cast<float>(wave), kMid - half, 3, 2 * half});
    }
}

}  // namespace

std::unique_ptr<SoundSignLayer> SoundSignLayer::create(bool muted) {
    return std::make_unique<SoundSignLayer>(muted);
}

SoundSignLayer::SoundSignLayer(bool muted) {
    setTag(kTag);
    auto box = engine::LayerColor::create(kFill, kBox.width, kBox.height);
    box->setPosition(kBox.x, kBox.y);
    addSpeaker(*box, muted);
    auto label = engine::Label::create(muted ? "off" : "on", "", kTextSize);
    label->setPosition(kBox.width - 35, kBox.height / 2);
    box->addChild(std::move(label));
    addChild(std::move(box));
    // Waits 1 - 0.3 = 0.7 seconds before the fade, so both together last kSeconds.
    runAction(engine::sequence(engine::delayTime(kSeconds - kFadeSeconds), engine::fadeOut(kFadeSeconds),
                               engine::removeSelf()));
}

}  // namespace host
