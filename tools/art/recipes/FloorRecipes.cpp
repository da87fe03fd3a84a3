// The shop floors and their furniture: backdrops, sofas, rooms, racks, counter, stock, doors, bubbles, HUD.
#include <cmath>
#include "../Paint.h"
#include "../Recipe.h"
#include "../Wares.h"

namespace art {
namespace {

// Valid only for recipes whose param 1 stands for the jewellery style. Elsewhere param has other
// meanings: the mat uses 2 for jewellery, and the room packs two flags into it.
bool jewelStyle(const Recipe& r) { return r.param == 1; }

// Full-screen play floor: papered back wall, skirting, and a planked (basic) or tiled (new) floor.
void floorBackdrop(Canvas& c, const Recipe& r) {
    cairo_t* cr = c.cr;
    // On a canvas 320 high this gives 96, just below the foot of a door that ends at 95.
    const double wallH = c.h * 0.3;  // the door (y 10, 85 tall) stands on the skirting
    cairo_rectangle(cr, 0, 0, c.w, wallH);
    fillGradient(cr, 0, wallH, hex(0xffe9ef), hex(0xfdd3df));
    // Pale stripes 7 wide, one every 20, at 30% opacity so the gradient still shows through.
    for (double x = 6; x < c.w; x += 20) {
        cairo_rectangle(cr, x, 0, 7, wallH);
        setColour(cr, pal::white, 0.3);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 0, wallH - 8, c.w, 8);
    fillOutline(cr, hex(0xe99ab4), 1.0);
    cairo_rectangle(cr, 0, wallH, c.w, c.h - wallH);
    if (r.param == 1) {
        const double s = 30;
        for (double y = wallH; y < c.h; y += s)
            for (double x = 0; x < c.w; x += s) {
                // Column plus row decides the tile colour: the first tile sums to 0 and is lilac,
                // while its neighbours to the right and below sum to 1 and are cream. Counting
                // rows from wallH starts the pattern with a whole tile at the wall.
                const bool odd = (int((x) / s) + int((y - wallH) / s)) % 2;
                cairo_rectangle(cr, x, y, s, s);
                setColour(cr, odd ? hex(0xf6eee6) : hex(0xd9c6e8));
                cairo_fill(cr);
            }
    } else {
        // Long boards in two soft tones with staggered joints.
        const double boardH = 18;
        int row = 0;
        for (double y = wallH; y < c.h; y += boardH, ++row) {
            cairo_rectangle(cr, 0, y, c.w, boardH);
            setColour(cr, row % 2 ? hex(0xe6c29c) : hex(0xdfb890));
            cairo_fill(cr);
            strokeLine(cr, 0, y, c.w, y, hex(0xb98a62), 0.8);
            // The first joint shifts with the row: 0, 73, 146, then 219 % 150 = 69, so joints in
            // neighbouring boards do not line up. The pattern is fixed, and each run paints the
            // same floor.
            for (double x = (row * 73) % 150; x < c.w; x += 150)
                strokeLine(cr, x, y, x, y + boardH, hex(0xb98a62), 0.7);
            // Knots in the wood follow their own shift and a spacing of 130 instead of 150, so
            // they do not keep step with the joints.
            for (double x = (row * 37) % 90 + 20; x < c.w; x += 130) {
                ellipse(cr, x, y + boardH * 0.5, 4, 1.2);
                setColour(cr, hex(0xc99c74), 0.7);
                cairo_fill(cr);
            }
        }
    }
    // Drawn after the floor, since the first row of tiles or boards starts at this height and
    // would paint over half the line.
    strokeLine(cr, 0, wallH, c.w, wallH, pal::ink, 1.2);
}

// Waiting sofa with cushions.
void sofa(Canvas& c, const Recipe& r) {
    // Back, seat, then arms: each part overlaps the one before, so this order puts the seat in
    // front of the back and the arms in front of both.
    cairo_t* cr = c.cr;
    const Rgb cloth = r.param == 1 ? hex(0xa98ae0) : hex(0xf49ab8);
    roundRect(cr, c.w * 0.1, c.h * 0.1, c.w * 0.8, c.h * 0.55, 8);
    fillOutline(cr, cloth, 1.4);
    roundRect(cr, c.w * 0.06, c.h * 0.5, c.w * 0.88, c.h * 0.28, 6);
    fillOutline(cr, lighter(cloth, 0.2), 1.4);
    for (int s : {0, 1}) {
        roundRect(cr, s ? c.w * 0.8 : c.w * 0.02, c.h * 0.35, c.w * 0.18, c.h * 0.45, 5);
        fillOutline(cr, darker(cloth, 0.12), 1.4);
        roundRect(cr, s ? c.w * 0.78 : c.w * 0.12, c.h * 0.78, c.w * 0.08, c.h * 0.18, 2);
        fillOutline(cr, pal::darkWood, 1.2);
    }
    // The second style also gets three gold studs, at 0.3, 0.5 and 0.7 of the width on the back.
    if (r.param == 1)
        for (int i = 0; i < 3; ++i) {
            ellipse(cr, c.w * (0.3 + i * 0.2), c.h * 0.3, 1.4, 1.4);
            setColour(cr, pal::gold);
            cairo_fill(cr);
        }
}

void wallPanel(Canvas& c, const Recipe&) {
    cairo_t* cr = c.cr;
    roundRect(cr, 2, 2, c.w - 4, c.h - 4, 4);
    fillOutline(cr, pal::gold, 1.4);
    cairo_rectangle(cr, 6, 6, c.w - 12, c.h - 12);
    fillOutline(cr, hex(0xfff0f4), 1.0);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j) {
            // The divisors are one less than the counts of columns and rows, so the outer hearts
            // keep a fixed distance from the edges. In a panel 60 wide the columns fall at 12, 30
            // and 48.
            const double x = 12 + j * (c.w - 24) / 2.0, y = 14 + i * (c.h - 28) / 3.0;
            heartPath(cr, x, y, 3);
            setColour(cr, pal::pink);
            cairo_fill(cr);
        }
}

// Shows the upgraded bag of type 1, whatever the recipe's param.
void bagDecoration(Canvas& c, const Recipe&) {
    drawBag(c.cr, c.w / 2, c.h * 0.1, c.w * 0.85, c.h * 0.88, 1, true, 1.1);
}

// The param holds two flags: 2 and above means a curtain instead of a door, and an odd value means
// occupied. So 0 is an open door, 1 a closed door, 2 parted curtains and 3 drawn curtains. The
// margin of 2 leaves space for the outline.
void room(Canvas& c, const Recipe& r) { drawRoom(c.cr, 2, 2, c.w - 4, c.h - 4, r.param >= 2, r.param % 2 == 1, 1.4); }

void flowerPot(Canvas& c, const Recipe& r) {
    cairo_t* cr = c.cr;
    const bool fancy = r.param == 1;
    // Pot on a slim stand.
    roundRect(cr, c.w * 0.42, c.h * 0.62, c.w * 0.16, c.h * 0.34, 1);
    fillOutline(cr, fancy ? pal::gold : pal::darkWood, 1.0);
    cairo_move_to(cr, c.w * 0.18, c.h * 0.44);
    cairo_line_to(cr, c.w * 0.82, c.h * 0.44);
    cairo_line_to(cr, c.w * 0.7, c.h * 0.66);
    cairo_line_to(cr, c.w * 0.3, c.h * 0.66);
    cairo_close_path(cr);
    fillOutline(cr, fancy ? pal::sky : hex(0xe0906a), 1.1);
    // Three stems leave the same point on the rim and fan out to 0.25, 0.5 and 0.75 of the width.
    // They are drawn before the blooms, which cover their upper parts.
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, c.w * 0.5, c.h * 0.44);
        cairo_curve_to(cr, c.w * (0.35 + i * 0.15), c.h * 0.34, c.w * (0.3 + i * 0.2), c.h * 0.28,
                       c.w * (0.25 + i * 0.25), c.h * 0.22);
        setColour(cr, darker(pal::green, 0.2));
        cairo_set_line_width(cr, 1.1);
        cairo_stroke(cr);
    }
    const int blooms = fancy ? 5 : 3;
    for (int i = 0; i < blooms; ++i) {
        // Spreads the blooms from 1.1 pi to 1.9 pi, which is the upper half of the ellipse because
        // y grows downwards. Three blooms land at 1.1, 1.5 and 1.9 pi. The divisor needs at least
        // two blooms.
        const double a = M_PI * (1.1 + 0.8 * i / (blooms - 1));
        const double x = c.w * 0.5 + std::cos(a) * c.w * 0.32, y = c.h * 0.3 + std::sin(a) * c.h * 0.16;
        // The five petals are collected into one path and painted together, then the lemon centre
        // goes on top. Petal sizes are in fixed units and do not grow with the canvas.
        for (int p = 0; p < 5; ++p) {
            const double pa = p * 2 * M_PI / 5;
            ellipse(cr, x + std::cos(pa) * 2.2, y + std::sin(pa) * 2.2, 2.1, 2.1);
        }
        fillOutline(cr, fancy ? (i % 2 ? pal::rose : pal::lilac) : pal::pink, 0.7);
        ellipse(cr, x, y, 1.3, 1.3);
        setColour(cr, pal::lemon);
        cairo_fill(cr);
    }
}

// Room hanger: a hook and a coat hanger, empty or with the tried dress.
void roomHanger(Canvas& c, const Recipe& r) {
    cairo_t* cr = c.cr;
    // The param holds two flags here as well: odd adds the dress and 2 or more makes the metal
    // gold, so 3 is a gold hanger with a dress.
    const bool withDress = r.param % 2 == 1;
    const Rgb metal = r.param >= 2 ? pal::gold : pal::grey;
    // Hook and a triangular hanger, outlined so they read even when empty.
    cairo_move_to(cr, c.w / 2, 3.5);
    // The arc starts at the current point left by the move above, so cairo adds a short line that
    // ties the hook to the tip of the hanger.
    cairo_arc(cr, c.w / 2 + 0.9, 2.2, 1.2, M_PI, 2.2 * M_PI);
    cairo_move_to(cr, c.w * 0.06, 7.5);
    cairo_line_to(cr, c.w / 2, 3.5);
    cairo_line_to(cr, c.w * 0.94, 7.5);
    cairo_close_path(cr);
    setColour(cr, pal::ink);
    cairo_set_line_width(cr, 1.9);
    // The path is kept for a second stroke. Metal 1.0 wide over ink 1.9 wide leaves a dark edge of
    // 0.45 on either side.
    cairo_stroke_preserve(cr);
    setColour(cr, metal);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    // Drawn last so that the dress hangs in front of the hanger; it is the type 1 dress in each
    // case.
    if (withDress) drawDress(cr, c.w / 2, 6.5, c.w * 1.1, c.h - 8, 1, 0.7);
}

void mat(Canvas& c, const Recipe& r) {
    cairo_t* cr = c.cr;
    const int style = r.param;  // 0 plain small, 1 fancy, 2 jewellery
    const Rgb face = style == 1 ? hex(0xb79ae8) : (style == 2 ? hex(0x9a6ad0) : hex(0xf4a6b8));
    ellipse(cr, c.w / 2, c.h / 2, c.w / 2 - 1, c.h / 2 - 1);
    fillOutline(cr, face, 1.1);
    ellipse(cr, c.w / 2, c.h / 2, c.w / 2 - 4, c.h / 2 - 3);
    setColour(cr, style == 0 ? pal::white : pal::gold);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    if (style != 0) {
        for (int i = -1; i <= 1; ++i) {
            // The hearts shrink on flat mats: at a height of 10 the size is 1.8, and from about 17
            // upwards it stays at 3.
            heartPath(cr, c.w / 2 + i * c.w * 0.22, c.h / 2, std::min(3.0, c.h * 0.18));
            setColour(cr, pal::white, 0.8);
            cairo_fill(cr);
        }
    }
}

// Sales counter: a plain table or the reception desk with a till.
void counter(Canvas& c, const Recipe& r) {
    // Only the furniture below differs between the two styles. The till is shared and comes last,
    // so it overlaps the edge of the reception desk's top.
    cairo_t* cr = c.cr;
    const bool reception = r.param == 1;
    if (reception) {
        roundRect(cr, 2, c.h * 0.3, c.w - 4, c.h * 0.66, 4);
        fillOutline(cr, hex(0xf7d6e2), 1.4);
        roundRect(cr, 0.8, c.h * 0.26, c.w - 1.6, c.h * 0.1, 2);
        fillOutline(cr, pal::gold, 1.2);
        heartPath(cr, c.w / 2, c.h * 0.62, 6);
        fillOutline(cr, pal::rose, 1.0);
    } else {
        roundRect(cr, 1, c.h * 0.3, c.w - 2, c.h * 0.1, 2);
        fillOutline(cr, pal::wood, 1.3);
        for (int s : {0, 1}) {
            // Both legs are 4 wide and stand 4 in from their side, hence the 8 on the right.
            cairo_rectangle(cr, s ? c.w - 8 : 4, c.h * 0.4, 4, c.h * 0.56);
            fillOutline(cr, pal::darkWood, 1.2);
        }
    }
    // Till on top.
    roundRect(cr, c.w * 0.25, c.h * 0.06, c.w * 0.4, c.h * 0.22, 2);
    fillOutline(cr, pal::sky, 1.1);
    cairo_rectangle(cr, c.w * 0.3, c.h * 0.1, c.w * 0.3, c.h * 0.07);
    fillOutline(cr, hex(0xdff7e8), 0.7);
}

void windowBlinds(Canvas& c, const Recipe&) {
    cairo_t* cr = c.cr;
    cairo_rectangle(cr, 2, 2, c.w - 4, c.h - 4);
    fillOutline(cr, pal::white, 1.4);
    cairo_rectangle(cr, 5, 5, c.w - 10, c.h - 10);
    fillGradient(cr, 5, c.h - 5, hex(0xb8e0fa), hex(0xe8f6ff));
    // Slats 2.2 high every 3.2 let strips of the sky gradient show between them. They stop at 62%
    // of the height, so the blind looks half lowered, and the cord hangs on below them to 75%.
    for (double y = 6; y < c.h * 0.62; y += 3.2) {
        cairo_rectangle(cr, 5, y, c.w - 10, 2.2);
        fillOutline(cr, hex(0xfdf1d8), 0.5);
    }
    strokeLine(cr, c.w * 0.8, 5, c.w * 0.8, c.h * 0.75, pal::ink, 0.6);
}

void airCooler(Canvas& c, const Recipe& r) {
    cairo_t* cr = c.cr;
    const bool jewel = jewelStyle(r);
    // The jewellery unit takes 40% of the height and leaves the rest for the air curls. On a
    // canvas 50 high the body is 20 tall and the curls run from 24 to 35.
    const double h = jewel ? c.h * 0.4 : c.h - 4;
    roundRect(cr, 2, 2, c.w - 4, h, 4);
    fillOutline(cr, pal::white, 1.3);
    for (int i = 0; i < 4; ++i)
        strokeLine(cr, 6, 2 + h * (0.45 + i * 0.12), c.w - 6, 2 + h * (0.45 + i * 0.12), pal::grey, 0.8);
    ellipse(cr, c.w - 9, 2 + h * 0.22, 1.5, 1.5);
    setColour(cr, pal::green);
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, c.w * (0.25 + i * 0.25), 4 + h);
        cairo_curve_to(cr, c.w * (0.2 + i * 0.25), 8 + h, c.w * (0.3 + i * 0.25), 11 + h, c.w * (0.25 + i * 0.25),
                       15 + h);
        setColour(cr, pal::sky, 0.9);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    }
}

void ceilingLamp(Canvas& c, const Recipe& r) {
    cairo_t* cr = c.cr;
    const bool jewel = jewelStyle(r);
    strokeLine(cr, c.w / 2, 0, c.w / 2, c.h * 0.35, pal::ink, 1.0);
    // The bulb is painted before the shade, which hides its upper part: it spans 0.66 to 0.90 of
    // the height and the shade ends at 0.72.
    ellipse(cr, c.w / 2, c.h * 0.78, c.w * 0.2, c.h * 0.12);
    setColour(cr, pal::lemon, 0.8);
    cairo_fill(cr);
    cairo_move_to(cr, c.w * 0.3, c.h * 0.35);
    cairo_line_to(cr, c.w * 0.7, c.h * 0.35);
    cairo_line_to(cr, c.w * 0.95, c.h * 0.72);
    cairo_line_to(cr, c.w * 0.05, c.h * 0.72);
    cairo_close_path(cr);
    fillOutline(cr, jewel ? pal::lilac : pal::pink, 1.1);
    // The jewellery lamp has four drops spread along the lower edge of its shade.
    if (jewel)
        for (int i = 0; i < 4; ++i) {
            ellipse(cr, c.w * (0.15 + i * 0.23), c.h * 0.8, 1.3, 2);
            fillOutline(cr, pal::white, 0.5);
        }
}

// Bottom HUD strip: a deep glossy bar, dark enough for the white texts the game writes over it.
void hudStrip(Canvas& c, const Recipe& r) {
    cairo_t* cr = c.cr;
    const bool jewel = jewelStyle(r);
    roundRect(cr, 1, 1, c.w - 2, c.h - 2, c.h * 0.45);
    cairo_save(cr);
    // The clip holds the highlight inside the rounded ends, and the preserved path is then used
    // for the gradient.
    cairo_clip_preserve(cr);
    fillGradient(cr, 1, c.h - 1, jewel ? hex(0x8a5cc0) : hex(0xe0668e), jewel ? hex(0x5a3488) : hex(0xb8436c));
    roundRect(cr, 4, 2.2, c.w - 8, c.h * 0.32, c.h * 0.16);
    setColour(cr, pal::white, 0.25);
    cairo_fill(cr);
    cairo_restore(cr);
    // The path is built again because filling the highlight cleared it and cairo_restore does not
    // bring a path back. The outline has to come after the restore, or the clip would cut off the
    // outer half of its stroke.
    roundRect(cr, 1, 1, c.w - 2, c.h - 2, c.h * 0.45);
    setColour(cr, pal::ink);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    roundRect(cr, 2.6, 2.6, c.w - 5.2, c.h - 5.2, c.h * 0.36);
    setColour(cr, jewel ? pal::gold : pal::pink, 0.9);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
}

// A dress on its rack stand: a chrome stand with the dress on a hanger.
void rackDress(Canvas& c, const Recipe&) {
    cairo_t* cr = c.cr;
    // The digit in the picture's name is the dress type, so the rack shows the same cut and colour
    // as the choice bubble for that type.
    const int type = c.number(1);
    strokeLine(cr, c.w / 2, 2, c.w / 2, c.h - 3, pal::grey, 2.2);
    strokeLine(cr, c.w / 2, 2, c.w / 2, c.h - 3, pal::ink, 0.5);
    ellipse(cr, c.w / 2, c.h - 2.5, c.w * 0.32, 1.8);
    fillOutline(cr, pal::grey, 1.0);
    cairo_move_to(cr, c.w * 0.3, 6);
    cairo_line_to(cr, c.w / 2, 3.5);
    cairo_line_to(cr, c.w * 0.7, 6);
    setColour(cr, pal::ink);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    // Painted over the pole and hanger. At 78% of the height the dress leaves the lower pole and
    // the foot in view.
    drawDress(cr, c.w / 2, 5, c.w * 0.95, c.h * 0.78, type, 1.1);
}

// Speech bubble with a tail at the bottom left.
void bubble(Canvas& c, const Recipe& r) {
    cairo_t* cr = c.cr;
    const double bh = c.h * 0.78;
    // Bubble and tail outlined as one shape.
    roundRect(cr, 1.5, 1.5, c.w - 3, bh, bh * 0.36);
    // (Wound the same way as the rounded box, so the overlap fills.)
    cairo_move_to(cr, c.w * 0.46, bh * 0.8);
    cairo_line_to(cr, c.w * 0.16, c.h - 1.5);
    cairo_line_to(cr, c.w * 0.28, bh * 0.8);
    cairo_close_path(cr);
    fillOutlineUnion(cr, jewelStyle(r) ? hex(0xfcf6ff) : pal::white, 0.8);
    if (jewelStyle(r)) sparkle(cr, c.w - 6, 6, 3.5, pal::gold);
}

// Rim, ring, line widths and the sign all scale with r, so the coin keeps its proportions at any
// size.
void coin(cairo_t* cr, double cx, double cy, double r, const Fonts& f) {
    ellipse(cr, cx, cy, r, r);
    fillOutline(cr, pal::gold, r * 0.12);
    ellipse(cr, cx, cy, r * 0.75, r * 0.75);
    setColour(cr, darker(pal::gold, 0.2));
    cairo_set_line_width(cr, r * 0.08);
    cairo_stroke(cr);
    Fonts::centred(cr, f.bold(), "$", cx, cy, r, r * 1.1, 0, 0.55, 0.36, 0.1);
}

// Bubble contents, one recipe per kind: a dress type, a (curtained) room, money, a bag type.
// Content numbers 9 to 11 are the bags 1 to 3; a trailing 1 on the name is the upgraded look.
void choiceDress(Canvas& c, const Recipe&) { drawDress(c.cr, c.w / 2, 2, c.w * 0.9, c.h - 4, c.number(1), 1.0); }
// The room in a bubble is passed as free, so its heart is green and its door or curtain is open.
// Side margins of 0.18 around a width of 0.64 keep it centred.
void choiceRoom(Canvas& c, const Recipe& r) {
    drawRoom(c.cr, c.w * 0.18, 1.5, c.w * 0.64, c.h - 3, r.param == 1, false, 1.0);
}
void choiceMoney(Canvas& c, const Recipe&) { coin(c.cr, c.w / 2, c.h / 2, c.w * 0.4, c.fonts); }
void choiceBag(Canvas& c, const Recipe& r) {
    // Subtracting 8 turns the content numbers 9, 10 and 11 into bag types 1, 2 and 3. The name has
    // to be read as a decimal number, since 9 is written 09.
    drawBag(c.cr, c.w / 2, 2, c.w * 0.7, c.h - 4, c.number(1) - 8, r.param == 1, 1.1);
}

void bagStock(Canvas& c, const Recipe& r) {
    drawBag(c.cr, c.w / 2, 1, c.w * 0.86, c.h - 2, c.number(1), r.param == 1, 0.9);
}

void magazineStand(Canvas& c, const Recipe&) {
    cairo_t* cr = c.cr;
    roundRect(cr, c.w * 0.12, c.h * 0.35, c.w * 0.76, c.h * 0.2, 2);
    fillOutline(cr, pal::wood, 1.2);
    for (int s : {0, 1}) {
        // The legs spread outwards, from 0.22 to 0.12 of the width on the left and from 0.78 to
        // 0.88 on the right.
        cairo_move_to(cr, c.w * (s ? 0.78 : 0.22), c.h * 0.55);
        cairo_line_to(cr, c.w * (s ? 0.88 : 0.12), c.h - 1.5);
        setColour(cr, pal::darkWood);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    strokeLine(cr, c.w * 0.15, c.h * 0.78, c.w * 0.85, c.h * 0.78, pal::darkWood, 1.3);
}

void magazine(Canvas& c, const Recipe&) {
    cairo_t* cr = c.cr;
    // The seated customer with a magazine picks her cover colour by the same test, so change both
    // together or the magazine will change colour when she takes it.
    const Rgb cover = c.number(1) == 1 ? pal::rose : pal::blue;
    cairo_move_to(cr, 2, c.h * 0.2);
    cairo_line_to(cr, c.w - 2, 1);
    cairo_line_to(cr, c.w - 1, c.h * 0.75);
    cairo_line_to(cr, 3, c.h - 1);
    cairo_close_path(cr);
    fillOutline(cr, cover, 0.9);
    strokeLine(cr, 5, c.h * 0.35, c.w * 0.6, c.h * 0.22, pal::white, 1.0);
    ellipse(cr, c.w * 0.7, c.h * 0.5, 2.2, 2);
    setColour(cr, pal::lemon);
    cairo_fill(cr);
}

// Patience: a round face that empties from a full green disc to a thin red slice.
void patience(Canvas& c, const Recipe&) {
    cairo_t* cr = c.cr;
    const int stage = c.number(1);
    // Stages run from 1 to 7: stage 1 leaves the full disc, stage 4 leaves 4/7 and stage 7 leaves
    // 1/7. The colour moves in step, from pure green at 1 through an even mix at 4 to pure red at
    // 7.
    const double left = (8.0 - stage) / 7.0;
    const double r = std::min(c.w, c.h) / 2 - 1;
    const Rgb col = mix(pal::green, pal::red, (stage - 1) / 6.0);
    ellipse(cr, c.w / 2, c.h / 2, r, r);
    fillOutline(cr, pal::white, 1.0);
    cairo_move_to(cr, c.w / 2, c.h / 2);
    // The move to the centre makes cairo add a line to the start of the arc, and closing the path
    // completes the slice. It starts at twelve o'clock and runs clockwise, and the white disc
    // shows where time has run out.
    cairo_arc(cr, c.w / 2, c.h / 2, r - 1.3, -M_PI / 2, -M_PI / 2 + 2 * M_PI * left);
    cairo_close_path(cr);
    setColour(cr, col);
    cairo_fill(cr);
    ellipse(cr, c.w / 2, c.h / 2, r, r);
    setColour(cr, pal::ink);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}

// Shop door opening over the frames of its clip.
void door(Canvas& c, const Recipe& r) {
    cairo_t* cr = c.cr;
    const bool jewel = jewelStyle(r);
    const double open = c.progress();
    // The jewellery door has an arched top and leaves a tenth of the height free above it; the
    // plain one starts at 2.
    const double top = jewel ? c.h * 0.1 : 2;
    const Rgb frame = jewel ? hex(0x8a5cc0) : hex(0xf2c9a8);
    const Rgb panel = jewel ? hex(0xd8c0f0) : hex(0xfbe3d2);
    if (jewel) {
        cairo_move_to(cr, 1, c.h - 1);
        cairo_line_to(cr, 1, top + c.w / 2);
        // A half circle over the top, with its centre half the canvas width below the crown so
        // that it meets both straight sides.
        cairo_arc(cr, c.w / 2, top + c.w / 2, c.w / 2 - 1, M_PI, 2 * M_PI);
        cairo_line_to(cr, c.w - 1, c.h - 1);
        cairo_close_path(cr);
    } else {
        cairo_rectangle(cr, 1, top, c.w - 2, c.h - top - 1);
    }
    fillOutline(cr, frame, 1.4);
    // The arched door has its opening lower down, at 0.3 of the width below the top, to stay clear
    // of the curve. The lit interior is painted first and shows as the leaf narrows.
    const double ix = 5, iy = top + (jewel ? c.w * 0.3 : 5), iw = c.w - 10, ih = c.h - iy - 1;
    cairo_rectangle(cr, ix, iy, iw, ih);
    fillGradient(cr, iy, iy + ih, hex(0xfff6d8), hex(0xf3d9a8));
    cairo_rectangle(cr, ix, iy, iw, ih);
    setColour(cr, pal::ink);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    // The leaf swings in on its left hinge: its visible width shrinks and its far edge grows taller.
    const double leafW = iw * (1 - 0.82 * open);
    const double skew = ih * 0.06 * open;
    cairo_move_to(cr, ix, iy);
    cairo_line_to(cr, ix + leafW, iy - skew);
    cairo_line_to(cr, ix + leafW, iy + ih + skew);
    cairo_line_to(cr, ix, iy + ih);
    cairo_close_path(cr);
    fillOutline(cr, mix(panel, darker(panel, 0.3), open * 0.6), 1.1);
    // The glass is left out once the leaf is down to 30% of the opening, which happens when the
    // door is about 85% open.
    if (leafW > iw * 0.3) {
        const double gx = ix + leafW * 0.2, gw = leafW * 0.6;
        cairo_rectangle(cr, gx, iy + ih * 0.12, gw, ih * 0.38);
        fillOutline(cr, hex(0xcfe8f8), 0.8);
    }
    // The knob narrows with the leaf but keeps a half-width of at least 0.6; fully open, the
    // formula alone would give 0.56.
    ellipse(cr, ix + leafW * 0.85, iy + ih * 0.58, std::max(0.6, 1.4 * (1 - open * 0.6)), 1.4);
    fillOutline(cr, pal::gold, 0.6);
    // Shop bell over the door.
    ellipse(cr, c.w / 2, top + (jewel ? c.w * 0.18 : 2.5), 2.2, 2);
    fillOutline(cr, pal::gold, 0.7);
}

// A picture without frames has no clip to animate, so it gets a fixed value of 0.3, which sets the
// glints at 0.38 and 0.7 of the width.
void cashPile(Canvas& c, const Recipe&) { drawCash(c.cr, c.w, c.h, c.region.frames > 0 ? c.phase() * 2 : 0.3); }

// Tutorial arrow pointing down, bobbing up and down.
void tutorialArrow(Canvas& c, const Recipe&) {
    cairo_t* cr = c.cr;
    // Runs from 0 to 5 at mid-cycle and back to 0, so the loop closes without a jump. The offset
    // goes into each point, which moves the arrow as a whole, and the tip gets no lower than 2
    // above the bottom edge.
    const double bob = (1 - std::cos(2 * M_PI * c.phase())) * 2.5;
    const double y0 = 2 + bob;
    cairo_move_to(cr, c.w * 0.32, y0);
    cairo_line_to(cr, c.w * 0.68, y0);
    cairo_line_to(cr, c.w * 0.68, y0 + c.h * 0.42);
    cairo_line_to(cr, c.w * 0.94, y0 + c.h * 0.42);
    cairo_line_to(cr, c.w * 0.5, c.h - 7 + bob);
    cairo_line_to(cr, c.w * 0.06, y0 + c.h * 0.42);
    cairo_line_to(cr, c.w * 0.32, y0 + c.h * 0.42);
    cairo_close_path(cr);
    fillOutline(cr, hex(0xffd34a), 1.5);
    strokeLine(cr, c.w * 0.42, y0 + 3, c.w * 0.42, y0 + c.h * 0.38, pal::white, 1.3);
}

}  // namespace

// Ties picture names to the functions above. The last value is the param, and its meaning belongs
// to the function on that row, so check there before adding a variant. Functions that call
// number(1) take their type or stage from the first group in the pattern, so such a row needs a
// group that captures digits.
std::vector<Recipe> dressFloorRecipes() {
    return {
        {"gamebg", floorBackdrop, 0},
        {"gamebg_new", floorBackdrop, 1},
        {"chair", sofa, 0},
        {"chair1", sofa, 1},
        {"wallpaper", wallPanel},
        {"bag_0004", bagDecoration},
        {"tryroom_0001", room, 0},
        {"tryroom_0002", room, 1},
        {"curtain1_0001", room, 2},
        {"curtain2_0002", room, 3},
        {"flowerstand", flowerPot, 0},
        {"flower1", flowerPot, 1},
        {"hanger_01", roomHanger, 0},
        {"hanger_02", roomHanger, 1},
        {"hanger1", roomHanger, 2},
        {"hanger2", roomHanger, 3},
        {"mat_small", mat, 0},
        {"mat_small1", mat, 1},
        {"mat_big", mat, 0},
        {"mat_big1", mat, 1},
        {"jewelmat", mat, 2},
        {"table", counter, 0},
        {"receptiontable", counter, 1},
        {"blinds", windowBlinds},
        {"ac", airCooler, 0},
        {"jewelac", airCooler, 1},
        {"light", ceilingLamp, 0},
        {"jewellight", ceilingLamp, 1},
        {"hud_01", hudStrip, 0},
        {"jewelhud_01", hudStrip, 1},
        {R"(dress_up_0(\d))", rackDress},
        {"icon_box", bubble},
        {"jewelicon_box", bubble, 1},
        {R"(choice_000([1-6]))", choiceDress},
        {"choice_0007", choiceRoom, 0},
        {"choice_00071", choiceRoom, 1},
        {"choice_0008", choiceMoney},
        {R"(choice_00(09|1[01]))", choiceBag, 0},
        {R"(choice_00(09|1[01])1)", choiceBag, 1},
        {R"(pack_000(\d))", bagStock, 0},
        {R"(pack1_000(\d))", bagStock, 1},
        {"stand", magazineStand},
        {R"(magzine_000(\d))", magazine},
        {R"(time_000(\d))", patience},
        {"door_", door, 0},
        {"jeweldooropen_", door, 1},
        {"cash_", cashPile},
        {"jewelcash_0001", cashPile},
        {"arrow_", tutorialArrow},
    };
}

}  // namespace art
