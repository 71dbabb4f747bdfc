#pragma once
// Text drawn with the bundled font, so the pictures' words look like the
// game's labels.

#include <string>
#include <string_view>

#include "paint/canvas.h"

namespace assetgen {

// Must be called once, before any drawing thread starts. False if the font
// file cannot be opened.
bool setFontFile(const std::string& path);

struct TextStyle {
    double size = 20;
    Rgba fill = palette::kWhite;
    Rgba fillBottom = palette::kWhite;  // vertical gradient end
    Rgba outline = palette::kCocoa;
    double outlineWidth = 0;  // 0: no outline
    double shadow = 0;        // drop shadow offset below the text
    double maxWidth = 0;      // shrink the size until the text fits; 0: no limit
    double letterSpacing = 0;
};

struct TextBox {
    double width = 0;
    double height = 0;
};

// Ink size of the text at the style's size (before any shrinking).
TextBox measureText(const Canvas& canvas, std::string_view text, double size);

// Draws the text with its ink box centred on (cx, cy).
void drawText(const Canvas& canvas, std::string_view text, const TextStyle& style, double cx, double cy);

// Draws a single glyph with the font's hinting, for small crisp digits: the
// glyph's ink box is centred on (cx, cy) and snapped to whole pixels.
void drawCrispText(const Canvas& canvas, std::string_view text, double size, const Rgba& color, double cx,
                   double cy);

}  // namespace assetgen
