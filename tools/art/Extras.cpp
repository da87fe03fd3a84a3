#include "Extras.h"
#include <cmath>
#include <stdexcept>
#include "Paint.h"

namespace art {

void Extras::place(cairo_t* cr, const RecipeBook& book, const Fonts& fonts, const std::string& name, double x, double y,
                   double w, double h, double sx, double sy) {
    Region r;
    r.name = r.group = name;
    r.wDesign = w;
    r.hDesign = h;
    r.x = static_cast<int>(std::lround(x * sx));
    r.y = static_cast<int>(std::lround(y * sy));
    r.w = static_cast<int>(std::lround(w * sx));
    r.h = static_cast<int>(std::lround(h * sy));
    if (!book.draw(cr, r, fonts)) throw std::runtime_error("no recipe for " + name);
}

namespace {
void save(cairo_surface_t* s, const std::string& path) {
    if (cairo_surface_write_to_png(s, path.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + path);
}
}  // namespace

// The landscape splash (1024 x 768) drawn a quarter turn clockwise into a 768 x 1024 portrait picture,
// so that turning it back anticlockwise shows it upright.
void Extras::splash(const RecipeBook& book, const Fonts& fonts, const std::string& path) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 768, 1024);
    cairo_t* cr = cairo_create(s);
    cairo_translate(cr, 768, 0);
    cairo_rotate(cr, M_PI / 2);
    const double sx = 1024.0 / 480, sy = 768.0 / 320;
    place(cr, book, fonts, "menu_bg", 0, 0, 480, 320, sx, sy);
    place(cr, book, fonts, "menu_curtain_01", 0, 0, 110, 160, sx, sy);
    place(cr, book, fonts, "menu_curtain_02", 370, 0, 110, 160, sx, sy);
    place(cr, book, fonts, "menu_bgmirror", 212, 78, 56, 92, sx, sy);
    // The bride's picture keeps room above her tiara: a taller box gives her the other lady's size.
    place(cr, book, fonts, "menu_character", 40, 90, 130, 220, sx, sy);
    place(cr, book, fonts, "jewelmenu_character", 310, 105, 130, 205, sx, sy);
    place(cr, book, fonts, "jewelmenu_ornamentbox", 168, 232, 70, 60, sx, sy);
    place(cr, book, fonts, "jewelpack_0002", 248, 236, 60, 55, sx, sy);
    place(cr, book, fonts, "jewelmenutitle_lisselle", 140, 2, 200, 72, sx, sy);
    Fonts::centred(cr, fonts.bold(), "Wedding Dresses & Jewellery", 512, 200, 520, 34, 5, 1, 1, 1);
    // A soft dark band behind the loading text and bar (design y 165 to 220 of the lower middle).
    roundRect(cr, 130 * sx, 165 * sy, 220 * sx, 55 * sy, 24);
    setColour(cr, pal::ink, 0.35);
    cairo_fill(cr);
    cairo_destroy(cr);
    save(s, path);
    cairo_surface_destroy(s);
}

// The house advert's full-screen card: our own game advertised over a pastel backdrop. It shows
// no button: the card's own close button is its only control.
void Extras::card(const RecipeBook& book, const Fonts& fonts, const std::string& path) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 960, 640);
    cairo_t* cr = cairo_create(s);
    const double k = 2.0;
    place(cr, book, fonts, "jewelmenu_bg", 0, 0, 480, 320, k, k);
    place(cr, book, fonts, "jewelmenu_box", 90, 30, 300, 260, k, k);
    place(cr, book, fonts, "jewelmenutitle_lisselle", 140, 45, 200, 70, k, k);
    place(cr, book, fonts, "menu_dress", 120, 110, 90, 150, k, k);
    place(cr, book, fonts, "jewelpack_0001", 250, 150, 100, 90, k, k);
    Fonts::centred(cr, fonts.bold(), "Two shops, fifty levels!", 480, 500, 520, 36, 5, 1, 0.95, 0.7);
    Fonts::centred(cr, fonts.bold(), "Wedding dresses & jewellery", 480, 548, 440, 26, 4, 1, 1, 1);
    cairo_destroy(cr);
    save(s, path);
    cairo_surface_destroy(s);
}

void Extras::banner(const RecipeBook& book, const Fonts& fonts, const std::string& path) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 640, 100);
    cairo_t* cr = cairo_create(s);
    roundRect(cr, 2, 2, 636, 96, 20);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    fillGradient(cr, 2, 98, hex(0xffd3e2), hex(0xd9c2f2));
    cairo_restore(cr);
    roundRect(cr, 2, 2, 636, 96, 20);
    setColour(cr, pal::ink);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    place(cr, book, fonts, "dress_up_01", 5, 3, 20, 44, 2, 2);
    place(cr, book, fonts, "necklaces_2", 280, 10, 30, 24, 2, 2);
    Fonts::centred(cr, fonts.bold(), "Lisselle: dress the brides!", 300, 50, 420, 40, 4, 1, 1, 1);
    cairo_destroy(cr);
    save(s, path);
    cairo_surface_destroy(s);
}

void Extras::write(const RecipeBook& book, const Fonts& fonts, const std::string& outDir) {
    splash(book, fonts, outDir + "/splash_bg.png");
    card(book, fonts, outDir + "/ad_card.png");
    banner(book, fonts, outDir + "/ad_banner.png");
}

}  // namespace art
