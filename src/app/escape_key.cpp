#include "app/escape_key.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/director.h"
#include "engine/menu.h"
#include "host/desktop/desktop_host.h"
#include "play/rules/phase_machine.h"
#include "state/asset_ids.h"
#include "state/game_ids.h"
#include "state/globals.h"

namespace app {

namespace {

// The pictures of the buttons that take a screen back: the status bar's
// back button, the OK of the help pages and the result, the game's pause
// button and the pause box's continue.
constexpr std::array<std::string_view, 4> kBackPictures{
    asset::kBackButton,
    asset::kOkButton,
    asset::kPauseButton,
    asset::kContinueButton,
};

bool isBackButton(const engine::MenuItemImage& item) {
    return std::find(kBackPictures.begin(), kBackPictures.end(), item.normalImage()) != kBackPictures.end();
}

// Front-most first, as a touch would find it.
const engine::MenuItemImage* frontBackButton(const engine::Node& node) {
    if (!node.isVisible()) return nullptr;
    const auto& children = node.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (const engine::MenuItemImage* found = frontBackButton(**it)) return found;
    }
    const auto* item = dynamic_cast<const engine::MenuItemImage*>(&node);
    return item != nullptr && item->isEnabled() && isBackButton(*item) ? item : nullptr;
}

}  // namespace

std::optional<engine::Vec2> escapeTapPoint() {
    // A question of the host answers the back key itself (no).
    if (host::DesktopHost::isAsking()) return std::nullopt;
    // Here the device back key's exit hint is what a player expects.
    if (m_nGameFlag == kScreenLogo || m_nGameFlag == kScreenTitle || m_nGameFlag == kScreenMissions)
        return std::nullopt;
    const engine::Scene* scene = engine::Director::shared().runningScene();
    const engine::MenuItemImage* button = scene != nullptr ? frontBackButton(*scene) : nullptr;
    if (button == nullptr) return std::nullopt;
    const engine::Rect box = button->worldBoundingBox();
    return engine::Vec2{box.x + box.width / 2, box.y + box.height / 2};
}

bool gameInProgress() {
    const bool gameScreen = m_nGameFlag == kScreenGame || m_nGameFlag == kScreenTutorialGame;
    return gameScreen && m_nGamePlayFlag != phase::kOver;
}

}  // namespace app
