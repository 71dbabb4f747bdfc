/*
 * Builds the table of picture styles once, on first use, by passing one map through the register
 * functions, and gives drawing code a lookup for parameters it cannot do without.
 */
#include "art/styles.h"

namespace assetgen {

const StyleTable& pictureStyles() {
    static const StyleTable table = [] {
        StyleTable t;
        registerPieceStyles(t);
        registerAnimalStyles(t);
        registerUiStyles(t);
        registerDigitStyles(t);
        registerEffectStyles(t);
        registerTrophyStyles(t);
        registerSceneStyles(t);
        registerIconStyles(t);
        registerSvgStyles(t);
        registerHudStyles(t);
        registerShopStyles(t);
        registerMissionStyles(t);
        return t;
    }();
    return table;
}

std::string requireParam(const ManifestEntry& entry, const std::string& key) {
    // Only a missing key throws; a key with an empty value passes.
    auto it = entry.params.find(key);
    if (it == entry.params.end()) throw StyleError("style " + entry.style + " needs " + key + "=");
    return it->second;
}

}  // namespace assetgen
