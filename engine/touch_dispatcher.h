#pragma once
// Delivers touches to menus and layers (internal to the director).
//
// A touch that begins on an enabled, visible item of a menu belongs to that
// menu until it ends; every other touch goes, as one set per event, to each
// touch-enabled layer on screen, front to back. The dispatcher fills in each
// touch's start and previous locations from its own record.

#include <unordered_map>
#include <vector>

#include "engine/touch.h"

namespace engine {

class Layer;
class Menu;
class Node;

class TouchDispatcher {
public:
    enum class Phase { Began, Moved, Ended, Cancelled };

    // active: the trees that take input now; all: every tree, so that a menu
    // left out (under a modal layer, hidden, disabled) can cancel its touch.
    void dispatch(Phase phase, const Touches& touches, const std::vector<Node*>& active,
                  const std::vector<Node*>& all);
    void clear() { m_touches.clear(); }

private:
    struct Record {
        Vec2 start;
        Vec2 previous;
        Menu* menu = nullptr;
        bool claimed = false;
    };
    struct Targets {
        std::vector<Menu*> menus;
        std::vector<Layer*> layers;
    };
    static void collect(Node* node, bool active, Targets& targets, std::vector<Menu*>& allMenus);
    Touch track(Phase phase, const Touch& touch);

    std::unordered_map<int, Record> m_touches;
};

}  // namespace engine
