#pragma once
// Small shared pictures (heart, coin, clock, ...) painted at any size, used
// inside buttons and panels and as icons of their own.

#include <string>

#include "paint/canvas.h"

namespace assetgen {

void paintHeart(const Canvas& c, double cx, double cy, double size);
void paintCoin(const Canvas& c, double cx, double cy, double radius);
void paintClock(const Canvas& c, double cx, double cy, double radius, const Rgba& rim);
void paintCup(const Canvas& c, double cx, double cy, double size, const Rgba& metal);
void paintLock(const Canvas& c, double cx, double cy, double size);
void paintCheck(const Canvas& c, double cx, double cy, double size, const Rgba& color);
void paintStarBadge(const Canvas& c, double cx, double cy, double radius, const Rgba& color);

// Icons by name, as used by buttons: heart, coin, clock, trophy, games,
// help, info, back, play, pause, cart, star. False if the name is unknown.
bool paintNamedIcon(const Canvas& c, const std::string& name, double cx, double cy, double size);

}  // namespace assetgen
