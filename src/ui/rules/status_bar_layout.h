#pragma once
// Where the status bar puts its parts on each screen that holds one.

struct StatusBarLayout {
    int heartsDy = 0;  // vertical offset of the hearts row
    int coinsDx = 0;   // offset of the coins group
    int coinsDy = 0;
    bool showLevel = false;  // level panel, digits and name title
    bool showCoins = true;   // coin panel and digits
    bool showShopButton = true;
    bool shopButtonEnabled = true;
    bool showBackButton = false;
    float backX = 0;
    float backY = 0;
    bool heartButtonEnabled = true;
};

StatusBarLayout statusBarLayout(int screen);
