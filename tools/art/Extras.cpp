#include "Extras.h"
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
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

namespace {

// The card's layout in design units of a 480 x 320 screen; the card is drawn at twice that size.
constexpr double kCardScale = 2.0;
// The panel, and its face: the frame takes this share of the panel's shorter side on every edge.
constexpr double kPanelX = 90, kPanelY = 30, kPanelW = 300, kPanelH = 260, kFrameShare = 0.06;
// A picture at its own design size times `scale`, so its recipe draws it whole.
struct CardPicture {
    const char* name;
    double x, y, w, h, scale;
};
constexpr CardPicture kTitle{"jewelmenutitle_lisselle", 145, 48, 190, 65, 1.0};
constexpr CardPicture kDress{"menu_dress", 148, 117, 130, 220, 0.47};
constexpr CardPicture kBox{"jewelpack_0001", 246, 139, 65, 60, 1.35};
// A line of text fitted in a box around its middle: middle x, middle y, width, height, outline.
struct CardLine {
    const char* name;
    const char* words;
    double cx, cy, w, h, outline;
    double r, g, b;
};
constexpr CardLine kHeadline{"headline", "Two shops, fifty levels!", 240, 236, 250, 17, 2.5, 1, 0.95, 0.7};
constexpr CardLine kSubtitle{"subtitle", "Wedding dresses & jewellery", 240, 258, 210, 12, 2, 1, 1, 1};

// The smallest rectangle holding every pixel that is not fully clear.
Extras::Box inkOf(cairo_surface_t* s) {
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x)
            if (row[x] >> 24) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    }
    if (x1 < 0) return {};
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

Extras::Box pixelBox(double x, double y, double w, double h) {
    return {static_cast<int>(std::lround(x * kCardScale)), static_cast<int>(std::lround(y * kCardScale)),
            static_cast<int>(std::lround(w * kCardScale)), static_cast<int>(std::lround(h * kCardScale))};
}

}  // namespace

// The house advert's full-screen card: our own game advertised over a pastel backdrop. It shows
// no button: the card's own close button is its only control. Each part is drawn on a clear
// sheet first, so where its ink lands can be told; then it goes onto the card.
std::vector<Extras::CardPart> Extras::card(const RecipeBook& book, const Fonts& fonts, const std::string& path) {
    const int W = static_cast<int>(480 * kCardScale), H = static_cast<int>(320 * kCardScale);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
    cairo_t* cr = cairo_create(s);
    std::vector<CardPart> parts;
    auto part = [&](const std::string& name, Box box, const std::function<void(cairo_t*)>& draw) {
        cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
        cairo_t* scr = cairo_create(sheet);
        draw(scr);
        cairo_destroy(scr);
        parts.push_back({name, box, inkOf(sheet)});
        cairo_set_source_surface(cr, sheet, 0, 0);
        cairo_paint(cr);
        cairo_surface_destroy(sheet);
    };
    auto picture = [&](const CardPicture& p) {
        const double k = kCardScale * p.scale;
        part(p.name, pixelBox(p.x, p.y, p.w * p.scale, p.h * p.scale),
             [&](cairo_t* c) { place(c, book, fonts, p.name, p.x / p.scale, p.y / p.scale, p.w, p.h, k, k); });
    };
    auto line = [&](const CardLine& l) {
        part(l.name, pixelBox(l.cx - l.w / 2, l.cy - l.h / 2, l.w, l.h), [&](cairo_t* c) {
            Fonts::centred(c, fonts.bold(), l.words, l.cx * kCardScale, l.cy * kCardScale, l.w * kCardScale,
                           l.h * kCardScale, l.outline * kCardScale, l.r, l.g, l.b);
        });
    };
    part("backdrop", pixelBox(0, 0, 480, 320),
         [&](cairo_t* c) { place(c, book, fonts, "jewelmenu_bg", 0, 0, 480, 320, kCardScale, kCardScale); });
    part("panel", pixelBox(kPanelX, kPanelY, kPanelW, kPanelH), [&](cairo_t* c) {
        place(c, book, fonts, "jewelmenu_box", kPanelX, kPanelY, kPanelW, kPanelH, kCardScale, kCardScale);
    });
    const double frame = std::min(kPanelW, kPanelH) * kFrameShare;
    parts.push_back({"face", pixelBox(kPanelX + frame, kPanelY + frame, kPanelW - 2 * frame, kPanelH - 2 * frame),
                     pixelBox(kPanelX + frame, kPanelY + frame, kPanelW - 2 * frame, kPanelH - 2 * frame)});
    picture(kTitle);
    picture(kDress);
    picture(kBox);
    line(kHeadline);
    line(kSubtitle);
    cairo_destroy(cr);
    save(s, path);
    cairo_surface_destroy(s);
    return parts;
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

void Extras::write(const RecipeBook& book, const Fonts& fonts, const std::string& outDir,
                   const std::string& cardPartsPath) {
    splash(book, fonts, outDir + "/splash_bg.png");
    const std::vector<CardPart> parts = card(book, fonts, outDir + "/ad_card.png");
    banner(book, fonts, outDir + "/ad_banner.png");
    if (cardPartsPath.empty()) return;
    std::ofstream out(cardPartsPath);
    out << "# part: box x y w h, ink x y w h (card pixels)\n";
    for (const CardPart& p : parts)
        out << p.name << " " << p.box.x << " " << p.box.y << " " << p.box.w << " " << p.box.h << " " << p.ink.x << " "
            << p.ink.y << " " << p.ink.w << " " << p.ink.h << "\n";
    if (!out) throw std::runtime_error("cannot write " + cardPartsPath);
}

}  // namespace art
