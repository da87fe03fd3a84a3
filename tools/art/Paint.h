// Drawing helpers shared by every recipe: colours, rounded shapes, outlines and labels.
#pragma once
#include <cairo.h>
#include <cstdint>
#include <string>

namespace art {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

// The house palette: soft pastel shop colours and one dark outline colour.
namespace pal {
constexpr Rgb ink{0.24, 0.15, 0.22};  // outline
constexpr Rgb white{1.0, 0.99, 0.98};
constexpr Rgb cream{1.0, 0.96, 0.88};
constexpr Rgb pink{0.98, 0.72, 0.80};
constexpr Rgb rose{0.92, 0.45, 0.60};
constexpr Rgb lilac{0.80, 0.70, 0.93};
constexpr Rgb purple{0.55, 0.36, 0.70};
constexpr Rgb mint{0.66, 0.90, 0.80};
constexpr Rgb teal{0.30, 0.68, 0.66};
constexpr Rgb sky{0.66, 0.82, 0.96};
constexpr Rgb blue{0.36, 0.56, 0.86};
constexpr Rgb peach{1.0, 0.80, 0.64};
constexpr Rgb lemon{1.0, 0.92, 0.56};
constexpr Rgb gold{0.96, 0.78, 0.30};
constexpr Rgb wood{0.80, 0.58, 0.40};
constexpr Rgb darkWood{0.55, 0.36, 0.24};
constexpr Rgb grey{0.78, 0.78, 0.82};
constexpr Rgb green{0.45, 0.78, 0.42};
constexpr Rgb red{0.90, 0.32, 0.32};
}  // namespace pal

Rgb hex(uint32_t rgb);
Rgb mix(Rgb a, Rgb b, double t);  // t = 0 gives a, 1 gives b
Rgb darker(Rgb c, double amount = 0.25);
Rgb lighter(Rgb c, double amount = 0.35);

void setColour(cairo_t* cr, Rgb c, double alpha = 1.0);
void roundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// Fills the current path and strokes it with the outline colour (lw <= 0: no outline).
void fillOutline(cairo_t* cr, Rgb fill, double lw, double alpha = 1.0);
// Like fillOutline, but overlapping sub-paths get one outline around their union
// (sub-paths must wind the same way).
void fillOutlineUnion(cairo_t* cr, Rgb fill, double lw);
// Fills the current path with a vertical gradient from top to bottom colour.
void fillGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom);
void strokeLine(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb c, double lw);
// Wisps of steam rising from (x, y): n curls `gap` apart, `rise` tall.
void steam(cairo_t* cr, double x, double y, int n, double gap, double rise, double lw);
// A four-pointed sparkle star.
void sparkle(cairo_t* cr, double cx, double cy, double r, Rgb c);
// A five-pointed star path.
void starPath(cairo_t* cr, double cx, double cy, double rOut, double rIn);
// A heart path with its point at the bottom.
void heartPath(cairo_t* cr, double cx, double cy, double s);

}  // namespace art
