// Digit strips: ten frames of exactly the frame size, digit d in frame d,
// and the small signs drawn beside numbers (comma, plus, percent, times).

#include <cairo.h>

#include <cmath>
#include <string>

#include "art/styles.h"
#include "paint/text.h"

namespace assetgen {

namespace {

struct Frame {
    int width = 0;
    int height = 0;
};

Frame parseFrame(const ManifestEntry& e) {
    std::string text = requireParam(e, "frame");
    auto x = text.find('x');
    Frame f;
    try {
        f.width = std::stoi(text.substr(0, x));
        f.height = std::stoi(text.substr(x + 1));
    } catch (...) {
        throw StyleError("frame must be WIDTHxHEIGHT");
    }
    if (f.width * 10 != e.width || f.height != e.height) {
        throw StyleError("a digit strip is ten frames wide: size must be " + std::to_string(f.width * 10) +
                         "x" + std::to_string(f.height));
    }
    return f;
}

TextStyle numberStyle(const ManifestEntry& e, double size) {
    TextStyle s;
    s.size = size;
    s.fill = parseColor(e.param("fill", "white"), palette::kWhite);
    s.fillBottom = parseColor(e.param("fill2", e.param("fill", "white")), s.fill);
    s.outline = parseColor(e.param("outline", "cocoa"), palette::kCocoa);
    s.outlineWidth = e.number("outlineWidth", 0);
    s.shadow = e.number("shadow", 0);
    return s;
}

// The largest font size whose digits fit the frame with their outline.
double fittingSize(const Canvas& c, const Frame& f, double outline, double fill) {
    double probe = 100;
    double tallest = 0, widest = 0;
    for (int d = 0; d < 10; ++d) {
        TextBox box = measureText(c, std::to_string(d), probe);
        tallest = std::max(tallest, box.height);
        widest = std::max(widest, box.width);
    }
    double byHeight = (f.height * fill - 2 * outline) / tallest * probe;
    double byWidth = (f.width - 2 * outline - 1) / widest * probe;
    return std::min(byHeight, byWidth);
}

void drawDigits(const Canvas& c, const ManifestEntry& e) {
    Frame f = parseFrame(e);
    TextStyle style = numberStyle(e, 0);
    double fill = e.number("fillRatio", 0.84);
    bool crisp = f.height <= 16;
    if (crisp) style.outlineWidth = 0;
    style.size = fittingSize(c, f, style.outlineWidth, fill);
    for (int d = 0; d < 10; ++d) {
        double cx = d * f.width + f.width / 2.0;
        double cy = f.height / 2.0 - style.shadow / 2;
        // Each digit stays inside its own frame, whatever its outline does.
        cairo_save(c.cr());
        cairo_rectangle(c.cr(), d * f.width, 0, f.width, f.height);
        cairo_clip(c.cr());
        if (crisp) {
            drawCrispText(c, std::to_string(d), style.size, style.fill, cx, cy);
        } else {
            drawText(c, std::to_string(d), style, cx, cy);
        }
        cairo_restore(c.cr());
    }
}

// One sign in a box. baseline=F puts the font's baseline at F x height (so a
// comma sits where the digits' foot is); otherwise the ink is centred.
// padLeft / padRight keep points of the box clear on that side, for signs
// that the game places so close to a number that centred ink would touch it.
void drawGlyph(const Canvas& c, const ManifestEntry& e) {
    std::string text = requireParam(e, "text");
    TextStyle style = numberStyle(e, 0);
    double fill = e.number("fillRatio", 0.8);
    double padLeft = e.number("padLeft", 0), padRight = e.number("padRight", 0);
    double inkWidth = c.width() - padLeft - padRight;
    if (inkWidth <= 0) throw StyleError("padLeft and padRight leave no room for the sign");
    double cx = padLeft + inkWidth / 2;
    TextBox box = measureText(c, text, 100);
    double room = 2 * style.outlineWidth + 1;
    style.size = std::min((c.height() * fill - room) / box.height, (inkWidth - room) / box.width) * 100;
    double baseline = e.number("baseline", 0);
    double cy = c.height() / 2.0;
    if (baseline > 0) {
        // Ink box of the glyph relative to its baseline, at the chosen size.
        cairo_save(c.cr());
        TextBox scaled = measureText(c, text, style.size);
        cairo_restore(c.cr());
        cy = c.height() * baseline - scaled.height / 2;
    }
    if (c.height() <= 16 && style.outlineWidth == 0) {
        drawCrispText(c, text, style.size, style.fill, cx, cy);
    } else {
        drawText(c, text, style, cx, cy);
    }
}

}  // namespace

void registerDigitStyles(StyleTable& t) {
    t["digits"] = drawDigits;
    t["glyph"] = drawGlyph;
}

}  // namespace assetgen
