#pragma once
// Delivers touches to menus and layers (internal to the director).
//
// A touch that begins on an enabled, visible item of a menu belongs to that
// menu until it ends; every other touch goes, as one set per event, to each
// touch-enabled layer on screen, front to back. The dispatcher fills in each
// touch's start and previous locations from its own record.
//
// The shown layers and menus are kept in a list that is rebuilt only when a
// layer or menu was added, removed, shown, hidden or reordered; the walk
// that rebuilds it enters only subtrees that hold one.

#include <cstdint>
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

    // roots: the trees that take input now, front-most first. A menu that
    // holds a touch but is no longer in them (under a modal layer, hidden,
    // disabled) is told that its touch was cancelled.
    void dispatch(Phase phase, const Touches& touches, const std::vector<Node*>& roots);
    void clear();

private:
    struct Record {
        Vec2 start;
        Vec2 previous;
        Menu* menu = nullptr;
        bool claimed = false;
    };
    const std::vector<Layer*>& shownTargets(const std::vector<Node*>& roots);
    static void collect(Node* node, std::vector<Layer*>& targets);
    Touch track(Phase phase, const Touch& touch);

    std::unordered_map<int, Record> m_touches;
    std::vector<Layer*> m_shown;  // layers and menus, front to back
    std::vector<Node*> m_shownRoots;
    std::uint64_t m_shownVersion = 0;
    bool m_shownValid = false;
};

}  // namespace engine
