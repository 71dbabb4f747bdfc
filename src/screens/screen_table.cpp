/*
 * Turns a screen id into a newly built layer. A fixed map pairs each id with a small function that
 * makes the layer, so nothing is built until createScreenLayer is asked for that id, and the
 * caller owns what it gets.
 */
#include "screens/screen_table.h"

#include <functional>
#include <map>

#include "mission/zumpelMissionLayer.h"
#include "mission/zumpelMissionSubLayer.h"
#include "play/zumpelNewGameLayer.h"
#include "screens/zumpelLogoLayer.h"
#include "shop/zumpelItemShopNewLayer.h"
#include "shop/zumpelShopLayer.h"
#include "state/game_ids.h"
#include "trophy/zumpelTrophyLayer.h"
#include "tutorial/pimoObotLayer.h"
#include "tutorial/zumpelHelp.h"
#include "tutorial/zumpelTutoItem.h"
#include "tutorial/zumpelTutoMission.h"

namespace {

using Factory = std::function<std::unique_ptr<ScreenLayer>()>;

// One line per screen. The game screen serves both 7 and 24; it tells the
// tutorial game by m_nGameFlag.
const std::map<int, Factory>& screenFactories() {
    // Built on the first call and kept for later ones. The lambdas return pointers to different
    // layer types, which the Factory signature converts to ScreenLayer; a new screen class must
    // therefore derive from it.
    static const std::map<int, Factory> factories = {
        {kScreenLogo, [] { return zumpelLogoLayer::create(); }},
        {kScreenItemShop, [] { return zumpelItemShopNewLayer::create(); }},
        {kScreenCoinShop, [] { return zumpelShopLayer::create(); }},
        {kScreenGame, [] { return zumpelNewGameLayer::create(); }},
        {kScreenMissions, [] { return zumpelMissionLayer::create(); }},
        {kScreenSubMissions, [] { return zumpelMissionSubLayer::create(); }},
        {kScreenTrophies, [] { return zumpelTrophyLayer::create(); }},
        {kScreenHelp, [] { return zumpelHelp::create(); }},
        {kScreenInformation, [] { return pimoObotLayer::create(); }},
        {kScreenMissionTutorial, [] { return zumpelTutoMission::create(); }},
        {kScreenItemShopTutorial, [] { return zumpelTutoItem::create(); }},
        {kScreenTutorialGame, [] { return zumpelNewGameLayer::create(); }},
    };
    return factories;
}

}  // namespace

std::unique_ptr<ScreenLayer> createScreenLayer(int screen) {
    const auto& factories = screenFactories();
    const auto it = factories.find(screen);
    // Ids without an entry, such as the title (2), end here; loadLayer takes the null as nothing
    // to add.
    if (it == factories.end()) return nullptr;
    return it->second();
}
