/*
 * Builds the status bar's layout for a screen id by changing the struct's defaults in three
 * passes: offsets and visible parts, then the buttons the tutorials turn off, then the back
 * button. A screen named in none of them keeps the defaults, with coins and shop button shown and
 * no back button.
 */
#include "ui/rules/status_bar_layout.h"

#include "state/game_ids.h"

StatusBarLayout statusBarLayout(int screen) {
    StatusBarLayout layout;
    switch (screen) {
        case kScreenItemShop:
        // The tutorial shares the item shop's case so that its bar looks the same; only the later
        // passes tell them apart.
        case kScreenItemShopTutorial:
            layout.heartsDy = 55;
            layout.coinsDx = -30;
            layout.coinsDy = -53;
            break;
        case kScreenSubMissions:
            layout.heartsDy = 55;
            layout.showCoins = false;
            layout.showShopButton = false;
            // Shown and enabled are separate flags, so hiding the shop button does not turn it off
            // by itself.
            layout.shopButtonEnabled = false;
            break;
        case kScreenMissions:
        case kScreenMissionTutorial:
            layout.heartsDy = -3;
            layout.showLevel = true;
            break;
        case kScreenTrophies:
            layout.heartsDy = 70;
            layout.coinsDx = -20;
            layout.coinsDy = -37;
            break;
        case kScreenCoinShop:
            layout.showLevel = true;
            break;
        default:
            break;
    }
    // Here the buttons stay visible but off. The mission tutorial thus ends with heartsDy = -3,
    // the level shown, and both the shop and heart buttons disabled.
    if (screen == kScreenMissionTutorial || screen == kScreenItemShopTutorial) {
        layout.shopButtonEnabled = false;
        layout.heartButtonEnabled = false;
    }
    // The tutorial screens are left out of this switch, so they get no back button.
    switch (screen) {
        case kScreenItemShop:
        case kScreenSubMissions:
            layout.showBackButton = true;
            layout.backX = 434;
            layout.backY = 622;
            break;
        case kScreenMissions:
            layout.showBackButton = true;
            layout.backX = 434;
            layout.backY = 564;
            break;
        case kScreenCoinShop:
            layout.showBackButton = true;
            layout.backX = 426;
            layout.backY = 508;
            break;
        case kScreenTrophies:
            layout.showBackButton = true;
            layout.backX = 446;
            layout.backY = 635;
            break;
        default:
            break;
    }
    return layout;
}
