/*
 * Takes the regions of one sheet from layout to finished files. pack() must run first: it sets the
 * region positions and the sheet size that the drawing, the descriptor and the contact sheet rely
 * on. write() then lets the recipe book paint the regions onto one transparent surface, saves it
 * with its XML, and can reuse the same surface for an overview picture with labelled thumbnails.
 */
#include "SheetBuilder.h"
#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include "Packer.h"
#include "Paint.h"

namespace art {

SheetBuilder::SheetBuilder(std::string file, std::vector<Region> regions)
    : file_(std::move(file)), regions_(std::move(regions)) {}

std::string SheetBuilder::stem() const {
    // Cuts at the last dot, so "image1.png" gives "image1"; a name without a dot is returned
    // whole.
    const size_t dot = file_.rfind('.');
    return dot == std::string::npos ? file_ : file_.substr(0, dot);
}

void SheetBuilder::pack() {
    std::vector<Packer::Item> items;
    for (const Region& r : regions_) items.push_back(Packer::Item{r.w, r.h, 0, 0});
    Packer packer(kMaxSize, kMaxSize, kGap);
    if (!packer.pack(items)) throw std::runtime_error(file_ + ": regions do not fit in 2048 x 2048");
    // The sheet shrinks to the area in use, and the gap after the last item is not counted.
    width_ = height_ = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        regions_[i].x = items[i].x;
        regions_[i].y = items[i].y;
        width_ = std::max(width_, items[i].x + items[i].w);
        height_ = std::max(height_, items[i].y + items[i].h);
    }
}

namespace {
// Works character by character, so the ampersands it adds are not escaped again. Single quotes can
// stay, as the attributes here use double quotes.
std::string xmlEscape(const std::string& s) {
    std::string out;
    for (char ch : s) {
        switch (ch) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += ch;
        }
    }
    return out;
}

void check(cairo_status_t status, const std::string& what) {
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(what + ": " + cairo_status_to_string(status));
}
}  // namespace

std::string SheetBuilder::descriptor() const {
    std::ostringstream xml;
    xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    xml << "<TextureAtlas imagePath=\"" << xmlEscape(file_) << "\">\n";
    for (const Region& r : regions_)
        xml << "  <SubTexture name=\"" << xmlEscape(r.name) << "\" x=\"" << r.x << "\" y=\"" << r.y << "\" width=\""
            << r.w << "\" height=\"" << r.h << "\"/>\n";
    xml << "</TextureAtlas>\n";
    return xml.str();
}

void SheetBuilder::write(const RecipeBook& book, const Fonts& fonts, const std::string& outDir,
                         const std::string& contactDir) const {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
    cairo_t* cr = cairo_create(surface);
    // Names are collected instead of stopping at the first, so one run reports all regions without
    // a recipe.
    std::string missing;
    for (const Region& r : regions_)
        if (!book.draw(cr, r, fonts)) missing += " " + r.name;
    // A cairo context keeps its first error and ignores later drawing, so one test after the loop
    // covers all the regions.
    check(cairo_status(cr), file_);
    cairo_destroy(cr);
    // Comes before any output, so a sheet with missing recipes leaves its files unwritten.
    if (!missing.empty()) {
        cairo_surface_destroy(surface);
        throw std::runtime_error(file_ + ": no recipe for" + missing);
    }
    cairo_surface_flush(surface);
    check(cairo_surface_write_to_png(surface, (outDir + "/" + file_).c_str()), outDir + "/" + file_);
    std::ofstream(outDir + "/" + stem() + ".xml", std::ios::binary) << descriptor();
    if (!contactDir.empty()) writeContact(surface, fonts, contactDir + "/" + stem() + ".png");
    cairo_surface_destroy(surface);
}

void SheetBuilder::writeContact(cairo_surface_t* sheet, const Fonts& fonts, const std::string& path) const {
    constexpr int cellW = 190, thumb = 170, labelH = 16, cols = 10, headH = 30;
    // Rounds up to full rows: 23 regions give (23 + 9) / 10 = 3 rows, and a height of 3 * 194 + 8
    // + 30 = 620.
    const int rows = static_cast<int>((regions_.size() + cols - 1) / cols);
    const int W = cols * cellW, H = rows * (thumb + labelH + 8) + 8 + headH;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, W, H);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.93, 0.93, 0.95);
    cairo_paint(cr);
    // Header: the sheet, its size and how many regions it holds.
    cairo_set_source_rgb(cr, 0.2, 0.12, 0.2);
    Fonts::at(cr, fonts.bold(),
              file_ + "   " + std::to_string(width_) + " x " + std::to_string(height_) + " px   " +
                  std::to_string(regions_.size()) + " regions",
              10, 22, 16);
    // Moves the origin below the header, so the cell positions that follow can start from zero.
    cairo_translate(cr, 0, headH);
    for (size_t i = 0; i < regions_.size(); ++i) {
        const Region& r = regions_[i];
        const int col = static_cast<int>(i % cols), row = static_cast<int>(i / cols);
        // Centres the thumbnail in its cell: column 1 starts at 190 and its picture at 200.
        const double x0 = col * cellW + (cellW - thumb) / 2.0, y0 = row * (thumb + labelH + 8) + 8;
        // Checkerboard behind the picture shows its transparency.
        for (int cy = 0; cy < thumb; cy += 10)
            for (int cx = 0; cx < thumb; cx += 10) {
                cairo_rectangle(cr, x0 + cx, y0 + cy, 10, 10);
                // Neighbouring squares differ by one step in cx or cy, so their shade alternates.
                const bool odd = ((cx + cy) / 10) % 2;
                cairo_set_source_rgb(cr, odd ? 0.8 : 0.9, odd ? 0.8 : 0.9, odd ? 0.82 : 0.92);
                cairo_fill(cr);
            }
        // Shrinks large regions but does not enlarge small ones. A 340 x 100 region gets 0.5,
        // becoming 170 x 50, and is then centred with 60 pixels above it.
        const double s = std::min(1.0, std::min(double(thumb) / r.w, double(thumb) / r.h));
        cairo_save(cr);
        cairo_translate(cr, x0 + (thumb - r.w * s) / 2, y0 + (thumb - r.h * s) / 2);
        cairo_scale(cr, s, s);
        // The clip keeps neighbouring regions of the sheet out of this thumbnail.
        cairo_rectangle(cr, 0, 0, r.w, r.h);
        cairo_clip(cr);
        // Shifting the whole sheet by the region's position brings its top left corner to the
        // origin; the offset is in sheet pixels because the scale is already set.
        cairo_set_source_surface(cr, sheet, -r.x, -r.y);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
        // Works on a copy, as long names lose characters from the end until they fit 184 pixels or
        // only four are left.
        std::string label = r.name;
        while (label.size() > 4 && Fonts::width(cr, fonts.regular(), label, 12) > cellW - 6) label.pop_back();
        Fonts::at(cr, fonts.regular(), label, col * cellW + (cellW - Fonts::width(cr, fonts.regular(), label, 12)) / 2,
                  y0 + thumb + labelH - 2, 12);
    }
    cairo_destroy(cr);
    check(cairo_surface_write_to_png(surface, path.c_str()), path);
    cairo_surface_destroy(surface);
}

}  // namespace art
