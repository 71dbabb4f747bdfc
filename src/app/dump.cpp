/*
 * Builds the JSON snapshot of the running game: the globals first, then the values passed in, then
 * the visible nodes and the board where asked for. The node part walks the running scene and then
 * the overlay through one collector, which sorts each shown node into sprites, labels or items and
 * skips nodes of other kinds. Places, scales and opacities are worked out along the parent chain,
 * so the numbers describe the node as it appears on screen and not as it is stored.
 */
#include "app/dump.h"

#include <cmath>

#include "engine/director.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "play/board/rules/board_json.h"
#include "play/board/zumpelPuzzleRankLayer.h"
#include "play/game_phases.h"
#include "state/globals.h"
#include "state/globals_json.h"

namespace app {

namespace {

// Scale and opacity with every ancestor's share included. The defaults are the neutral values,
// full size and fully opaque, from which the walk starts.
struct WorldLook {
    float scale = 1;
    int opacity = 255;
};

// Multiplies from the node up to its root. Only scaleX is followed, so a different vertical scale
// does not show here. Opacity stays a fraction until the end and is rounded once: 128 under a
// parent of 128 gives about 0.252, reported as 64.
WorldLook worldLook(const engine::Node& node) {
    WorldLook look;
    float opacity = 1;
    for (const engine::Node* n = &node; n != nullptr; n = n->parent()) {
        look.scale *= n->scaleX();
        opacity *= n->opacity() / 255.0f;
    }
    look.opacity = static_cast<int>(std::lround(opacity * 255.0f));
    return look;
}

// A node's position is given in its parent's space, so the parent does the conversion; a root has
// no parent and its position already counts as world space.
engine::Vec2 worldPosition(const engine::Node& node) {
    const engine::Node* parent = node.parent();
    return parent != nullptr ? parent->convertToWorldSpace(node.position()) : node.position();
}

// Visible down to the root: an invisible ancestor hides the node.
bool shown(const engine::Node& node) {
    for (const engine::Node* n = &node; n != nullptr; n = n->parent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

void collect(const engine::Node& root, nlohmann::json& sprites, nlohmann::json& labels,
             nlohmann::json& items) {
    root.visitTree([&](const engine::Node& node) {
        if (!shown(node)) return;
        // Drawing order across sprites, labels and items, so a check can tell what lies on top.
        const int order = static_cast<int>(sprites.size() + labels.size() + items.size());
        // The three sizes add up to the number of nodes reported so far: after two sprites and one
        // label the next node gets order 3.
        const engine::Vec2 at = worldPosition(node);
        const WorldLook look = worldLook(node);
        if (const auto* item = dynamic_cast<const engine::MenuItemImage*>(&node)) {
            const engine::Rect box = node.worldBoundingBox();
            items.push_back({{"image", item->shownImage()},
                             {"enabled", item->isEnabled()},
                             {"x", at.x},
                             {"y", at.y},
                             {"box", {box.x, box.y, box.width, box.height}},
                             {"order", order}});
        } else if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) {
            // A menu item's own pictures are reported with the item.
            if (dynamic_cast<const engine::MenuItemImage*>(node.parent()) != nullptr) return;
            const engine::Rect r = sprite->textureRect();
            const engine::Rect box = node.worldBoundingBox();
            sprites.push_back({{"image", sprite->texturePath()},
                               {"rect", {r.x, r.y, r.width, r.height}},
                               {"x", at.x},
                               {"y", at.y},
                               {"box", {box.x, box.y, box.width, box.height}},
                               {"scale", look.scale},
                               {"opacity", look.opacity},
                               {"order", order}});
        } else if (const auto* label = dynamic_cast<const engine::Label*>(&node)) {
            const engine::Color3B c = label->color();
            const engine::Rect box = node.worldBoundingBox();
            labels.push_back({{"text", label->string()},
                              {"x", at.x},
                              {"y", at.y},
                              {"box", {box.x, box.y, box.width, box.height}},
                              {"size", label->fontSize()},
                              {"color", {c.r, c.g, c.b}},
                              {"opacity", look.opacity},
                              {"order", order}});
        }
    });
}

}  // namespace

nlohmann::json dumpNodes() {
    nlohmann::json sprites = nlohmann::json::array();
    nlohmann::json labels = nlohmann::json::array();
    nlohmann::json items = nlohmann::json::array();
    engine::Director& director = engine::Director::shared();
    // The overlay goes second into the same arrays, so its nodes continue the scene's order
    // numbers and rank above them.
    if (director.runningScene() != nullptr) collect(*director.runningScene(), sprites, labels, items);
    collect(*director.overlay(), sprites, labels, items);
    return {{"sprites", sprites},
            {"labels", labels},
            {"items", items},
            {"missingImages", engine::TextureCache::shared().missingImages()}};
}

nlohmann::json makeDump(const DumpParts& parts, int wallClock, nlohmann::json requests) {
    nlohmann::json out = globalsToJson();
    out["screen"] = m_nGameFlag;
    out["clock"] = wallClock;
    out["requests"] = std::move(requests);
    if (parts.nodes) out.update(dumpNodes());
    if (parts.board) {
        const GamePhases* game = GamePhases::current();
        // The key is absent when the board was not asked for, and null when it was but no game is
        // up.
        out["board"] = game != nullptr ? boardToJson(game->board().rules()) : nlohmann::json(nullptr);
    }
    return out;
}

}  // namespace app
