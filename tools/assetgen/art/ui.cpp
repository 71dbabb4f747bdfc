// Buttons, panels, banners, plates, tags, tabs and the other pieces of the
// menus' visual language.

#include <cmath>
#include <sstream>
#include <vector>

#include "art/icons.h"
#include "art/styles.h"
#include "paint/text.h"

namespace assetgen {

namespace {

Rgba colorParam(const ManifestEntry& e, const std::string& key, const Rgba& fallback) {
    return parseColor(e.param(key), fallback);
}

// Only the exact value 1 counts as pressed; other text, such as true, gives the raised look.
bool pressed(const ManifestEntry& e) { return e.param("pressed") == "1"; }

// White text outlined with a much darker shade of the surface it stands on, so the outline suits
// whatever colour the entry picks. Size 20 gives an outline of 2.2 and a shadow of 1.2; small
// sizes keep at least 1 for both. Callers may change fields afterwards, as the plate and the tag
// do.
TextStyle captionStyle(double size, const Rgba& color, double maxWidth) {
    TextStyle t;
    t.size = size;
    t.fill = palette::kWhite;
    t.fillBottom = Rgba{1, 0.97, 0.88};
    t.outline = color.lighter(-0.55);
    t.outlineWidth = std::max(1.0, size * 0.11);
    t.shadow = std::max(1.0, size * 0.06);
    t.maxWidth = maxWidth;
    return t;
}

// A raised button face with a darker lip under it; pressed, the face sits on
// the lip. Returns the face's rectangle centre y.
double paintButtonFace(const Canvas& c, double x, double y, double w, double h, double radius, Rgba color,
                       bool down) {
    cairo_t* cr = c.cr();
    // For h = 60 the lip is 5 and the outline 2.7, which leaves 52.3 for the face. The lip's box
    // then ends 58.65 below y, and the outer half of its outline reaches exactly 60.
    double lip = std::max(2.0, std::round(h * 0.09));
    double ow = std::max(1.5, h * 0.045);
    if (down) color = color.lighter(-0.12);
    // Pressed, the face moves down by the lip's height and lands exactly on the lip's box, so it
    // covers it.
    double faceY = down ? y + lip : y;
    double faceH = h - lip - ow;
    // Lip.
    roundedRectPath(cr, x + ow / 2, y + lip + ow / 2, w - ow, faceH, radius);
    c.setColor(color.lighter(-0.45));
    cairo_fill_preserve(cr);
    c.setColor(palette::kCocoa);
    cairo_set_line_width(cr, ow);
    cairo_stroke(cr);
    // Face.
    roundedRectPath(cr, x + ow / 2, faceY + ow / 2, w - ow, faceH, radius);
    cairo_path_t* path = cairo_copy_path(cr);
    paintBody(c, path, faceY, faceY + faceH,
              {color.lighter(0.28), color.lighter(-0.1), palette::kCocoa, ow, 0, down ? 0.2 : 0.45});
    cairo_path_destroy(path);
    // Callers place icon and caption by this value, so both sink with the face: for y = 0 and h =
    // 60 it is 27.5 raised and 32.5 pressed.
    return faceY + ow / 2 + faceH / 2;
}

// Icon and text are both optional. An icon alone is centred and larger; with text it moves to the
// left and the caption is centred in the space that remains.
void drawButton(const Canvas& c, const ManifestEntry& e) {
    Rgba color = colorParam(e, "color", palette::kLeaf);
    double w = c.width(), h = c.height();
    double radius = e.param("shape") == "round" ? std::min(w, h) / 2 : std::min(w, h) * 0.32;
    double cy = paintButtonFace(c, 0, 0, w, h, radius, color, pressed(e));
    std::string icon = e.param("icon");
    std::string text = e.param("text");
    // Close to the real face height, which paintButtonFace does not return: 51.6 against 52.3 for
    // h = 60.
    double faceH = h * 0.86;
    double textLeft = w * 0.08, textRight = w * 0.92;
    if (!icon.empty()) {
        double size = faceH * (text.empty() ? 0.7 : 0.56);
        // With text on a 200 by 60 button the icon is 28.9 wide at ix = 32.4, so the caption
        // starts at 50.5 and may be 133.5 wide, up to textRight at 184.
        double ix = text.empty() ? w / 2 : w * 0.08 + size / 2 + 2;
        paintNamedIcon(c, icon, ix, cy, size);
        // A little air between the icon and its caption.
        textLeft = ix + size / 2 + h * 0.06;
    }
    if (!text.empty()) {
        double size = e.number("textSize", faceH * 0.5);
        TextStyle t = captionStyle(size, color, textRight - textLeft);
        drawText(c, text, t, (textLeft + textRight) / 2, cy);
    }
}

// A square button of the menu bar: an icon over its caption.
void drawMenuButton(const Canvas& c, const ManifestEntry& e) {
    Rgba color = colorParam(e, "color", palette::kTangerine);
    double w = c.width(), h = c.height();
    double cy = paintButtonFace(c, 1, 0, w - 2, h, h * 0.28, color, pressed(e));
    double faceH = h * 0.88;
    // Measured back from the returned centre, so icon and caption move down with a pressed face.
    // For h = 100, raised, top is 1.5, the icon's centre 33.2 and the caption's 71.9.
    double top = cy - faceH / 2;
    paintNamedIcon(c, requireParam(e, "icon"), w / 2, top + faceH * 0.36, faceH * 0.52);
    TextStyle t = captionStyle(faceH * 0.27, color, w - 8);
    drawText(c, requireParam(e, "text"), t, w / 2, top + faceH * 0.8);
}

// A ribbon with folded ends, the word on it.
void paintRibbon(const Canvas& c, double x, double y, double w, double h, const Rgba& color) {
    cairo_t* cr = c.cr();
    double tail = h * 0.45;
    // Tails behind the band.
    for (int side = -1; side <= 1; side += 2) {
        double edge = side < 0 ? x : x + w;
        // The inner end lies 1.6 tails in, under the band that starts one tail in and is painted
        // later, so no gap shows. The notch at 0.61 h is midway between the tail's top at 0.22 h
        // and its bottom at h.
        double inner = edge - side * tail * 1.6;
        cairo_move_to(cr, inner, y + h * 0.22);
        cairo_line_to(cr, edge, y + h * 0.22);
        cairo_line_to(cr, edge - side * tail * 0.5, y + h * 0.61);
        cairo_line_to(cr, edge, y + h);
        cairo_line_to(cr, inner, y + h);
        cairo_close_path(cr);
        c.setColor(color.lighter(-0.35));
        cairo_fill_preserve(cr);
        c.setColor(palette::kCocoa);
        cairo_set_line_width(cr, std::max(1.5, h * 0.04));
        cairo_stroke(cr);
    }
    // The band is only 0.82 h tall, so its middle is at 0.41 h and not at half the height; text
    // has to be placed by that.
    roundedRectPath(cr, x + tail, y, w - 2 * tail, h * 0.82, h * 0.12);
    cairo_path_t* path = cairo_copy_path(cr);
    paintBody(c, path, y, y + h * 0.82,
              {color.lighter(0.3), color.lighter(-0.12), palette::kCocoa, std::max(1.5, h * 0.04), 2, 0.4});
    cairo_path_destroy(path);
}

// The big words of the game screen (READY, START!, TIME UP! ...).
void drawBanner(const Canvas& c, const ManifestEntry& e) {
    Rgba color = colorParam(e, "color", palette::kBerry);
    double w = c.width(), h = c.height();
    // The ribbon is drawn unless ribbon= has a value other than 1. Its band covers 0.2 h to 0.774
    // h, and the text centre at 0.46 h falls near its middle.
    if (e.param("ribbon", "1") == "1") paintRibbon(c, 0, h * 0.2, w, h * 0.7, color);
    TextStyle t;
    t.size = h * 0.56;
    t.fill = palette::kWhite;
    t.fillBottom = palette::kSun.lighter(0.2);
    t.outline = color.lighter(-0.6);
    t.outlineWidth = h * 0.06;
    t.shadow = h * 0.04;
    t.maxWidth = w * 0.86;
    t.letterSpacing = e.number("spacing", 2);
    drawText(c, requireParam(e, "text"), t, w / 2, h * 0.46);
}

// A title plate: a solid rounded board with a word.
void drawPlate(const Canvas& c, const ManifestEntry& e) {
    Rgba color = colorParam(e, "color", palette::kTangerine);
    double w = c.width(), h = c.height();
    double ow = std::max(1.5, h * 0.05);
    roundedRectPath(c.cr(), ow, ow, w - 2 * ow, h - 2 * ow - 2, h * 0.35);
    cairo_path_t* path = cairo_copy_path(c.cr());
    paintBody(c, path, 0, h, {color.lighter(0.3), color.lighter(-0.12), palette::kCocoa, ow, 2, 0.4});
    cairo_path_destroy(path);
    TextStyle t = captionStyle(e.number("textSize", h * 0.5), color, w - h * 0.5);
    Rgba textColor = colorParam(e, "textColor", palette::kWhite);
    // Only the fill is replaced; the outline still derives from the plate's colour, whatever
    // textColor= says.
    t.fill = textColor;
    t.fillBottom = textColor.lighter(-0.05);
    // Read with param, so a plate without text= raises no StyleError here, unlike a banner or a
    // tag.
    drawText(c, e.param("text"), t, w / 2, h / 2 - 1);
}

// A shop tab: rounded on top, flat below.
void drawTab(const Canvas& c, const ManifestEntry& e) {
    Rgba color = colorParam(e, "color", palette::kSky);
    double w = c.width(), h = c.height();
    bool down = pressed(e);
    if (down) color = color.lighter(-0.12);
    cairo_t* cr = c.cr();
    double r = h * 0.4, ow = 2;
    // A pressed tab lowers its top by 2, and its caption with it, while the flat foot stays at h -
    // 2.
    double top = down ? 3 : 1;
    cairo_new_sub_path(cr);
    cairo_arc(cr, ow + r, top + r, r, M_PI, 1.5 * M_PI);
    cairo_arc(cr, w - ow - r, top + r, r, 1.5 * M_PI, 2 * M_PI);
    cairo_line_to(cr, w - ow, h - ow);
    cairo_line_to(cr, ow, h - ow);
    cairo_close_path(cr);
    cairo_path_t* path = cairo_copy_path(cr);
    paintBody(c, path, top, h, {color.lighter(0.3), color.lighter(-0.15), palette::kCocoa, ow, 0, 0.45});
    cairo_path_destroy(path);
    // Captions sit in the upper part: the lower part may be covered by a price tag.
    TextStyle t = captionStyle(h * 0.4, color, w * 0.8);
    drawText(c, requireParam(e, "text"), t, w / 2, top + h * 0.36);
}

// A page frame of the coin shop: the panel with its own tab raised on top at
// tabX; the rest of the tab row is left clear for the other tab's button.
void drawFrame(const Canvas& c, const ManifestEntry& e) {
    Rgba color = colorParam(e, "color", palette::kSky);
    double w = c.width(), h = c.height();
    double tabTop = e.number("tabTop", 34), tabBottom = e.number("tabBottom", 86);
    double tabX = e.number("tabX", w / 2), tabW = e.number("tabW", 170);
    cairo_t* cr = c.cr();
    double r = 22, ow = 3;
    double tr = (tabBottom - tabTop) * 0.4;
    // tabX is the middle of the tab. Both tab sides must stay between the panel's upper corner
    // arcs, which end 25 units from each edge, or the outline crosses itself: with tabW = 170,
    // tabX has to lie from 110 to w - 110.
    double tl = tabX - tabW / 2, tRight = tabX + tabW / 2;
    // Outline of panel and tab as one shape.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, ow, tabBottom + r);
    // Traced clockwise from the left side: round the panel's corner, over the tab, then round the
    // other three corners. cairo_arc adds the straight line from the previous point, so the order
    // of the calls makes the shape.
    cairo_arc(cr, ow + r, tabBottom + r, r, M_PI, 1.5 * M_PI);
    cairo_line_to(cr, tl, tabBottom);
    cairo_arc(cr, tl + tr, tabTop + tr, tr, M_PI, 1.5 * M_PI);
    cairo_arc(cr, tRight - tr, tabTop + tr, tr, 1.5 * M_PI, 2 * M_PI);
    cairo_line_to(cr, tRight, tabBottom);
    cairo_arc(cr, w - ow - r, tabBottom + r, r, 1.5 * M_PI, 2 * M_PI);
    cairo_arc(cr, w - ow - r, h - ow - r - 3, r, 0, 0.5 * M_PI);
    cairo_arc(cr, ow + r, h - ow - r - 3, r, 0.5 * M_PI, M_PI);
    cairo_close_path(cr);
    cairo_path_t* path = cairo_copy_path(cr);
    paintBody(c, path, tabTop, h, {color.lighter(0.25), color.lighter(-0.1), palette::kCocoa, ow, 3, 0.0});
    cairo_path_destroy(path);
    // Inner well where the page's content sits.
    roundedRectPath(cr, 14, tabBottom + 12, w - 28, h - tabBottom - 30, 16);
    Pattern well = verticalGradient(tabBottom, h, palette::kCream, palette::kCreamDeep);
    cairo_set_source(cr, well.get());
    cairo_fill_preserve(cr);
    c.setColor(color.lighter(-0.35));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Dark plates for white captions the game writes on the page.
    std::istringstream cols(e.param("plateCols")), rows(e.param("plateRows"));
    std::vector<double> xs, ys;
    // Each list holds numbers separated by white space, and reading stops at the first thing that
    // is not a number. If either list is empty, no plates are drawn.
    for (double v; cols >> v;) xs.push_back(v);
    for (double v; rows >> v;) ys.push_back(v);
    double pw = e.number("plateW", 116), ph = e.number("plateH", 26);
    // The values are plate centres, and a plate is drawn at every crossing: three columns and two
    // rows make six.
    for (double py : ys) {
        for (double px : xs) {
            roundedRectPath(cr, px - pw / 2, py - ph / 2, pw, ph, ph / 2);
            c.setColor(Rgba{0.30, 0.17, 0.09, 0.9});
            cairo_fill(cr);
        }
    }
    // The caption stays in the tab's upper part: a price tag may sit on its lower part.
    TextStyle t = captionStyle(e.number("captionSize", 20), color, tabW * 0.8);
    drawText(c, requireParam(e, "tab"), t, tabX, tabTop + e.number("captionY", 24));
}

// A framed panel; an optional title on a ribbon across its top edge, an
// optional icon and an optional message line.
void drawPanel(const Canvas& c, const ManifestEntry& e) {
    Rgba fill = colorParam(e, "fill", palette::kCream);
    Rgba border = colorParam(e, "border", palette::kCocoa);
    double w = c.width(), h = c.height();
    // Room above the panel is kept only when there is a title, so titleRoom= has no effect without
    // one.
    double top = e.param("title").empty() ? 0 : e.number("titleRoom", 0);
    paintPanel(c, 0, top, w, h - top, e.number("radius", 24), fill, border);
    if (e.param("well") == "1") {
        double inset = e.number("inset", 14);
        roundedRectPath(c.cr(), inset, top + inset, w - 2 * inset, h - top - 2 * inset - 3, 14);
        Pattern well = verticalGradient(top, h, fill.lighter(-0.06), fill.lighter(-0.14));
        cairo_set_source(c.cr(), well.get());
        cairo_fill_preserve(c.cr());
        c.setColor(border.withAlpha(0.35));
        cairo_set_line_width(c.cr(), 1.5);
        cairo_stroke(c.cr());
    }
    std::string title = e.param("title");
    if (!title.empty()) {
        Rgba color = colorParam(e, "titleColor", palette::kBerry);
        // The ribbon takes at most 80 percent of the picture: for w = 400 a titleWidth of 350 is
        // cut to 320, while the default is 280.
        double rw = std::min(w * 0.8, e.number("titleWidth", w * 0.7)), rh = e.number("titleHeight", 56);
        paintRibbon(c, (w - rw) / 2, e.number("titleY", 6), rw, rh, color);
        TextStyle t = captionStyle(rh * 0.46, color, rw * 0.7);
        drawText(c, title, t, w / 2, e.number("titleY", 6) + rh * 0.4);
    }
    std::string icon = e.param("icon");
    // A false result from paintNamedIcon becomes a StyleError. Icon and message both default to
    // the middle of the picture, so an entry with both has to move at least one of them.
    if (!icon.empty() && !paintNamedIcon(c, icon, e.number("iconX", w / 2), e.number("iconY", h / 2),
                                         e.number("iconSize", h / 3))) {
        throw StyleError("unknown icon " + icon);
    }
    std::string message = e.param("message");
    if (!message.empty()) {
        TextStyle t;
        t.size = e.number("messageSize", 22);
        t.fill = palette::kCocoa;
        t.fillBottom = palette::kCocoa;
        t.maxWidth = w * 0.85;
        drawText(c, message, t, w / 2, e.number("messageY", h / 2));
    }
}

// A small tag with a word (FULL, MAX, LV 2, CLEAR ...).
void drawTag(const Canvas& c, const ManifestEntry& e) {
    Rgba color = colorParam(e, "color", palette::kBerry);
    double w = c.width(), h = c.height();
    double ow = std::max(1.2, h * 0.06);
    roundedRectPath(c.cr(), ow, ow, w - 2 * ow, h - 2 * ow - 1, h * 0.4);
    cairo_path_t* path = cairo_copy_path(c.cr());
    paintBody(c, path, 0, h, {color.lighter(0.3), color.lighter(-0.15), palette::kCocoa, ow, 1, 0.4});
    cairo_path_destroy(path);
    TextStyle t = captionStyle(h * 0.56, color, w - h * 0.4);
    // Drops the shadow that captionStyle sets to at least 1, whatever the size of the tag.
    t.shadow = 0;
    drawText(c, requireParam(e, "text"), t, w / 2, h / 2 - 0.5);
}

// A round stamp (CLEAR, OK!).
void drawStamp(const Canvas& c, const ManifestEntry& e) {
    Rgba color = colorParam(e, "color", palette::kBerry);
    double w = c.width(), h = c.height();
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    // The angle is in radians; the default leans the stamp about 8.6 degrees counter-clockwise, as
    // y points down.
    cairo_rotate(cr, e.number("tilt", -0.15));
    // The 3 units leave room for the outer half of the thick ring: at h = 80 the line is 5.6 wide,
    // so 2.8 of it lies outside the path.
    double rx = w / 2 - 3, ry = h / 2 - 3;
    ellipsePath(cr, 0, 0, rx, ry);
    c.setColor(palette::kWhite.withAlpha(0.9));
    cairo_fill_preserve(cr);
    c.setColor(color);
    cairo_set_line_width(cr, std::max(2.0, h * 0.07));
    cairo_stroke(cr);
    ellipsePath(cr, 0, 0, rx * 0.82, ry * 0.78);
    cairo_set_line_width(cr, std::max(1.0, h * 0.03));
    cairo_stroke(cr);
    // Lifts the tilt before the text is drawn, so the rings lean while the word stays level.
    cairo_restore(cr);
    TextStyle t;
    t.size = h * 0.4;
    t.fill = color;
    t.fillBottom = color.lighter(-0.2);
    t.maxWidth = w * 0.72;
    drawText(c, requireParam(e, "text"), t, w / 2, h / 2);
}

// The tutorial text box (dark, for white text) and its pointer tail.
void drawTextBox(const Canvas& c, const ManifestEntry& e) {
    // The default fill and border are the same as in drawTail, so that box and tail match; change
    // them together.
    Rgba fill = colorParam(e, "fill", Rgba{0.30, 0.17, 0.09, 0.92});
    Rgba border = colorParam(e, "border", palette::kSun);
    double w = c.width(), h = c.height();
    roundedRectPath(c.cr(), 2, 2, w - 4, h - 6, std::min(18.0, h * 0.35));
    cairo_path_t* path = cairo_copy_path(c.cr());
    paintBody(c, path, 0, h, {fill.lighter(0.12), fill, border, 3, 3, 0.12});
    cairo_path_destroy(path);
}

void drawTail(const Canvas& c, const ManifestEntry& e) {
    Rgba fill = colorParam(e, "fill", Rgba{0.30, 0.17, 0.09, 0.92});
    Rgba border = colorParam(e, "border", palette::kSun);
    double w = c.width(), h = c.height();
    cairo_t* cr = c.cr();
    // From the box's lower edge (top of the picture) down to the tip at the lower right.
    cairo_move_to(cr, 2, 0);
    cairo_line_to(cr, w * 0.62, 0);
    cairo_line_to(cr, w - 3, h - 3);
    cairo_close_path(cr);
    c.setColor(fill);
    cairo_fill(cr);
    // The border follows the two slanted sides only, as an open path: with no line along the top,
    // the tail runs into the box.
    cairo_move_to(cr, 2, 0);
    cairo_line_to(cr, w - 3, h - 3);
    cairo_line_to(cr, w * 0.62, 0);
    c.setColor(border);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// The light under a pressed menu row: the row's picture stays readable below.
void drawHighlight(const Canvas& c, const ManifestEntry& e) {
    double w = c.width(), h = c.height();
    cairo_t* cr = c.cr();
    roundedRectPath(cr, 3, 3, w - 6, h - 10, h * 0.3);
    c.setColor(palette::kWhite.withAlpha(0.28));
    cairo_fill_preserve(cr);
    c.setColor(colorParam(e, "color", palette::kSun));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

// The item shop's cursor: a glowing frame.
void drawCursor(const Canvas& c, const ManifestEntry& e) {
    double w = c.width(), h = c.height();
    cairo_t* cr = c.cr();
    Rgba color = colorParam(e, "color", palette::kSun);
    // Widest first: lines of 14, 11 and 8 at alpha 0.18 pile up into a glow that strengthens
    // inward to about 0.45, and the last one, 5 wide, is opaque. In the reverse order the faint
    // lines would tint the bright one.
    for (int i = 3; i >= 0; --i) {
        roundedRectPath(cr, 4, 4, w - 8, h - 8, 18);
        c.setColor(color.withAlpha(i == 0 ? 1.0 : 0.18));
        cairo_set_line_width(cr, 5 + i * 3);
        cairo_stroke(cr);
    }
    roundedRectPath(cr, 4, 4, w - 8, h - 8, 18);
    c.setColor(palette::kCocoa);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Small sparkles in two corners.
    starPath(cr, w - 12, 12, 9, 3, 4, 0);
    starPath(cr, 12, h - 12, 7, 2.5, 4, 0);
    c.setColor(palette::kWhite);
    cairo_fill(cr);
}

// A soft light behind banners.
void drawGlow(const Canvas& c, const ManifestEntry& e) {
    Rgba color = colorParam(e, "color", palette::kSun);
    double w = c.width(), h = c.height();
    cairo_save(c.cr());
    // From here to the restore the picture is two units wide and high around its middle, so the
    // glow and the rays stretch alike on a wide banner.
    cairo_translate(c.cr(), w / 2, h / 2);
    cairo_scale(c.cr(), w / 2, h / 2);
    Pattern glow = radialGradient(0, 0, 1, color.withAlpha(0.85), color.withAlpha(0));
    glow.stop(0.5, color.withAlpha(0.4));
    cairo_set_source(c.cr(), glow.get());
    cairo_paint(c.cr());
    // Rays.
    for (int i = 0; i < 16; ++i) {
        // Rays start every 22.5 degrees and are 9 degrees wide, so 16 of them go once round with
        // gaps of 13.5 degrees.
        double a0 = i * M_PI / 8, a1 = a0 + M_PI / 20;
        cairo_move_to(c.cr(), 0, 0);
        cairo_arc(c.cr(), 0, 0, 1, a0, a1);
        cairo_close_path(c.cr());
    }
    // The wedges are collected in one path and filled at once, with one gradient that fades them
    // out toward the rim.
    Pattern rays = radialGradient(0, 0, 1, palette::kWhite.withAlpha(0.5), palette::kWhite.withAlpha(0));
    cairo_set_source(c.cr(), rays.get());
    cairo_fill(c.cr());
    cairo_restore(c.cr());
}

}  // namespace

void registerUiStyles(StyleTable& t) {
    t["button"] = drawButton;
    t["menubutton"] = drawMenuButton;
    t["banner"] = drawBanner;
    t["plate"] = drawPlate;
    t["tab"] = drawTab;
    t["frame"] = drawFrame;
    t["panel"] = drawPanel;
    t["tag"] = drawTag;
    t["stamp"] = drawStamp;
    t["textbox"] = drawTextBox;
    t["tail"] = drawTail;
    t["highlight"] = drawHighlight;
    t["cursor"] = drawCursor;
    t["glow"] = drawGlow;
}

}  // namespace assetgen
