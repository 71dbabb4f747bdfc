#pragma once
// Drawing styles of the manifest: each style name maps to a function that
// draws one picture of the entry's size from the entry's parameters.

#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "manifest.h"
#include "paint/canvas.h"

namespace assetgen {

// A parameter that a style cannot draw from.
struct StyleError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using DrawFn = std::function<void(const Canvas&, const ManifestEntry&)>;
using StyleTable = std::map<std::string, DrawFn>;

// Every picture style, by name.
const StyleTable& pictureStyles();

void registerPieceStyles(StyleTable& table);
void registerAnimalStyles(StyleTable& table);
void registerUiStyles(StyleTable& table);
void registerDigitStyles(StyleTable& table);
void registerEffectStyles(StyleTable& table);
void registerTrophyStyles(StyleTable& table);
void registerSceneStyles(StyleTable& table);
void registerIconStyles(StyleTable& table);
void registerSvgStyles(StyleTable& table);
void registerHudStyles(StyleTable& table);
void registerShopStyles(StyleTable& table);
void registerMissionStyles(StyleTable& table);

// The entry's parameter, or a StyleError naming it when it is missing.
std::string requireParam(const ManifestEntry& entry, const std::string& key);

}  // namespace assetgen
