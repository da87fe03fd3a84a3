// The label fonts of the art generator, loaded from font files through FreeType (one set per thread).
#pragma once
#include <cairo.h>
#include <string>
#include "Paint.h"

namespace art {

class Fonts {
public:
    // Loads the bold label font and the regular body font; throws if a file cannot be read.
    Fonts(const std::string& boldPath, const std::string& regularPath);
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    cairo_font_face_t* bold() const { return bold_; }
    cairo_font_face_t* regular() const { return regular_; }

    // Draws text centred on (cx, cy), as large as fits in maxW x maxH (size capped at maxSize).
    // outlineW > 0 strokes a dark outline behind the fill.
    static void centred(cairo_t* cr, cairo_font_face_t* face, const std::string& text, double cx, double cy,
                        double maxW, double maxH, double outlineW, double fillR, double fillG, double fillB);
    // Title lettering: a coloured halo, a dark outline and the fill, all at one size fitted to the box.
    static void title(cairo_t* cr, cairo_font_face_t* face, const std::string& text, double cx, double cy, double maxW,
                      double maxH, Rgb fill, Rgb halo);
    // Draws text starting at (x, baseline) with a fixed size.
    static void at(cairo_t* cr, cairo_font_face_t* face, const std::string& text, double x, double baseline,
                   double size);
    static double width(cairo_t* cr, cairo_font_face_t* face, const std::string& text, double size);

private:
    cairo_font_face_t* load(const std::string& path, void** faceOut);
    void* library_ = nullptr;
    void* boldFace_ = nullptr;
    void* regularFace_ = nullptr;
    cairo_font_face_t* bold_ = nullptr;
    cairo_font_face_t* regular_ = nullptr;
};

}  // namespace art
