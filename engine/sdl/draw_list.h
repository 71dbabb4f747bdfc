#pragma once
// One frame as the list of drawing commands it is made of, in canvas pixels
// (origin top left), and what changed between two such frames.
//
// A pixel is the result of the commands that cover it, in order. When two
// frames share a sequence of equal commands, a pixel that only those cover
// is the same in both: only the areas of the other commands (those that
// went, and those that came) must be drawn again. Redrawing an area means
// drawing every command that reaches it with the area as clip; a command
// that SDL draws pixel for pixel the same when clipped (a fill, an unscaled
// and unflipped copy) may be cut, any other (scaled, flipped) is drawn
// whole, so the area grows to hold it.

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/types.h"

namespace engine::sdl {

class SdlTexture;

struct DrawCommand {
    // Null for a fill. The texture's serial tells textures apart that
    // happen to be made at the address of one that is gone.
    SdlTexture* texture = nullptr;
    std::uint64_t textureSerial = 0;
    SDL_Rect source{};   // texture pixels; empty = the whole texture
    SDL_FRect target{};  // canvas pixels
    Color4B color;       // a fill's colour; a copy's tint and opacity
    bool flipX = false;
    // Drawn the same, pixel for pixel, when clipped (see above).
    bool cutsExactly = false;

    // The pixels it may change: its target cut to whole pixels as SDL's
    // software renderer places it.
    SDL_Rect area() const;
    friend bool operator==(const DrawCommand& a, const DrawCommand& b);
};

using DrawList = std::vector<DrawCommand>;

// The areas of the canvas to draw again so that `after` drawn over a canvas
// showing `before` gives the pixels of `after` drawn whole. Empty when
// nothing changed; the whole canvas when most of it would be drawn anyway.
std::vector<SDL_Rect> changedAreas(const DrawList& before, const DrawList& after, SDL_Rect canvas);

}  // namespace engine::sdl
