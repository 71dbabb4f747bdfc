/*
 * Shows the settings panel and keeps its own copy of the settings, which the switches edit in
 * place. Each row pairs a flip function, which changes one field of that copy, with a look
 * function, which derives the picture and caption from the same field, so a row stores no state of
 * its own. A tap runs flip, redraws the rows and then hands the whole copy to the changed
 * callback. The close button and the back key both end in close(), which removes the layer and
 * then reports that it has gone.
 */
#include "host/desktop/settings_layer.h"

#include <array>
#include <iterator>

#include "engine/label.h"
#include "engine/sprite.h"
#include "host/desktop/messages.h"
#include "state/catalogue.h"

namespace host {

namespace {

constexpr engine::Color4B kDim{0, 0, 0, 150};
constexpr engine::Color3B kTextColor{74, 44, 26};
constexpr engine::Color3B kNoteColor{128, 92, 60};
constexpr engine::Color3B kCaptionColor{255, 255, 255};
// The panel picture is 440 x 580, centred: its title plate on the top
// edge, a row per switch, the close button near the bottom edge.
constexpr engine::Vec2 kPanelCentre{240, 400};
constexpr float kTitleY = 652;
constexpr float kFirstRowY = 575;
// The five rows land at y 575, 507, 439, 371 and 303, and the 48 high switches keep 20 between
// their touch boxes. The note follows at 263, above the close button, whose box ends at 204. A
// sixth row would run into both.
constexpr float kRowPitch = 68;
constexpr float kNameX = 48;
constexpr float kSwitchX = 372;
constexpr engine::Size kSwitchSize{120, 48};
constexpr float kCloseY = 176;
constexpr engine::Size kCloseSize{170, 56};
constexpr float kTextSize = 22;
constexpr float kTitleSize = 26;
constexpr float kNoteSize = 16;

const char* const kOnFace = "host/switch_on.png";
const char* const kOffFace = "host/switch_off.png";
const char* const kLanguageFace = "host/switch_language.png";

std::string onOff(bool on) {
    return desktopText(on ? desktop_text::kSettingsOn : desktop_text::kSettingsOff);
}

// A touch box of the button's size with its picture and caption centred on it.
engine::Node* addButtonBox(engine::Node& parent, engine::Vec2 centre, engine::Size size, const char* picture,
                           engine::Sprite*& face, engine::Label*& caption) {
    auto box = engine::LayerColor::create({0, 0, 0, 0}, size.width, size.height);
    // The position is the box's lower left corner, so half the size comes off the centre: a switch
    // centred at x 372 and 120 wide starts at 312.
    box->setPosition(centre.x - size.width / 2, centre.y - size.height / 2);
    const engine::Vec2 middle{size.width / 2, size.height / 2};
    auto sprite = engine::Sprite::create(picture);
    sprite->setPosition(middle);
    // The box takes over the sprite, and the caller gets a plain pointer for changing the picture
    // later. The cast is sound because the node just added is a Sprite; the caption below works
    // the same way.
    face = static_cast<engine::Sprite*>(box->addChild(std::move(sprite)));
    auto label = engine::Label::create("", "", kTextSize);
    label->setColor(kCaptionColor);
    label->setPosition(middle);
    caption = static_cast<engine::Label*>(box->addChild(std::move(label)));
    return parent.addChild(std::move(box));
}

// Both ends of the touch must lie in the box, so sliding off before lifting cancels the tap.
bool tapped(const engine::Node& node, const engine::Touch& touch) {
    const engine::Rect box = node.worldBoundingBox();
    return box.contains(touch.startLocation) && box.contains(touch.location);
}

// The next shipped language after code.
std::string nextLanguage(const std::string& code) {
    // The search wraps at the end of the list: with three languages, index 2 leads to (2 + 1) % 3
    // = 0.
    for (std::size_t i = 0; i < kCatalogueLanguages.size(); ++i) {
        if (kCatalogueLanguages[i] == code)
            return std::string(kCatalogueLanguages[(i + 1) % kCatalogueLanguages.size()]);
    }
    // A code that is not in the list, an empty one included, moves on to the base language.
    return std::string(kBaseLanguage);
}

}  // namespace

std::unique_ptr<SettingsLayer> SettingsLayer::create(const HostSettings& settings, Changed changed,
                                                     std::function<void()> closed) {
    return std::make_unique<SettingsLayer>(settings, std::move(changed), std::move(closed));
}

SettingsLayer::SettingsLayer(const HostSettings& settings, Changed changed, std::function<void()> closed)
    : m_settings(settings), m_changed(std::move(changed)), m_closed(std::move(closed)) {
    setTag(kTag);
    setTouchEnabled(true);
    setModal(true);

    addChild(engine::LayerColor::create(kDim));
    auto panel = engine::Sprite::create("host/settings_panel.png");
    panel->setPosition(kPanelCentre);
    addChild(std::move(panel));
    auto plate = engine::Sprite::create("host/settings_title.png");
    plate->setPosition(kPanelCentre.x, kTitleY);
    addChild(std::move(plate));
    auto title = engine::Label::create(desktopText(desktop_text::kSettingsTitle), "", kTitleSize);
    title->setPosition(kPanelCentre.x, kTitleY);
    addChild(std::move(title));

    // The inner lambdas hold a reference to the field passed in, not a copy, and run long after
    // the constructor has returned. Pass fields of m_settings here, never of the settings
    // parameter, which may be gone by then.
    auto onOffLook = [](const bool& on) {
        return [&on] { return Look{on ? kOnFace : kOffFace, onOff(on)}; };
    };
    auto flipper = [](bool& on) { return [&on] { on = !on; }; };
    float y = kFirstRowY;
    addSwitch(desktop_text::kSettingsMusic, y, flipper(m_settings.music), onOffLook(m_settings.music));
    y -= kRowPitch;
    addSwitch(desktop_text::kSettingsEffects, y, flipper(m_settings.effects), onOffLook(m_settings.effects));
    y -= kRowPitch;
    addSwitch(desktop_text::kSettingsHint, y, flipper(m_settings.hint), onOffLook(m_settings.hint));
    y -= kRowPitch;
    addSwitch(desktop_text::kSettingsFullscreen, y, flipper(m_settings.fullscreen),
              onOffLook(m_settings.fullscreen));
    y -= kRowPitch;
    // Language has more than two values, so its flip steps through the list, and its caption is
    // looked up again at each redraw.
    addSwitch(
        desktop_text::kSettingsLanguage, y,
        [this] { m_settings.language = nextLanguage(m_settings.language); },
        [this] {
            return Look{kLanguageFace, desktopLanguageName(m_settings.language)};
        });
    // The catalogue and the pictures with words are read as screens are
    // made: a new language shows from the next launch.
    auto note = engine::Label::create(desktopText(desktop_text::kSettingsLanguageNote), "", kNoteSize);
    note->setColor(kNoteColor);
    note->setPosition(kPanelCentre.x, y - 40);
    addChild(std::move(note));

    // The close button never changes its look, so these pointers stay local; the caption serves
    // once, to set the text.
    engine::Sprite* closeFace = nullptr;
    engine::Label* closeCaption = nullptr;
    m_closeButton = addButtonBox(*this, {kPanelCentre.x, kCloseY}, kCloseSize, "host/settings_close.png",
                                 closeFace, closeCaption);
    closeCaption->setString(desktopText(desktop_text::kSettingsClose));
    // Rows are created with the off picture and an empty caption. This pass, after the last
    // addSwitch, gives them their real look.
    showSwitches();
}

void SettingsLayer::addSwitch(std::string_view name, float y, std::function<void()> flip,
                              std::function<Look()> look) {
    auto label = engine::Label::create(desktopText(name), "", kTextSize);
    label->setColor(kTextColor);
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(kNameX, y);
    addChild(std::move(label));
    Switch added;
    added.box = addButtonBox(*this, {kSwitchX, y}, kSwitchSize, kOffFace, added.face, added.caption);
    added.flip = std::move(flip);
    added.look = std::move(look);
    m_switches.push_back(std::move(added));
}

void SettingsLayer::showSwitches() {
    for (Switch& shown : m_switches) {
        const Look look = shown.look();
        shown.face->setTexture(look.face);
        shown.caption->setString(look.caption);
    }
}

void SettingsLayer::onTouchesEnded(const engine::Touches& touches) {
    for (const engine::Touch& touch : touches) {
        // The close button is tested first for each touch, and closing ends the handling, so later
        // touches cannot flip a switch on a panel that is going away.
        if (tapped(*m_closeButton, touch)) {
            close();
            return;
        }
        for (Switch& touched : m_switches) {
            if (!tapped(*touched.box, touch)) continue;
            touched.flip();
            showSwitches();
            if (m_changed) m_changed(m_settings);
            // At most one switch changes per event, even when two fingers lift together.
            return;
        }
    }
}

void SettingsLayer::close() {
    // Keeps a repeated close from removing the layer and calling m_closed twice.
    if (m_closing) return;
    m_closing = true;
    removeFromParent();
    if (m_closed) m_closed();
}

}  // namespace host
