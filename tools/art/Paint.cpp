/*
 * Wraps cairo in small helpers that either add a shape to the current path or paint and consume
 * that path. A caller typically builds a path with roundRect, ellipse, starPath or heartPath and
 * then hands it to one of the fill functions. Colours are plain 0 to 1 components blended
 * linearly. Source colour, line width, caps and joins set here stay on the context until the
 * caller changes or restores them.
 */
#include "Paint.h"
#include <cmath>

namespace art {

// 0xffd3e2 splits into 255, 211 and 226, giving about 1.0, 0.827 and 0.886.
Rgb hex(uint32_t rgb) { return Rgb{((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0}; }

Rgb mix(Rgb a, Rgb b, double t) { return Rgb{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

Rgb darker(Rgb c, double amount) { return mix(c, Rgb{0.15, 0.08, 0.14}, amount); }
Rgb lighter(Rgb c, double amount) { return mix(c, Rgb{1, 1, 1}, amount); }

void setColour(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void roundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // A radius above half the shorter side would make the corner arcs overlap: a 22 x 7 box allows
    // at most 3.5.
    r = std::min(r, std::min(w, h) / 2);
    // Without a new sub-path, cairo would draw a line from the previous current point to the first
    // arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // A zero scale would put the cairo context into an error state, so an empty ellipse adds
    // nothing to the path.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    // The path keeps its shape after the restore, while a later stroke gets an even pen width
    // instead of one stretched by rx and ry.
    cairo_restore(cr);
}

void fillOutline(cairo_t* cr, Rgb fill, double lw, double alpha) {
    setColour(cr, fill, alpha);
    if (lw <= 0) {
        cairo_fill(cr);
        return;
    }
    // The fill must keep the path, because the stroke that follows needs it too.
    cairo_fill_preserve(cr);
    setColour(cr, pal::ink, alpha);
    cairo_set_line_width(cr, lw);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// The stroke is twice as wide and goes first; the fill then hides its inner half and the lines
// inside overlaps, leaving lw visible outside. With opposite windings, overlaps could cancel out
// and stay unfilled.
void fillOutlineUnion(cairo_t* cr, Rgb fill, double lw) {
    cairo_path_t* path = cairo_copy_path(cr);
    setColour(cr, pal::ink);
    cairo_set_line_width(cr, 2 * lw);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_append_path(cr, path);
    setColour(cr, fill);
    cairo_fill(cr);
    cairo_path_destroy(path);
}

void fillGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void strokeLine(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb c, double lw) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    setColour(cr, c);
    cairo_set_line_width(cr, lw);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void steam(cairo_t* cr, double x, double y, int n, double gap, double rise, double lw) {
    for (int i = 0; i < n; ++i) {
        const double sx = x + i * gap;
        cairo_move_to(cr, sx, y);
        // The control points swing left, then right, to form an S: a rise of 10 bends towards 3.5
        // left at height 4 and 3.5 right at height 6.
        cairo_curve_to(cr, sx - rise * 0.35, y - rise * 0.4, sx + rise * 0.35, y - rise * 0.6, sx, y - rise);
        setColour(cr, pal::grey);
        cairo_set_line_width(cr, lw);
        cairo_stroke(cr);
    }
}

void sparkle(cairo_t* cr, double cx, double cy, double r, Rgb c) {
    cairo_move_to(cr, cx, cy - r);
    // Both control points sit at the same spot near the centre, which pulls the edge between two
    // tips inwards.
    cairo_curve_to(cr, cx + r * 0.15, cy - r * 0.15, cx + r * 0.15, cy - r * 0.15, cx + r, cy);
    cairo_curve_to(cr, cx + r * 0.15, cy + r * 0.15, cx + r * 0.15, cy + r * 0.15, cx, cy + r);
    cairo_curve_to(cr, cx - r * 0.15, cy + r * 0.15, cx - r * 0.15, cy + r * 0.15, cx - r, cy);
    cairo_curve_to(cr, cx - r * 0.15, cy - r * 0.15, cx - r * 0.15, cy - r * 0.15, cx, cy - r);
    cairo_close_path(cr);
    setColour(cr, c);
    cairo_fill(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double rOut, double rIn) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < 10; ++i) {
        // Starts at the top and moves 36 degrees per step, with even steps on the outer radius and
        // odd ones on the inner.
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double r = (i % 2 == 0) ? rOut : rIn;
        if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void heartPath(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + s * 0.9);
    cairo_curve_to(cr, cx - s * 1.2, cy + s * 0.1, cx - s * 0.9, cy - s * 0.9, cx, cy - s * 0.35);
    cairo_curve_to(cr, cx + s * 0.9, cy - s * 0.9, cx + s * 1.2, cy + s * 0.1, cx, cy + s * 0.9);
    cairo_close_path(cr);
}

}  // namespace art
