#include "Icons.h"
#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include "Paint.h"

namespace art {

// The icon is drawn on a 100 x 100 design square; lines never get thinner than one pixel.
namespace {
constexpr double kDesign = 100;
constexpr int kGemFrom = 32;  // smaller icons show the gown alone, so it stays readable
constexpr int kSparkleFrom = 48;
}  // namespace

void Icons::tile(cairo_t* cr, double lw) {
    roundRect(cr, 5, 5, 90, 90, 22);
    fillGradient(cr, 5, 95, hex(0xffd3e2), pal::pink);
    roundRect(cr, 5, 5, 90, 90, 22);
    setColour(cr, pal::ink);
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
}

void Icons::gown(cairo_t* cr, double lw) {
    // Skirt: from the waist it flares to a scalloped hem.
    cairo_move_to(cr, 42, 44);
    cairo_curve_to(cr, 36, 58, 26, 72, 20, 84);
    cairo_curve_to(cr, 33, 90, 67, 90, 80, 84);
    cairo_curve_to(cr, 74, 72, 64, 58, 58, 44);
    cairo_close_path(cr);
    fillOutline(cr, pal::white, lw);
    // Bodice with its neckline.
    cairo_move_to(cr, 40, 20);
    cairo_curve_to(cr, 45, 26, 55, 26, 60, 20);
    cairo_line_to(cr, 59, 44);
    cairo_line_to(cr, 41, 44);
    cairo_close_path(cr);
    fillOutline(cr, pal::white, lw);
    // The sash at the waist.
    roundRect(cr, 39, 41, 22, 7, 3);
    fillOutline(cr, pal::rose, lw);
    // A fold of the skirt.
    strokeLine(cr, 50, 50, 48, 84, lighter(pal::lilac, 0.2), lw * 0.8);
}

void Icons::gem(cairo_t* cr, double lw) {
    // A cut diamond: table on top, point below.
    cairo_move_to(cr, 66, 66);
    cairo_line_to(cr, 72, 60);
    cairo_line_to(cr, 86, 60);
    cairo_line_to(cr, 92, 66);
    cairo_line_to(cr, 79, 84);
    cairo_close_path(cr);
    fillOutline(cr, pal::sky, lw);
    strokeLine(cr, 66, 66, 92, 66, pal::ink, lw * 0.7);
    cairo_move_to(cr, 72, 66);
    cairo_line_to(cr, 79, 84);
    cairo_line_to(cr, 86, 66);
    setColour(cr, pal::ink);
    cairo_set_line_width(cr, lw * 0.7);
    cairo_stroke(cr);
}

void Icons::draw(cairo_t* cr, int size) {
    cairo_save(cr);
    cairo_scale(cr, size / kDesign, size / kDesign);
    const double onePixel = kDesign / size;
    const double lw = std::max(3.0, onePixel);
    tile(cr, lw);
    gown(cr, lw);
    if (size >= kGemFrom) gem(cr, std::max(2.5, onePixel));
    if (size >= kSparkleFrom) {
        sparkle(cr, 76, 27, 9, pal::white);
        sparkle(cr, 25, 36, 5, pal::white);
    }
    cairo_restore(cr);
}

void Icons::write(const std::string& dir, const std::string& name, const std::vector<int>& sizes) {
    for (const int size : sizes) {
        if (size < 1 || size > 1024) throw std::runtime_error("icon size out of range: " + std::to_string(size));
        const std::string folder = dir + "/hicolor/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
        std::filesystem::create_directories(folder);
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
        cairo_t* cr = cairo_create(s);
        draw(cr, size);
        cairo_destroy(cr);
        const std::string path = folder + "/" + name + ".png";
        const bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
        cairo_surface_destroy(s);
        if (!ok) throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace art
