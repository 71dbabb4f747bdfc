#pragma once
// The layer of each screen id, made by the controller's loadLayer.

#include <memory>

#include "ui/screen_layer.h"

// A new layer for the screen, or nullptr for ids without one (the title is
// drawn by the controller itself).
std::unique_ptr<ScreenLayer> createScreenLayer(int screen);
