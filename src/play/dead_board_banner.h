#pragma once
// The banner over a board that offers no move as its pieces are shuffled:
// the catalogue's text on a dark strip across the board, in and out as the
// game's banners go.

#include "engine/node.h"

class DeadBoardBanner {
public:
    // Adds the banner, hidden, as the parent's next child.
    explicit DeadBoardBanner(engine::Node& parent);

    void show();

private:
    engine::Node* m_banner = nullptr;
};
