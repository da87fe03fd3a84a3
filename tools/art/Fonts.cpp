/*
 * Loads a bold and a regular font through FreeType, wraps them as cairo font faces, and draws or
 * measures text with them. The constructor starts the library and loads both faces, and the
 * destructor releases them. The two centring routines measure text at a trial size, scale it to
 * fit a box, then paint its outline as a path. The simpler ones measure or show text at a given
 * size, and leave that font set on the caller's context.
 */
#include "Fonts.h"
#include <cairo-ft.h>
#include <ft2build.h>
#include <algorithm>
#include FT_FREETYPE_H
#include <stdexcept>

namespace art {

Fonts::Fonts(const std::string& boldPath, const std::string& regularPath) {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) throw std::runtime_error("FreeType failed to start");
    // Must be set before the two loads below, which read it.
    library_ = lib;
    bold_ = load(boldPath, &boldFace_);
    regular_ = load(regularPath, &regularFace_);
}

// Writes faceOut only on success, because the cairo face borrows the FreeType face and the
// destructor has to release both.
cairo_font_face_t* Fonts::load(const std::string& path, void** faceOut) {
    FT_Face face = nullptr;
    if (FT_New_Face(static_cast<FT_Library>(library_), path.c_str(), 0, &face) != 0)
        throw std::runtime_error("cannot read font " + path);
    *faceOut = face;
    return cairo_ft_font_face_create_for_ft_face(face, FT_LOAD_NO_HINTING);
}

// Order matters: cairo faces go before the FreeType faces they use, and the library goes last.
Fonts::~Fonts() {
    if (bold_) cairo_font_face_destroy(bold_);
    if (regular_) cairo_font_face_destroy(regular_);
    if (boldFace_) FT_Done_Face(static_cast<FT_Face>(boldFace_));
    if (regularFace_) FT_Done_Face(static_cast<FT_Face>(regularFace_));
    if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

namespace {
// Hinting is off for shapes and metrics, so text measured at one size scales almost linearly to
// another.
void useFace(cairo_t* cr, cairo_font_face_t* face, double size) {
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, size);
    cairo_font_options_t* opt = cairo_font_options_create();
    cairo_font_options_set_hint_style(opt, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(opt, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(opt, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, opt);
    cairo_font_options_destroy(opt);
}
}  // namespace

double Fonts::width(cairo_t* cr, cairo_font_face_t* face, const std::string& text, double size) {
    useFace(cr, face, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    // The advance, not the inked width, so trailing spaces count.
    return ext.x_advance;
}

void Fonts::centred(cairo_t* cr, cairo_font_face_t* face, const std::string& text, double cx, double cy, double maxW,
                    double maxH, double outlineW, double fillR, double fillG, double fillB) {
    cairo_save(cr);
    double size = maxH;
    useFace(cr, face, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    // The size depends only on the box, not the outline, so a halo and the letters drawn over it line up.
    const double tw = ext.width, th = ext.height;
    // Empty or blank text has no ink, so this test avoids dividing by zero.
    if (tw > 0 && th > 0) size *= std::min(maxW / tw, maxH / th);
    // Stops low text growing too large. With maxW 100 and maxH 20, ink of 50 x 14 scales by 1.43
    // to 28.6, then is capped at 28.
    size = std::min(size, maxH * 1.4);
    useFace(cr, face, size);
    cairo_text_extents(cr, text.c_str(), &ext);
    // Subtracting the bearings centres the ink itself rather than the pen origin.
    const double x = cx - ext.width / 2 - ext.x_bearing;
    const double y = cy - ext.height / 2 - ext.y_bearing;
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text.c_str());
    if (outlineW > 0) {
        cairo_set_source_rgb(cr, 0.24, 0.15, 0.22);
        cairo_set_line_width(cr, outlineW);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // Keeps the path for the fill, which covers the inner half of the stroke; an outlineW of 4
        // shows about 2 outside the letters.
        cairo_stroke_preserve(cr);
    }
    cairo_set_source_rgb(cr, fillR, fillG, fillB);
    cairo_fill(cr);
    cairo_restore(cr);
}

void Fonts::title(cairo_t* cr, cairo_font_face_t* face, const std::string& text, double cx, double cy, double maxW,
                  double maxH, Rgb fill, Rgb halo) {
    cairo_save(cr);
    useFace(cr, face, maxH);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    const double halo_w = maxH * 0.3;
    double size = maxH;
    // Reserves room for the halo, half on each side: a maxH of 100 leaves 70 for the letters.
    if (ext.width > 0 && ext.height > 0) size *= std::min((maxW - halo_w) / ext.width, (maxH - halo_w) / ext.height);
    useFace(cr, face, size);
    cairo_text_extents(cr, text.c_str(), &ext);
    cairo_move_to(cr, cx - ext.width / 2 - ext.x_bearing, cy - ext.height / 2 - ext.y_bearing);
    cairo_text_path(cr, text.c_str());
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, pal::ink);
    // Strokes run from widest to narrowest, each covering the middle of the last, so this one
    // remains as a thin rim around the halo.
    cairo_set_line_width(cr, halo_w + size * 0.06);
    cairo_stroke_preserve(cr);
    setColour(cr, halo);
    cairo_set_line_width(cr, halo_w);
    cairo_stroke_preserve(cr);
    setColour(cr, pal::ink);
    cairo_set_line_width(cr, size * 0.07);
    cairo_stroke_preserve(cr);
    // Fill with a soft top-to-bottom sheen.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - ext.height / 2, 0, cy + ext.height / 2);
    cairo_pattern_add_color_stop_rgb(p, 0, fill.r, fill.g, fill.b);
    const Rgb low = darker(fill, 0.12);
    cairo_pattern_add_color_stop_rgb(p, 1, low.r, low.g, low.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context keeps its own reference to the pattern.
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

// Uses the caller's current colour, and x is the pen origin, not the left edge of the ink.
void Fonts::at(cairo_t* cr, cairo_font_face_t* face, const std::string& text, double x, double baseline, double size) {
    useFace(cr, face, size);
    cairo_move_to(cr, x, baseline);
    cairo_show_text(cr, text.c_str());
}

}  // namespace art
