// The ten animal customers in four poses (standing, waving, served, eating),
// and the older animal block tiles. Drawn in head units: the head is a circle
// of radius 1 at the origin, the body sits below it.

#include "art/animals.h"

#include <cmath>
#include <map>

#include "art/styles.h"
#include "paint/text.h"

namespace assetgen {

namespace {

// A new animal needs a Look in lookOf, a name in animalNames and a case in face(). The other
// switches have defaults and would just draw no special parts for it.
enum class Animal { Bee, Chicken, Cow, Frog, Giraffe, Panda, Pig, Rabbit, Sheep, Tiger };

// The numbers are the ones a manifest entry or a paintCustomer caller passes. Both entry points
// check for 1..4 before casting, so the values must stay contiguous.
enum class Pose { Stand = 1, Wave = 2, Served = 3, Eat = 4 };

struct Look {
    Rgba fur;
    Rgba belly;
    // Divides the available height when a figure is scaled, so it has to cover the highest part
    // drawn. The rabbit's ears are centred at -1.25 with a half-height of 0.95 and reach about
    // 2.2, hence 2.25; a value too small would cut them off at the canvas edge.
    double top;  // how far above the head centre the figure reaches, in head units
};

Look lookOf(Animal a) {
    switch (a) {
        case Animal::Bee:
            return {{1.00, 0.82, 0.22}, {1.00, 0.90, 0.50}, 1.75};
        case Animal::Chicken:
            return {{1.00, 0.99, 0.96}, {0.96, 0.93, 0.88}, 1.55};
        case Animal::Cow:
            return {{1.00, 1.00, 0.98}, {1.00, 0.80, 0.84}, 1.35};
        case Animal::Frog:
            return {{0.45, 0.78, 0.32}, {0.80, 0.93, 0.55}, 1.35};
        case Animal::Giraffe:
            return {{0.98, 0.76, 0.30}, {1.00, 0.90, 0.66}, 1.75};
        case Animal::Panda:
            return {{1.00, 1.00, 1.00}, {0.95, 0.95, 0.95}, 1.30};
        case Animal::Pig:
            return {{1.00, 0.70, 0.78}, {1.00, 0.82, 0.87}, 1.25};
        case Animal::Rabbit:
            return {{0.96, 0.95, 0.97}, {1.00, 0.88, 0.92}, 2.25};
        case Animal::Sheep:
            return {{0.99, 0.97, 0.90}, {0.99, 0.97, 0.90}, 1.40};
        case Animal::Tiger:
            return {{1.00, 0.62, 0.22}, {1.00, 0.96, 0.88}, 1.25};
    }
    // Reached only by a value outside the enum; it gives a Look with top 0.
    return {};
}

// One lookup for the "animal" style, the "block" style and paintCustomer. A name that is missing
// here makes the two styles throw, while paintCustomer draws nothing.
const std::map<std::string, Animal>& animalNames() {
    static const std::map<std::string, Animal> names = {
        {"bee", Animal::Bee},     {"chicken", Animal::Chicken}, {"cow", Animal::Cow},
        {"frog", Animal::Frog},   {"giraffe", Animal::Giraffe}, {"panda", Animal::Panda},
        {"pig", Animal::Pig},     {"rabbit", Animal::Rabbit},   {"sheep", Animal::Sheep},
        {"tiger", Animal::Tiger},
    };
    return names;
}

// Line widths are in head units too, so they grow with the figure: at 40 pixels per unit this
// outline is 3.4 pixels wide.
constexpr double kLine = 0.085;
constexpr Rgba kBlack{0.16, 0.12, 0.12};
constexpr Rgba kMouth{0.62, 0.16, 0.20};
constexpr Rgba kTongue{1.00, 0.50, 0.55};
constexpr Rgba kBlush{1.00, 0.45, 0.50, 0.45};

// Fills the current path with a soft top-lit gradient and outlines it.
void shade(const Canvas& c, const Rgba& color, double y0, double y1, double line = kLine) {
    cairo_t* cr = c.cr();
    // y0 and y1 are read in the coordinates in force at the call. Inside a translated and rotated
    // block they are local to the part, which is why the rabbit's ear passes -1 and 1 around its
    // own centre.
    Pattern fill = verticalGradient(y0, y1, color.lighter(0.18), color.lighter(-0.10));
    cairo_set_source(cr, fill.get());
    cairo_fill_preserve(cr);
    c.setColor(palette::kCocoa);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
}

// For shapes made of overlapping circles: the outline of the union only.
void shadeUnion(const Canvas& c, const Rgba& color, double y0, double y1) {
    cairo_t* cr = c.cr();
    c.setColor(palette::kCocoa);
    // The stroke goes first, at double width, and the fill then hides its inner half together with
    // the lines where circles cross. Of the 0.17 drawn, 0.085 stays visible outside the shape, the
    // same width that shade() shows.
    cairo_set_line_width(cr, kLine * 2);
    cairo_stroke_preserve(cr);
    Pattern fill = verticalGradient(y0, y1, color.lighter(0.18), color.lighter(-0.10));
    cairo_set_source(cr, fill.get());
    cairo_fill(cr);
}

// Filling uses up the current path, so a shape that also needs an outline has to be built again or
// filled with cairo_fill_preserve.
void flat(const Canvas& c, const Rgba& color) {
    c.setColor(color);
    cairo_fill(c.cr());
}

void circle(cairo_t* cr, double x, double y, double r) {
    // Without a new sub-path cairo_arc would draw a line from the current point to the start of
    // the circle. This lets callers gather several circles in one path before they fill it.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
}

// ---- parts behind the head ------------------------------------------------

void backParts(const Canvas& c, Animal a, const Look& look) {
    // Has to run before the head is drawn, and before the body where there is one, since the inner
    // ends of these parts are meant to be covered.
    cairo_t* cr = c.cr();
    switch (a) {
        case Animal::Bee:
            // s is the side, -1 for left and 1 for right. Multiplying x offsets and angles by it
            // mirrors a part, a pattern used throughout the drawing code.
            for (int s = -1; s <= 1; s += 2) {
                ellipsePath(cr, s * 1.05, 1.05, 0.55, 0.38);
                c.setColor(Rgba{0.80, 0.93, 1.0, 0.85});
                cairo_fill_preserve(cr);
                c.setColor(palette::kCocoa.withAlpha(0.7));
                cairo_set_line_width(cr, kLine * 0.8);
                cairo_stroke(cr);
            }
            break;
        case Animal::Cow:
        case Animal::Giraffe:
        case Animal::Tiger:
        case Animal::Panda:
        case Animal::Pig:
            break;
        case Animal::Rabbit:
            for (int s = -1; s <= 1; s += 2) {
                cairo_save(cr);
                cairo_translate(cr, s * 0.42, -1.25);
                // Positive angles turn clockwise because y points down, so the right ear's tip
                // leans right and the left one's leans left.
                cairo_rotate(cr, s * 0.12);
                ellipsePath(cr, 0, 0, 0.32, 0.95);
                shade(c, look.fur, -1, 1);
                ellipsePath(cr, 0, 0.1, 0.16, 0.72);
                flat(c, Rgba{1.0, 0.72, 0.80});
                cairo_restore(cr);
            }
            break;
        case Animal::Sheep:
            // Wool cloud round the head.
            for (int i = 0; i < 12; ++i) {
                // Twelve circles at steps of 30 degrees. Neighbouring centres are about 0.53 apart
                // with a radius of 0.38, so they overlap into a ring. Its hole reaches about 0.64
                // at the sides, where the sheep's face, 0.72 in half-width, covers it.
                double ang = i * M_PI / 6;
                circle(cr, 1.02 * std::cos(ang), 1.0 * std::sin(ang) - 0.05, 0.38);
            }
            shadeUnion(c, look.fur, -1.4, 1.4);
            break;
        default:
            break;
    }
}

// ---- body -----------------------------------------------------------------

void arm(const Canvas& c, const Rgba& color, double x, double y, double angle) {
    // x and y are the shoulder, and the ellipse hangs 0.25 below it before turning. At -2.4 that
    // offset becomes about (0.17, -0.18), so the arm points up and to the right; the left arm
    // needs the opposite sign.
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    ellipsePath(cr, 0, 0.25, 0.2, 0.36);
    // The path keeps its turned shape after the restore. Shading afterwards keeps the gradient
    // vertical in the figure's coordinates, so the light comes from above whatever the arm's
    // angle.
    cairo_restore(cr);
    shade(c, color, y - 0.4, y + 0.6);
}

void body(const Canvas& c, Animal a, const Look& look, Pose pose) {
    cairo_t* cr = c.cr();
    Rgba armColor = a == Animal::Panda ? kBlack.lighter(0.15) : look.fur;
    // Arms behind the body when raised.
    if (pose == Pose::Wave) arm(c, armColor, 0.86, 0.95, -2.4);
    // Both arms go up here, and since the body is painted over them later, only their outer parts
    // show.
    if (pose == Pose::Served) {
        arm(c, armColor, 0.86, 0.95, -2.5);
        arm(c, armColor, -0.86, 0.95, 2.5);
    }
    if (a == Animal::Sheep) {
        // Seven circles in a zigzag from -0.62 to 0.64, plus two larger ones below, form one path
        // so that shadeUnion outlines the wool as a single cloud.
        for (int i = 0; i < 7; ++i) circle(cr, -0.62 + i * 0.21, 1.35 + (i % 2) * 0.12, 0.34);
        circle(cr, -0.3, 1.85, 0.4);
        circle(cr, 0.3, 1.85, 0.4);
        shadeUnion(c, look.fur, 0.9, 2.3);
    } else {
        // The top edge lies above the chin at 1.0, so the head, drawn later, overlaps the body and
        // no gap shows at the neck.
        double top = a == Animal::Giraffe ? 0.85 : 0.95;
        cairo_new_sub_path(cr);
        cairo_move_to(cr, -0.55, top);
        cairo_curve_to(cr, -0.95, top + 0.3, -0.95, 2.2, -0.5, 2.2);
        cairo_line_to(cr, 0.5, 2.2);
        cairo_curve_to(cr, 0.95, 2.2, 0.95, top + 0.3, 0.55, top);
        cairo_close_path(cr);
        shade(c, look.fur, top, 2.2);
        // Belly.
        ellipsePath(cr, 0, 1.7, 0.5, 0.42);
        flat(c, look.belly);
        if (a == Animal::Bee) {
            for (int i = 0; i < 2; ++i) {
                cairo_save(cr);
                // The body outline is built again as a clip because shade() used up the first one.
                // Its numbers repeat the curve above for top = 0.95, where top + 0.3 is 1.25; if
                // the body shape changes, this one has to follow or the stripes will no longer end
                // at its edge.
                cairo_new_path(cr);
                cairo_move_to(cr, -0.55, 0.95);
                cairo_curve_to(cr, -0.95, 1.25, -0.95, 2.2, -0.5, 2.2);
                cairo_line_to(cr, 0.5, 2.2);
                cairo_curve_to(cr, 0.95, 2.2, 0.95, 1.25, 0.55, 0.95);
                cairo_close_path(cr);
                cairo_clip(cr);
                // The stripes start at 1.25 and 1.70 and are wider than the body, leaving the clip
                // to cut their ends to the curve.
                cairo_rectangle(cr, -1, 1.25 + i * 0.45, 2, 0.2);
                flat(c, kBlack);
                // A clip can only shrink until the saved state comes back, so without this each
                // later part would be cut to the body.
                cairo_restore(cr);
            }
        }
        if (a == Animal::Cow) {
            ellipsePath(cr, -0.45, 1.35, 0.22, 0.18);
            ellipsePath(cr, 0.5, 1.9, 0.2, 0.16);
            flat(c, kBlack);
        }
        if (a == Animal::Giraffe) {
            ellipsePath(cr, -0.5, 1.3, 0.16, 0.13);
            ellipsePath(cr, 0.52, 1.55, 0.15, 0.12);
            flat(c, Rgba{0.72, 0.42, 0.16});
        }
        if (a == Animal::Tiger) {
            for (int s = -1; s <= 1; s += 2) {
                cairo_move_to(cr, s * 0.82, 1.35);
                cairo_line_to(cr, s * 0.55, 1.45);
                cairo_move_to(cr, s * 0.85, 1.75);
                cairo_line_to(cr, s * 0.6, 1.82);
            }
            c.setColor(kBlack);
            cairo_set_line_width(cr, 0.11);
            cairo_stroke(cr);
        }
        if (a == Animal::Chicken) {
            // Folded wings.
            for (int s = -1; s <= 1; s += 2) {
                // A raised wing has already been drawn behind the body by arm(), so the folded one
                // is left out on that side: both when served, the right one when waving.
                if (pose == Pose::Served || (pose == Pose::Wave && s > 0)) continue;
                ellipsePath(cr, s * 0.72, 1.5, 0.22, 0.4);
                shade(c, look.fur.lighter(-0.06), 1.1, 1.9);
            }
        }
    }
    // Arms in front.
    bool chickenArms = a == Animal::Chicken;
    // The chicken is left out because its folded wings stand in for hanging arms.
    if (pose == Pose::Stand && !chickenArms) {
        arm(c, armColor, -0.8, 1.1, 0.35);
        arm(c, armColor, 0.8, 1.1, -0.35);
    }
    if (pose == Pose::Wave && !chickenArms) arm(c, armColor, -0.8, 1.1, 0.35);
    if (pose == Pose::Eat) {
        // Hands up to the mouth, holding a treat.
        arm(c, armColor, -0.55, 1.05, 2.6);
        arm(c, armColor, 0.55, 1.05, -2.6);
    }
}

// ---- head -----------------------------------------------------------------

void headShape(const Canvas& c, Animal a, const Look& look) {
    // Each shape replaces the plain circle of radius 1. The sheep's is smaller so that the wool
    // ring shows around it, and it takes a skin colour because its fur colour is that of the wool.
    cairo_t* cr = c.cr();
    switch (a) {
        case Animal::Frog:
            ellipsePath(cr, 0, 0.08, 1.12, 0.92);
            break;
        case Animal::Giraffe:
            ellipsePath(cr, 0, 0, 0.92, 1.0);
            break;
        case Animal::Sheep:
            ellipsePath(cr, 0, 0.1, 0.72, 0.8);
            break;
        default:
            circle(cr, 0, 0, 1.0);
            break;
    }
    Rgba face = a == Animal::Sheep ? Rgba{1.0, 0.88, 0.76} : look.fur;
    shade(c, face, -1, 1);
}

// Runs before headShape, so the roots of horns and ears may reach into the head and are covered by
// it. The parts that lie over the head are in frontParts.
void ears(const Canvas& c, Animal a, const Look& look) {
    cairo_t* cr = c.cr();
    switch (a) {
        case Animal::Cow:
            for (int s = -1; s <= 1; s += 2) {
                // Horns.
                cairo_move_to(cr, s * 0.42, -0.85);
                cairo_curve_to(cr, s * 0.5, -1.2, s * 0.7, -1.3, s * 0.78, -1.25);
                cairo_curve_to(cr, s * 0.75, -1.1, s * 0.7, -0.95, s * 0.68, -0.75);
                cairo_close_path(cr);
                shade(c, Rgba{1.0, 0.92, 0.70}, -1.3, -0.7);
                // Ears sideways.
                cairo_save(cr);
                cairo_translate(cr, s * 1.05, -0.4);
                // The negative factor lifts the outer end of each ear. The sheep's ears use a
                // positive one and droop.
                cairo_rotate(cr, s * -0.4);
                ellipsePath(cr, 0, 0, 0.36, 0.18);
                shade(c, look.fur, -0.2, 0.2);
                ellipsePath(cr, s * 0.04, 0, 0.22, 0.09);
                flat(c, Rgba{1.0, 0.72, 0.78});
                cairo_restore(cr);
            }
            break;
        case Animal::Giraffe:
            for (int s = -1; s <= 1; s += 2) {
                // The horn runs from -1.5 down to -0.85, inside the head's top at -1.0, so its
                // lower end is hidden. The knob is drawn afterwards over the upper end and reaches
                // -1.69, which the giraffe's top of 1.75 allows for.
                cairo_rectangle(cr, s * 0.35 - 0.08, -1.5, 0.16, 0.65);
                shade(c, look.fur, -1.5, -0.8);
                circle(cr, s * 0.35, -1.52, 0.17);
                shade(c, Rgba{0.72, 0.42, 0.16}, -1.7, -1.35);
                cairo_save(cr);
                cairo_translate(cr, s * 0.98, -0.5);
                cairo_rotate(cr, s * -0.5);
                ellipsePath(cr, 0, 0, 0.34, 0.16);
                shade(c, look.fur, -0.2, 0.2);
                cairo_restore(cr);
            }
            break;
        case Animal::Panda:
            for (int s = -1; s <= 1; s += 2) {
                circle(cr, s * 0.72, -0.75, 0.33);
                shade(c, kBlack.lighter(0.15), -1.1, -0.4);
            }
            break;
        case Animal::Pig:
            for (int s = -1; s <= 1; s += 2) {
                cairo_move_to(cr, s * 0.38, -0.9);
                cairo_line_to(cr, s * 0.9, -1.2);
                cairo_line_to(cr, s * 0.88, -0.5);
                cairo_close_path(cr);
                shade(c, look.fur.lighter(-0.08), -1.2, -0.5);
            }
            break;
        case Animal::Tiger:
            for (int s = -1; s <= 1; s += 2) {
                circle(cr, s * 0.72, -0.72, 0.3);
                shade(c, look.fur, -1.0, -0.4);
                circle(cr, s * 0.72, -0.72, 0.15);
                flat(c, look.belly);
            }
            break;
        case Animal::Sheep:
            for (int s = -1; s <= 1; s += 2) {
                cairo_save(cr);
                cairo_translate(cr, s * 0.82, -0.05);
                cairo_rotate(cr, s * 0.5);
                ellipsePath(cr, 0, 0, 0.3, 0.14);
                shade(c, Rgba{0.55, 0.42, 0.36}, -0.15, 0.15);
                cairo_restore(cr);
            }
            break;
        // The bee's antennae and the chicken's comb come from frontParts, the rabbit's ears from
        // backParts and the frog's raised eyes from eyes().
        default:
            break;
    }
}

void markings(const Canvas& c, Animal a) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // The outline of a round head is centred on radius 1 and 0.085 wide, so its inner edge is at
    // about 0.96. Clipping there lets spots and stripes run up to the outline without painting
    // over it.
    circle(cr, 0, 0, 0.96);
    cairo_clip(cr);
    switch (a) {
        case Animal::Cow:
            ellipsePath(cr, -0.55, -0.45, 0.42, 0.36);
            ellipsePath(cr, 0.75, -0.75, 0.3, 0.28);
            flat(c, kBlack);
            break;
        case Animal::Giraffe:
            ellipsePath(cr, -0.62, -0.55, 0.2, 0.16);
            ellipsePath(cr, 0.65, -0.35, 0.16, 0.13);
            ellipsePath(cr, -0.15, -0.8, 0.15, 0.1);
            flat(c, Rgba{0.72, 0.42, 0.16});
            break;
        case Animal::Tiger:
            cairo_move_to(cr, 0, -1.0);
            cairo_line_to(cr, 0, -0.7);
            cairo_move_to(cr, -0.3, -0.97);
            cairo_line_to(cr, -0.22, -0.72);
            cairo_move_to(cr, 0.3, -0.97);
            cairo_line_to(cr, 0.22, -0.72);
            for (int s = -1; s <= 1; s += 2) {
                // The cheek stripes start at 1.0, beyond the clip, so their outer ends follow the
                // curve of the head.
                cairo_move_to(cr, s * 1.0, -0.05);
                cairo_line_to(cr, s * 0.7, 0.02);
                cairo_move_to(cr, s * 1.0, 0.25);
                cairo_line_to(cr, s * 0.72, 0.25);
            }
            c.setColor(kBlack);
            cairo_set_line_width(cr, 0.12);
            cairo_stroke(cr);
            break;
        default:
            break;
    }
    cairo_restore(cr);
}

// ---- face -----------------------------------------------------------------

void eyes(const Canvas& c, Animal a, Pose pose) {
    cairo_t* cr = c.cr();
    // The frog's eyes sit on bumps that reach above its flat head, from -0.36 to -1.08, so they
    // are placed wider and much higher than the others.
    double ex = a == Animal::Frog ? 0.5 : 0.38;
    double ey = a == Animal::Frog ? -0.72 : -0.05;
    if (a == Animal::Panda) {
        for (int s = -1; s <= 1; s += 2) {
            cairo_save(cr);
            cairo_translate(cr, s * 0.4, 0.0);
            // Turns the top of each patch inward and the bottom outward, which gives the drooping
            // look. The restore comes before the fill, and the path keeps its tilt.
            cairo_rotate(cr, s * -0.5);
            ellipsePath(cr, 0, 0, 0.26, 0.34);
            cairo_restore(cr);
            flat(c, kBlack.lighter(0.15));
        }
    }
    if (a == Animal::Frog) {
        for (int s = -1; s <= 1; s += 2) {
            circle(cr, s * ex, ey, 0.36);
            shade(c, lookOf(a).fur, ey - 0.36, ey + 0.36);
            circle(cr, s * ex, ey, 0.24);
            flat(c, palette::kWhite);
        }
    }
    // Used for the closed eyes alone, which would not show in black on the panda's dark patches.
    // Open eyes are black on each animal, and the panda's get a white ring instead.
    Rgba eyeColor = a == Animal::Panda ? palette::kWhite : kBlack;
    bool happy = pose == Pose::Served || pose == Pose::Eat;
    for (int s = -1; s <= 1; s += 2) {
        double x = s * ex, y = ey;
        if (happy) {
            // Closed happy eyes: an arch.
            cairo_new_sub_path(cr);
            // Angles run clockwise from the right, so 1.5 pi is the top. Going from 1.1 pi to 1.9
            // pi draws the upper part of the circle, an arch open at the bottom.
            cairo_arc(cr, x, y + 0.06, 0.13, M_PI * 1.1, M_PI * 1.9);
            c.setColor(eyeColor);
            cairo_set_line_width(cr, 0.1);
            cairo_stroke(cr);
        } else {
            ellipsePath(cr, x, y, 0.12, 0.15);
            flat(c, kBlack);
            if (a == Animal::Panda) {
                // The same ellipse is built again because flat() used up the path.
                ellipsePath(cr, x, y, 0.12, 0.15);
                c.setColor(palette::kWhite);
                cairo_set_line_width(cr, 0.06);
                cairo_stroke(cr);
            }
            // The offset is not multiplied by s, so the glint is on the same side in both eyes, as
            // from one light.
            circle(cr, x + 0.04, y - 0.06, 0.045);
            flat(c, palette::kWhite);
        }
    }
}

// x and y mark the middle of the mouth's upper line, and scale stretches the shape but not the
// line widths. The chicken does not use it, since its beak is the mouth.
void mouthShape(const Canvas& c, Pose pose, double x, double y, double scale) {
    cairo_t* cr = c.cr();
    switch (pose) {
        case Pose::Stand:
            cairo_move_to(cr, x - 0.16 * scale, y);
            // Two small dips that meet at (x, y) make a line like a soft w. At scale 1 it is 0.32
            // wide, and at the frog's scale of 2 it is 0.64.
            cairo_curve_to(cr, x - 0.1 * scale, y + 0.1 * scale, x - 0.02 * scale, y + 0.1 * scale, x, y);
            cairo_curve_to(cr, x + 0.02 * scale, y + 0.1 * scale, x + 0.1 * scale, y + 0.1 * scale,
                           x + 0.16 * scale, y);
            c.setColor(palette::kCocoa);
            cairo_set_line_width(cr, 0.07);
            cairo_stroke(cr);
            break;
        case Pose::Wave:
        case Pose::Served: {
            // Half the width of the open mouth before scaling, so a served customer smiles wider
            // than a waving one: 0.52 against 0.4 at scale 1.
            double w = pose == Pose::Served ? 0.26 : 0.2;
            cairo_move_to(cr, x - w * scale, y - 0.03);
            cairo_curve_to(cr, x - w * scale, y + 0.3 * scale, x + w * scale, y + 0.3 * scale, x + w * scale,
                           y - 0.03);
            cairo_close_path(cr);
            c.setColor(kMouth);
            cairo_fill_preserve(cr);
            cairo_save(cr);
            cairo_clip_preserve(cr);
            ellipsePath(cr, x, y + 0.24 * scale, w * 0.7 * scale, 0.1 * scale);
            flat(c, kTongue);
            cairo_restore(cr);
            c.setColor(palette::kCocoa);
            cairo_set_line_width(cr, 0.06);
            cairo_stroke(cr);
            break;
        }
        case Pose::Eat:
            ellipsePath(cr, x, y + 0.08, 0.2 * scale, 0.22 * scale);
            c.setColor(kMouth);
            cairo_fill_preserve(cr);
            c.setColor(palette::kCocoa);
            cairo_set_line_width(cr, 0.06);
            cairo_stroke(cr);
            // Drawn after the outline and small enough to need no clip: at scale 1 it ends at y +
            // 0.27, while the mouth ends at y + 0.30.
            ellipsePath(cr, x, y + 0.2 * scale, 0.12 * scale, 0.07 * scale);
            flat(c, kTongue);
            break;
    }
}

// Later parts cover earlier ones, so a muzzle or snout has to be painted before the nose, nostrils
// and mouth that lie on it.
void face(const Canvas& c, Animal a, const Look& look, Pose pose) {
    cairo_t* cr = c.cr();
    eyes(c, a, pose);
    // Cheeks.
    for (int s = -1; s <= 1; s += 2) {
        ellipsePath(cr, s * 0.62, 0.32, 0.16, 0.1);
        flat(c, kBlush);
    }
    switch (a) {
        case Animal::Bee:
            mouthShape(c, pose, 0, 0.36, 1.0);
            break;
        case Animal::Chicken: {
            // The beak is the mouth: closed when standing, open otherwise.
            bool open = pose != Pose::Stand;
            // The gap moves the lower beak down. It spans 0.46 to 0.60 normally and 0.52 to 0.66
            // when eating, while the upper beak is shortened to end at 0.34 so that the mouth
            // colour shows between them.
            double gap = pose == Pose::Eat ? 0.16 : 0.1;
            if (open) {
                ellipsePath(cr, 0, 0.3 + gap / 2, 0.14, gap);
                flat(c, kMouth);
            }
            cairo_move_to(cr, -0.22, 0.18);
            cairo_line_to(cr, 0.22, 0.18);
            cairo_line_to(cr, 0, open ? 0.34 : 0.46);
            cairo_close_path(cr);
            shade(c, Rgba{1.0, 0.74, 0.15}, 0.18, 0.46, kLine * 0.8);
            if (open) {
                cairo_move_to(cr, -0.16, 0.36 + gap);
                cairo_line_to(cr, 0.16, 0.36 + gap);
                cairo_line_to(cr, 0, 0.5 + gap);
                cairo_close_path(cr);
                shade(c, Rgba{1.0, 0.66, 0.1}, 0.36, 0.6, kLine * 0.8);
            }
            break;
        }
        case Animal::Cow:
        case Animal::Pig: {
            Rgba snout = a == Animal::Cow ? Rgba{1.0, 0.78, 0.80} : Rgba{1.0, 0.56, 0.66};
            // The nostrils and the mouth are placed from this height, so the snout can move
            // without them coming apart.
            double sy = a == Animal::Cow ? 0.45 : 0.3;
            ellipsePath(cr, 0, sy, a == Animal::Cow ? 0.5 : 0.34, a == Animal::Cow ? 0.32 : 0.24);
            shade(c, snout, sy - 0.3, sy + 0.3);
            for (int s = -1; s <= 1; s += 2) {
                ellipsePath(cr, s * 0.13, sy - 0.04, 0.06, 0.09);
                flat(c, look.fur.lighter(-0.55));
            }
            // A standing cow or pig shows just the snout. In the other poses the mouth opens near
            // the snout's lower edge, at 0.75 for the cow and 0.6 for the pig.
            if (pose != Pose::Stand) mouthShape(c, pose, 0, sy + 0.3, 0.8);
            break;
        }
        case Animal::Frog:
            mouthShape(c, pose, 0, 0.25, pose == Pose::Stand ? 2.0 : 1.4);
            break;
        case Animal::Giraffe:
        case Animal::Tiger: {
            // The muzzle is filled without an outline, in the belly colour, and the nose and mouth
            // follow on top of it.
            ellipsePath(cr, 0, 0.45, 0.48, 0.36);
            flat(c, look.belly);
            ellipsePath(cr, 0, 0.28, 0.12, 0.08);
            flat(c, a == Animal::Tiger ? Rgba{0.95, 0.45, 0.5} : Rgba{0.55, 0.32, 0.14});
            mouthShape(c, pose, 0, 0.42, 1.0);
            break;
        }
        case Animal::Panda:
            ellipsePath(cr, 0, 0.3, 0.12, 0.08);
            flat(c, kBlack);
            mouthShape(c, pose, 0, 0.42, 1.0);
            break;
        case Animal::Rabbit:
            ellipsePath(cr, 0, 0.26, 0.1, 0.07);
            flat(c, Rgba{1.0, 0.55, 0.65});
            mouthShape(c, pose, 0, 0.38, 0.9);
            // The teeth hang just below the closed mouth line at 0.38. In the other poses an open
            // mouth takes up that place.
            if (pose == Pose::Stand) {
                // Buck teeth.
                cairo_rectangle(cr, -0.09, 0.42, 0.18, 0.14);
                c.setColor(palette::kWhite);
                cairo_fill_preserve(cr);
                c.setColor(palette::kCocoa);
                cairo_set_line_width(cr, 0.04);
                cairo_stroke(cr);
            }
            break;
        case Animal::Sheep:
            ellipsePath(cr, 0, 0.28, 0.1, 0.07);
            flat(c, Rgba{0.45, 0.3, 0.3});
            mouthShape(c, pose, 0, 0.4, 0.9);
            break;
    }
}

// Runs after the head and its markings but before the face, so these parts lie over the forehead
// and never cover the eyes or mouth.
void frontParts(const Canvas& c, Animal a, const Look& look) {
    cairo_t* cr = c.cr();
    switch (a) {
        case Animal::Bee:
            for (int s = -1; s <= 1; s += 2) {
                cairo_move_to(cr, s * 0.3, -0.9);
                cairo_curve_to(cr, s * 0.35, -1.3, s * 0.6, -1.4, s * 0.7, -1.45);
                c.setColor(kBlack);
                cairo_set_line_width(cr, 0.08);
                cairo_stroke(cr);
                circle(cr, s * 0.72, -1.5, 0.14);
                flat(c, kBlack);
            }
            // Stripe across the top of the head.
            cairo_save(cr);
            // Keeps the stripe inside the head's outline, as in markings(). The ellipse is centred
            // on the top edge, so just its lower half shows, down to -0.68.
            circle(cr, 0, 0, 0.96);
            cairo_clip(cr);
            ellipsePath(cr, 0, -1.0, 1.0, 0.32);
            flat(c, kBlack);
            cairo_restore(cr);
            break;
        case Animal::Chicken:
            cairo_new_sub_path(cr);
            circle(cr, -0.28, -0.98, 0.2);
            circle(cr, 0.0, -1.18, 0.24);
            circle(cr, 0.28, -0.98, 0.2);
            shadeUnion(c, palette::kBerry, -1.4, -0.8);
            // Wattle.
            ellipsePath(cr, 0.22, 0.6, 0.09, 0.13);
            shade(c, palette::kBerry, 0.5, 0.8, kLine * 0.7);
            break;
        case Animal::Sheep:
            // A tuft of wool over the forehead.
            circle(cr, -0.25, -0.72, 0.26);
            circle(cr, 0.05, -0.82, 0.28);
            circle(cr, 0.32, -0.7, 0.24);
            shadeUnion(c, look.fur, -1.1, -0.45);
            break;
        default:
            break;
    }
}

void sparkles(const Canvas& c, Pose pose) {
    cairo_t* cr = c.cr();
    if (pose == Pose::Served) {
        for (int s = -1; s <= 1; s += 2) {
            // The right heart hangs 0.25 lower than the left, so the pair does not look mirrored.
            // At 1.3 from the middle they are the reason a figure needs more width than its body.
            heartPath(cr, s * 1.3, -0.9 + (s > 0 ? 0.25 : 0), 0.22);
            c.setColor(palette::kBerry);
            cairo_fill_preserve(cr);
            c.setColor(palette::kCocoa);
            cairo_set_line_width(cr, 0.05);
            cairo_stroke(cr);
        }
    }
    if (pose == Pose::Eat) {
        // Crumbs flying from the munching mouth.
        const double crumbs[][2] = {{-0.75, 0.55}, {0.8, 0.45}, {-0.95, 0.2}, {0.95, 0.15}};
        for (auto& p : crumbs) circle(cr, p[0], p[1], 0.06);
        c.setColor(palette::kTangerine);
        cairo_fill(cr);
    }
}

Animal animalParam(const ManifestEntry& e) {
    // A missing or unknown name stops the drawing with an error that names the animal, instead of
    // leaving an empty picture.
    auto it = animalNames().find(requireParam(e, "animal"));
    if (it == animalNames().end()) throw StyleError("unknown animal " + e.param("animal"));
    return it->second;
}

// The figure in head units, origin at the head's centre.
void paintFigure(const Canvas& c, Animal a, Pose pose) {
    // Paints from back to front, so the order of the calls decides what hides what. The caller has
    // to move the origin to the head's centre and scale to head units first.
    cairo_t* cr = c.cr();
    Look look = lookOf(a);
    // Shadow under the feet.
    ellipsePath(cr, 0, 2.2, 0.9, 0.12);
    c.setColor(Rgba{0.2, 0.1, 0.05, 0.25});
    cairo_fill(cr);
    backParts(c, a, look);
    body(c, a, look, pose);
    ears(c, a, look);
    headShape(c, a, look);
    markings(c, a);
    frontParts(c, a, look);
    face(c, a, look, pose);
    if (pose == Pose::Eat) {
        // The treat in its hands: a small pink heart piece.
        heartPath(cr, 0, 0.95, 0.22);
        c.setColor(palette::kRose);
        cairo_fill_preserve(cr);
        c.setColor(palette::kCocoa);
        cairo_set_line_width(cr, 0.05);
        cairo_stroke(cr);
    }
    sparkles(c, pose);
}

void drawAnimal(const Canvas& c, const ManifestEntry& e) {
    Animal a = animalParam(e);
    // An entry without a pose falls back to 0, which the range check refuses. A fraction is cut
    // off, so 2.7 counts as 2.
    int poseNumber = static_cast<int>(e.number("pose", 0));
    if (poseNumber < 1 || poseNumber > 4) throw StyleError("pose must be 1..4");
    Look look = lookOf(a);
    cairo_t* cr = c.cr();
    // Fit the figure, from its top feature to the feet at 2.25 head units.
    double unit = std::min((c.height() - 4) / (look.top + 2.3), (c.width() - 4) / 3.2);
    cairo_save(cr);
    // The scale is the smaller of the height and width fits. A panda (top 1.30) on 132 x 184 could
    // have 180 / 3.6 = 50 by height but gets 128 / 3.2 = 40 by width. Its head centre is then at
    // (66, 54), and the spare height is left below the feet.
    cairo_translate(cr, c.width() / 2.0, 2 + look.top * unit);
    cairo_scale(cr, unit, unit);
    paintFigure(c, a, static_cast<Pose>(poseNumber));
    cairo_restore(cr);
}

// The older block tiles: a rounded tile with an animal's (or fruit's) face;
// state=s is the selected look, brighter with a glowing rim.
void drawBlock(const Canvas& c, const ManifestEntry& e) {
    cairo_t* cr = c.cr();
    bool selected = e.param("state") == "s";
    std::string what = requireParam(e, "animal");
    double w = c.width(), h = c.height();
    Rgba tile = selected ? palette::kSun.lighter(0.5) : palette::kCream;
    roundedRectPath(cr, 3, 3, w - 6, h - 7, 12);
    // The copy belongs to this function and has to be destroyed once paintBody has used it.
    cairo_path_t* path = cairo_copy_path(cr);
    paintBody(c, path, 3, h - 4,
              {tile.lighter(0.3), tile.lighter(-0.12), selected ? palette::kTangerine : palette::kCocoaSoft,
               selected ? 3.5 : 2.0, 2, 0.35});
    cairo_path_destroy(path);
    cairo_save(cr);
    // Tiles show a head without a body, so the scale depends on the tile's width alone and the
    // head is centred. At a width of 80 one unit is 21.6 pixels.
    double unit = w * 0.27;
    cairo_translate(cr, w / 2, h / 2 + 1);
    cairo_scale(cr, unit, unit);
    // The fruits are not in animalNames, so they have to be handled before the lookup, which would
    // throw for them.
    if (what == "lemon" || what == "apple") {
        bool lemon = what == "lemon";
        if (lemon) {
            ellipsePath(cr, 0, 0.05, 1.15, 0.85);
        } else {
            circle(cr, -0.3, 0.05, 0.75);
            circle(cr, 0.3, 0.05, 0.75);
            circle(cr, 0, 0.35, 0.8);
        }
        shadeUnion(c, lemon ? palette::kSun : palette::kBerry, -0.9, 0.9);
        // Leaf.
        ellipsePath(cr, 0.3, -0.85, 0.32, 0.14);
        shade(c, palette::kLeaf, -1, -0.7, 0.06);
        ellipsePath(cr, -0.35, -0.3, 0.25, 0.12);
        flat(c, palette::kWhite.withAlpha(0.6));
        // The bee's face is just eyes, cheeks and a mouth, with no nose or muzzle, so it suits a
        // fruit.
        face(c, Animal::Bee, lookOf(Animal::Bee), selected ? Pose::Served : Pose::Stand);
    } else {
        auto it = animalNames().find(what);
        if (it == animalNames().end()) throw StyleError("unknown block animal " + what);
        Animal a = it->second;
        Look look = lookOf(a);
        cairo_scale(cr, 0.85, 0.85);
        // On an 80 x 80 tile there are about 2.2 units above the origin at this scale, less than
        // the rabbit's 2.25. Moving it down by 0.25 brings its ears inside.
        if (a == Animal::Rabbit) cairo_translate(cr, 0, 0.25);
        // The same order as in paintFigure without the body, so the head again covers the roots of
        // the ears.
        backParts(c, a, look);
        ears(c, a, look);
        headShape(c, a, look);
        markings(c, a);
        frontParts(c, a, look);
        face(c, a, look, selected ? Pose::Served : Pose::Stand);
    }
    cairo_restore(cr);
}

}  // namespace

void paintCustomer(const Canvas& c, const std::string& animal, int pose, double cx, double bottom,
                   double height) {
    auto it = animalNames().find(animal);
    // Returns before any cairo state is saved, so a bad name or pose leaves the canvas untouched.
    if (it == animalNames().end() || pose < 1 || pose > 4) return;
    Look look = lookOf(it->second);
    double unit = height / (look.top + 2.3);
    cairo_save(c.cr());
    cairo_translate(c.cr(), cx, bottom - 2.3 * unit);
    cairo_scale(c.cr(), unit, unit);
    paintFigure(c, it->second, static_cast<Pose>(pose));
    cairo_restore(c.cr());
}

// The drawing functions are local to this source, so these entries are how a manifest style
// reaches them.
void registerAnimalStyles(StyleTable& t) {
    t["animal"] = drawAnimal;
    t["block"] = drawBlock;
}

}  // namespace assetgen
