#pragma once
// The animal customers' pictures, for other pictures that show one.

#include <string>

#include "paint/canvas.h"

namespace assetgen {

// Draws customer `animal` ("bee" .. "tiger") in pose 1..4 (stand, wave,
// served, eat), its feet at (cx, bottom), `height` points tall.
void paintCustomer(const Canvas& c, const std::string& animal, int pose, double cx, double bottom,
                   double height);

}  // namespace assetgen
