#pragma once
// The note over the player's first ranking game, the practice round that
// ends at its score limit: said before the game starts and again when the
// limit ends it, so the early stop does not read as a broken clock.

#include "engine/label.h"
#include "engine/node.h"
#include "engine/sprite.h"

class PracticeNotice {
public:
    // Adds the panel and its two lines to `parent`, hidden.
    explicit PracticeNotice(engine::Node& parent);

    // Whether the game now played is the practice round.
    static bool practiceRound();

    void showStart();
    void showEnd();
    void hide();

private:
    void show(const char* titleKey);
    void setShown(bool shown);

    engine::Sprite* m_panel;
    engine::Label* m_title;
    engine::Label* m_rule;
};
