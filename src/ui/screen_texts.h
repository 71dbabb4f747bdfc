#pragma once
// The game's text catalogue, read once per process from the asset pack and
// shared by every screen. Sections taken from it stay valid for the whole
// run, so a screen may keep them.

#include "state/catalogue.h"

namespace ui {

const TextCatalogue& screenTexts();

}  // namespace ui
