/*
 * Chooses the next screen and the music change for a switch or back request, without carrying
 * anything out. Screens with a single way onward ignore the requested id, while menu screens
 * accept only the ids they list and drop the rest. A result that names no music leaves the music
 * as it is.
 */
#include "screens/rules/screen_flow_rules.h"

#include "state/game_ids.h"
#include "state/globals.h"

namespace {

bool isOneOf(int value, std::initializer_list<int> set) {
    for (int v : set) {
        if (v == value) return true;
    }
    return false;
}

// Where a game and the item shop return to: the missions after the ranking
// mode, the chapter's sub-missions otherwise.
int missionsOrSubMissions() {
    return m_nSelectMission == kRankingMode ? kScreenMissions : kScreenSubMissions;
}

}  // namespace

std::optional<ScreenSwitch> switchFor(int current) {
    const int request = m_nNowFlag;
    switch (current) {
        case kScreenLogo:
            return ScreenSwitch{current, kScreenTitle, MusicChange::kTitleMusic};
        case kScreenTitle:
            // Only the exact value 1 counts as a finished tutorial; anything else leads into it.
            return ScreenSwitch{current, m_saveTutorialOk == 1 ? kScreenMissions : kScreenMissionTutorial};
        case kScreenItemShop:
            // The game is reached from here and not from the mission screens, whose lists leave it
            // out. The music stops on the way in.
            if (request == kScreenGame) return ScreenSwitch{current, kScreenGame, MusicChange::kStop};
            if (isOneOf(request, {kScreenCoinShop, kScreenTrophies, kScreenHelp, kScreenInformation}))
                return ScreenSwitch{current, request};
            return std::nullopt;
        case kScreenCoinShop:
            if (isOneOf(request, {kScreenTrophies, kScreenHelp, kScreenInformation}))
                return ScreenSwitch{current, request};
            return std::nullopt;
        case kScreenGame:
        case kScreenTutorialGame:
            // Both games leave by the selected mode, whatever id was requested.
            return ScreenSwitch{current, missionsOrSubMissions(), MusicChange::kRestartTitleMusic};
        case kScreenMissions:
            // The sub-missions can be entered from here but not from the item shop or the
            // overlays, which get there only by going back.
            if (isOneOf(request, {kScreenSubMissions, kScreenCoinShop, kScreenItemShop, kScreenTrophies,
                                  kScreenHelp, kScreenInformation}))
                return ScreenSwitch{current, request};
            return std::nullopt;
        case kScreenSubMissions:
            if (isOneOf(request,
                        {kScreenItemShop, kScreenCoinShop, kScreenTrophies, kScreenHelp, kScreenInformation}))
                return ScreenSwitch{current, request};
            return std::nullopt;
        case kScreenTrophies:
            if (isOneOf(request, {kScreenCoinShop, kScreenHelp, kScreenInformation}))
                return ScreenSwitch{current, request};
            return std::nullopt;
        case kScreenMissionTutorial:
            return ScreenSwitch{current, kScreenItemShopTutorial};
        case kScreenItemShopTutorial:
            return ScreenSwitch{current, kScreenTutorialGame, MusicChange::kStop};
        // Help and information end up here too: they accept no switch and are left only through
        // backFor.
        default:
            return std::nullopt;
    }
}

std::optional<ScreenSwitch> backFor(int current) {
    switch (current) {
        case kScreenItemShop:
        case kScreenGame:
            // The title music is restarted because entering the shop or the game replaced or
            // stopped it.
            return ScreenSwitch{current, missionsOrSubMissions(), MusicChange::kRestartTitleMusic};
        case kScreenCoinShop:
        case kScreenTrophies:
        case kScreenHelp:
        case kScreenInformation:
            // The overlay requests never record an overlay here
            // (state/screen_requests.h).
            return ScreenSwitch{current, m_nPreFlag};
        case kScreenTutorialGame:
            // Unlike a switch out of the tutorial game, going back ignores the mode: with a mode
            // other than ranking, switchFor gives the sub-missions and this gives the missions.
            return ScreenSwitch{current, kScreenMissions, MusicChange::kRestartTitleMusic};
        case kScreenMissions:
            return ScreenSwitch{current, kScreenTitle};
        case kScreenSubMissions:
            return ScreenSwitch{current, kScreenMissions};
        // The logo, the title and the two tutorial screens before the tutorial game have no way
        // back.
        default:
            return std::nullopt;
    }
}
