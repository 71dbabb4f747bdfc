#pragma once
// The game tutorial: an overlay on the tutorial game (screen 24) that holds
// the game in its drop-in phase while a finger and a balloon point at seven
// places of the game screen in turn, one touch each. The seventh touch
// records the chain as done and starts the game with its ready banner;
// the overlay then stays, empty, until the game screen goes.
//
// The game screen creates it, with touches on, while m_bTutoGameOpen is set.

#include <memory>
#include <optional>

#include "tutorial/tutorial_pointer.h"
#include "ui/create_layer.h"
#include "ui/screen_layer.h"

class zumpelTutoGame : public ScreenLayer {
public:
    static std::unique_ptr<zumpelTutoGame> create() { return createLayer(&zumpelTutoGame::init); }
    zumpelTutoGame();

    void itemShopTimer(float dt);
    void drawFinger();
    void onTouchesEnded(const engine::Touches& touches) override;

private:
    void init();

    std::optional<TutorialPointer> m_pointer;
};
