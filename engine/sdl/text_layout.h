#pragma once
// The size of a text as SDL_ttf renders it wrapped (TTF_RenderUTF8_*_Wrapped),
// from the font's metrics alone, without rasterising a glyph: the same line
// breaks, then the widest line (no wrap width) or the wrap width, and one
// line skip for each further line. The font's wrapped alignment must be set
// as it will be for rendering (a single left-aligned line keeps its width).

#include <SDL_ttf.h>

#include <optional>
#include <string>

#include "engine/types.h"

namespace engine::sdl {

// nullopt where rendering would give no surface (empty text, zero width).
std::optional<Size> wrappedTextSize(TTF_Font* font, const std::string& text, Uint32 wrapWidth);

}  // namespace engine::sdl
