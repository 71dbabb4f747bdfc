#pragma once
// A Cairo image surface with the few path and fill helpers the art uses.

#include <cairo.h>

#include <string>

#include "paint/color.h"

namespace assetgen {

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return m_cr; }
    cairo_surface_t* surface() const { return m_surface; }
    int width() const { return m_width; }
    int height() const { return m_height; }

    void setColor(const Rgba& c) const;
    // Writes the picture; false (with errno left as set) when it cannot.
    bool savePng(const std::string& path) const;

private:
    int m_width;
    int m_height;
    cairo_surface_t* m_surface;
    cairo_t* m_cr;
};

// Owns a pattern for the duration of one fill.
class Pattern {
public:
    explicit Pattern(cairo_pattern_t* p) : m_pattern(p) {}
    ~Pattern() {
        if (m_pattern) cairo_pattern_destroy(m_pattern);
    }
    Pattern(Pattern&& other) noexcept : m_pattern(other.m_pattern) { other.m_pattern = nullptr; }
    Pattern(const Pattern&) = delete;
    Pattern& operator=(const Pattern&) = delete;
    Pattern& operator=(Pattern&&) = delete;
    cairo_pattern_t* get() const { return m_pattern; }
    void stop(double offset, const Rgba& c) const;

private:
    cairo_pattern_t* m_pattern;
};

Pattern verticalGradient(double y0, double y1, const Rgba& top, const Rgba& bottom);
Pattern radialGradient(double cx, double cy, double r, const Rgba& inner, const Rgba& outer);

// Paths (they start a new path; fill or stroke them after).
void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius);
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation);
void heartPath(cairo_t* cr, double cx, double cy, double size);
void polygonPath(cairo_t* cr, double cx, double cy, double radius, int sides, double rotation,
                 double cornerRadius);
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);

// A glossy, outlined body: shadow under the current path, vertical gradient
// fill, cocoa outline, white gloss on the upper part. The path is consumed.
struct BodyStyle {
    Rgba top;
    Rgba bottom;
    Rgba outline = palette::kCocoa;
    double outlineWidth = 2.5;
    double shadow = 2.0;  // drop shadow offset; 0 for none
    double gloss = 0.45;  // opacity of the highlight; 0 for none
};
void paintBody(const Canvas& canvas, cairo_path_t* path, double y0, double y1, const BodyStyle& style);

// A rounded panel: cream body, cocoa border, soft inner rim.
void paintPanel(const Canvas& canvas, double x, double y, double w, double h, double radius, const Rgba& fill,
                const Rgba& border);

// Takes most of the colour out of the picture and dims it, keeping its
// alpha: a thing that is still locked.
void mutePicture(const Canvas& canvas);

}  // namespace assetgen
