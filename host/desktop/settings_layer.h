#pragma once
// The desktop host's settings panel (F2): music, sound effects, the hint
// when stuck, the language and full screen, each a switch that acts at
// once and tells the window, and a close button. Modal like the host's
// questions: it takes every touch and the back key (which closes it).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/layer.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace host {

struct HostSettings {
    bool music = true;
    bool effects = true;
    bool hint = true;
    std::string language;  // a shipped language
    bool fullscreen = false;
};

class SettingsLayer : public engine::Layer {
public:
    static constexpr int kTag = 0x4845;  // the panel in the overlay

    using Changed = std::function<void(const HostSettings&)>;
    static std::unique_ptr<SettingsLayer> create(const HostSettings& settings, Changed changed,
                                                 std::function<void()> closed);
    SettingsLayer(const HostSettings& settings, Changed changed, std::function<void()> closed);

    void onTouchesEnded(const engine::Touches& touches) override;
    void onBackKey() override { close(); }
    void close();

private:
    // What a switch shows: the face picture and its caption.
    struct Look {
        std::string face;
        std::string caption;
    };
    struct Switch {
        engine::Node* box = nullptr;  // the touch box, the switch's own size
        engine::Sprite* face = nullptr;
        engine::Label* caption = nullptr;
        std::function<void()> flip;
        std::function<Look()> look;
    };

    void addSwitch(std::string_view name, float y, std::function<void()> flip, std::function<Look()> look);
    void showSwitches();

    HostSettings m_settings;
    Changed m_changed;
    std::function<void()> m_closed;
    std::vector<Switch> m_switches;
    engine::Node* m_closeButton = nullptr;
    bool m_closing = false;
};

}  // namespace host
