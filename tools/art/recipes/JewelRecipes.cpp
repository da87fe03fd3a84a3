// The jewellery shop: showcase pieces in their variants, counters, window, chairs, coffee, mirror, jewel box.
#include <array>
#include <cmath>
#include "../Paint.h"
#include "../Recipe.h"
#include "../Wares.h"

namespace art {
namespace {

// Variant colours: metal and stone chosen from the variant number, so every variant differs.
Rgb metalOf(int v) { return v % 3 == 0 ? hex(0xd8dce6) : (v % 3 == 1 ? pal::gold : hex(0xf0b8a0)); }
// The colour repeats after seven variants, so v = 9 gives the third stone. Metal repeats after
// three, so a metal and stone pair taken from the same v returns after 21. v must not be negative:
// the remainder would be negative too, and the cast to size_t would turn it into a huge index.
Rgb stoneOf(int v) {
    static const std::array<Rgb, 7> stones = {hex(0xe84a6a), hex(0x4a8ae8), hex(0x3cc08a), hex(0xa050e0),
                                              hex(0xf0a030), hex(0xf8f8ff), hex(0x40c8e0)};
    return stones[static_cast<size_t>(v % 7)];
}

// Draws a diamond whose four points lie r away from the centre (x, y), with a small highlight at
// the upper left. All the pieces with cut stones share it, so a change here shows on necklaces,
// bangles, rings, earrings and pendants.
void gem(cairo_t* cr, double x, double y, double r, Rgb c) {
    cairo_move_to(cr, x, y - r);
    cairo_line_to(cr, x + r, y);
    cairo_line_to(cr, x, y + r);
    cairo_line_to(cr, x - r, y);
    cairo_close_path(cr);
    // The outline thickens with the stone but keeps a floor of 0.5. A bangle stone of r = 1.6
    // would get 0.4 and is raised to 0.5, while a necklace stone of r = 4.5 gets 1.125.
    fillOutline(cr, c, std::max(0.5, r * 0.25));
    // The highlight stays within the diamond: its farthest point has |dx| + |dy| of about 0.6r +
    // 0.31r = 0.91r, and the edge lies at r.
    ellipse(cr, x - r * 0.3, y - r * 0.3, r * 0.22, r * 0.22);
    setColour(cr, pal::white, 0.9);
    cairo_fill(cr);
}

void necklace(Canvas& c, const Recipe&) {
    cairo_t* cr = c.cr;
    const int v = c.number(1);
    const Rgb metal = metalOf(v), stone = stoneOf(v);
    const double cx = c.w / 2;
    // Variants 2, 6, 10 and so on carry pearls. This is separate from the pendant style below,
    // which goes by v % 3.
    const bool pearls = v % 4 == 2;
    // With 0 beads the loop below does not run, so its division by beads - 1 is reached only with
    // 13 beads.
    const int beads = pearls ? 13 : 0;
    // Cairo's y axis points down, so angles between 0 and pi trace the lower half of the circle
    // and the chain hangs. It is stroked twice, 2.4 wide in ink and then 1.4 in metal, which
    // leaves a dark border of 0.5 on both sides.
    cairo_arc(cr, cx, c.h * 0.1, c.w * 0.38, 0.08 * M_PI, 0.92 * M_PI);
    setColour(cr, pal::ink);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
    // cairo_stroke clears the path, so the same arc has to be built again for the metal pass.
    cairo_arc(cr, cx, c.h * 0.1, c.w * 0.38, 0.08 * M_PI, 0.92 * M_PI);
    setColour(cr, metal);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    for (int i = 0; i < beads; ++i) {
        // Spreads the pearls evenly from 0.1 pi to 0.9 pi, just inside the chain's ends. The
        // middle one, i = 6 of 13, lands on 0.5 pi, the lowest point of the chain.
        const double a = M_PI * (0.1 + 0.8 * i / (beads - 1));
        ellipse(cr, cx + std::cos(a) * c.w * 0.38, c.h * 0.1 + std::sin(a) * c.w * 0.38, 1.5, 1.5);
        fillOutline(cr, pal::white, 0.5);
    }
    // The lowest point of the chain, its centre height plus its radius. The pendant hangs from
    // here, so a change to the arc above must be repeated in this line and in the pearls.
    const double py = c.h * 0.1 + c.w * 0.38;
    // metalOf also goes by v % 3, so shape and metal are tied together: hearts come on the pale
    // metal, single gems on gold, and the groups of three on the pinkish metal.
    const int style = v % 3;
    if (style == 0) {
        heartPath(cr, cx, py + 4, 4.2);
        fillOutline(cr, stone, 0.8);
    } else if (style == 1) {
        gem(cr, cx, py + 4, 4.5, stone);
    } else {
        // The middle stone is larger and sits 2.5 lower than its neighbours. The step of 6 equals
        // the two radii, 3.6 + 2.4, so the stones meet side by side without overlapping.
        for (int i = -1; i <= 1; ++i) gem(cr, cx + i * 6, py + (i == 0 ? 3.5 : 1), i == 0 ? 3.6 : 2.4, stone);
    }
    if (v > 6) sparkle(cr, cx + 12, py - 4, 3, pal::lemon);
}

void bangle(Canvas& c, const Recipe&) {
    cairo_t* cr = c.cr;
    const int v = c.number(1);
    // The shift by one gives a bangle a different metal from the ring or necklace with the same
    // number.
    const Rgb metal = metalOf(v + 1);
    // Both ellipses go into one path, and the even-odd rule then leaves the inner one as a hole,
    // so the background shows through the band. With the default winding rule the hole could be
    // filled.
    ellipse(cr, c.w / 2, c.h / 2, c.w * 0.42, c.h * 0.38);
    ellipse(cr, c.w / 2, c.h / 2, c.w * 0.3, c.h * 0.25);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fillOutline(cr, metal, 1.0);
    // The fill rule is part of the cairo state and outlives the fill, so it is set back before the
    // stones and anything later are drawn.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Gives two to five stones: v = 4 has two and v = 7 has five.
    const int stones = 2 + v % 4;
    for (int i = 0; i < stones; ++i) {
        // Angles from 1.15 pi to 1.85 pi lie on the upper half, since y grows downwards. With five
        // stones the middle one is at 1.5 pi, the top of the band.
        const double a = M_PI * (1.15 + 0.7 * i / std::max(1, stones - 1));
        // The radii 0.36 and 0.32 run about midway between the band's outer and inner edges. At
        // most five consecutive colours out of seven are used, so no colour repeats within one
        // bangle.
        gem(cr, c.w / 2 + std::cos(a) * c.w * 0.36, c.h / 2 + std::sin(a) * c.h * 0.32, 1.6, stoneOf(v + i));
    }
}

void ring(Canvas& c, const Recipe&) {
    cairo_t* cr = c.cr;
    const int v = c.number(1);
    const Rgb metal = metalOf(v);
    // The band is cut out with the even-odd rule, as for the bangle. Its top edge is at 0.62 - 0.3
    // = 0.32 of the height, so the stone centred at 0.28 is painted over it and looks set into the
    // band.
    ellipse(cr, c.w / 2, c.h * 0.62, c.w * 0.34, c.h * 0.3);
    ellipse(cr, c.w / 2, c.h * 0.62, c.w * 0.25, c.h * 0.22);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fillOutline(cr, metal, 0.9);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // The size cycles through 3.0, 3.8 and 4.6, while odd and even numbers choose gem or heart.
    // Together they give six combinations: v = 5 is a gem of 4.6, v = 2 a heart of 4.6 * 0.9 =
    // 4.14.
    const double size = 3.0 + (v % 3) * 0.8;
    if (v % 2)
        gem(cr, c.w / 2, c.h * 0.28, size, stoneOf(v));
    else {
        heartPath(cr, c.w / 2, c.h * 0.28, size * 0.9);
        fillOutline(cr, stoneOf(v), 0.7);
    }
}

void earrings(Canvas& c, const Recipe&) {
    cairo_t* cr = c.cr;
    const int v = c.number(1);
    // Both earrings are drawn by the same steps, with s changing just the x position, so the pair
    // stays identical.
    for (int s : {0, 1}) {
        const double x = c.w * (s ? 0.7 : 0.3);
        // The arc from 0.9 pi to 2.1 pi passes over the top of the circle and forms a hook that is
        // open below.
        cairo_arc(cr, x, c.h * 0.2, 2.2, M_PI * 0.9, M_PI * 2.1);
        setColour(cr, metalOf(v));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        // Odd variants hang an oval drop on a short rod. Even ones have a gem close under the
        // hook. The stone is shifted by 2, so it differs from the ring with the same number.
        if (v % 2) {
            strokeLine(cr, x, c.h * 0.3, x, c.h * 0.55, metalOf(v), 1.0);
            ellipse(cr, x, c.h * 0.72, 2.6, 3.2);
            fillOutline(cr, stoneOf(v + 2), 0.7);
        } else {
            gem(cr, x, c.h * 0.6, 3.4, stoneOf(v + 2));
        }
    }
}

void pendant(Canvas& c, const Recipe&) {
    cairo_t* cr = c.cr;
    const int v = c.number(1);
    // The chain is two curves falling from the upper corners and meeting at the middle, 0.45 down.
    // The control points on either side of that meeting point are at the same height, so the chain
    // passes through it without a kink.
    cairo_move_to(cr, c.w * 0.1, 1);
    cairo_curve_to(cr, c.w * 0.2, c.h * 0.5, c.w * 0.4, c.h * 0.45, c.w / 2, c.h * 0.45);
    cairo_curve_to(cr, c.w * 0.6, c.h * 0.45, c.w * 0.8, c.h * 0.5, c.w * 0.9, 1);
    setColour(cr, metalOf(v));
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    const double y = c.h * 0.68;
    if (v % 3 == 0) {
        starPath(cr, c.w / 2, y, 5, 2.2);
        fillOutline(cr, stoneOf(v), 0.7);
    } else if (v % 3 == 1) {
        ellipse(cr, c.w / 2, y, 4, 4.8);
        // In this branch the chain is gold, and metalOf(v + 1) gives the pinkish metal, so the
        // setting stands out from the chain.
        fillOutline(cr, metalOf(v + 1), 0.8);
        gem(cr, c.w / 2, y, 2.4, stoneOf(v));
    } else {
        heartPath(cr, c.w / 2, y, 4.5);
        fillOutline(cr, stoneOf(v), 0.7);
    }
}

// Cash icon inside the jewellery bubble.
void cashIcon(Canvas& c, const Recipe&) {
    cairo_t* cr = c.cr;
    roundRect(cr, 1, c.h * 0.25, c.w - 2, c.h * 0.5, 1.5);
    fillOutline(cr, pal::green, 0.9);
    Fonts::centred(cr, c.fonts.bold(), "$", c.w / 2, c.h / 2, c.w * 0.4, c.h * 0.4, 0, 1, 1, 1);
}

// Customer chair with a round back.
void chair(Canvas& c, const Recipe& r) {
    cairo_t* cr = c.cr;
    // Param 1 selects lilac cloth with a gold frame, any other value pink cloth with dark wood.
    // The shape is the same for both.
    const Rgb cloth = r.param == 1 ? hex(0xb48ae6) : hex(0xf7b6c8);
    const Rgb frame = r.param == 1 ? pal::gold : pal::darkWood;
    ellipse(cr, c.w / 2, c.h * 0.32, c.w * 0.36, c.h * 0.28);
    fillOutline(cr, cloth, 1.4);
    ellipse(cr, c.w / 2, c.h * 0.32, c.w * 0.26, c.h * 0.2);
    setColour(cr, lighter(cloth, 0.3));
    cairo_fill(cr);
    // The legs are drawn before the seat, so the seat, reaching from 0.56 to 0.70 of the height,
    // hides their upper ends at 0.65.
    for (int s : {0, 1}) {
        cairo_rectangle(cr, c.w * (s ? 0.68 : 0.26), c.h * 0.65, c.w * 0.06, c.h * 0.33);
        fillOutline(cr, frame, 1.1);
    }
    roundRect(cr, c.w * 0.16, c.h * 0.56, c.w * 0.68, c.h * 0.14, 4);
    fillOutline(cr, cloth, 1.4);
}

// Coffee maker: body, jug and a red button; the shop icon has a little price star.
void coffeeMaker(Canvas& c, const Recipe& r) {
    cairo_t* cr = c.cr;
    roundRect(cr, c.w * 0.15, c.h * 0.05, c.w * 0.7, c.h * 0.25, 3);
    fillOutline(cr, hex(0x6a5a78), 1.2);
    // Head, column and base overlap a little (the column starts at 0.28 inside a head that ends at
    // 0.30), so no gap opens between them at any picture size.
    cairo_rectangle(cr, c.w * 0.15, c.h * 0.28, c.w * 0.2, c.h * 0.6);
    fillOutline(cr, hex(0x6a5a78), 1.2);
    roundRect(cr, c.w * 0.1, c.h * 0.84, c.w * 0.8, c.h * 0.13, 2);
    fillOutline(cr, hex(0x4e4060), 1.2);
    // Glass jug with coffee.
    roundRect(cr, c.w * 0.42, c.h * 0.42, c.w * 0.36, c.h * 0.42, 3);
    fillOutline(cr, hex(0xdff0f8), 1.0);
    // The coffee fills the jug from 0.60 to 0.82 of the height. The jug itself starts at 0.42, so
    // a clear band of glass remains above the coffee and a thin rim beside it.
    roundRect(cr, c.w * 0.44, c.h * 0.6, c.w * 0.32, c.h * 0.22, 2);
    setColour(cr, hex(0x7a4a2a));
    cairo_fill(cr);
    ellipse(cr, c.w * 0.72, c.h * 0.16, 2, 2);
    // The button's colour is the sole difference between the two coffee makers: green for param 1,
    // otherwise red.
    setColour(cr, r.param == 1 ? pal::green : pal::red);
    cairo_fill(cr);
    steam(cr, c.w * 0.55, c.h * 0.38, 2, c.w * 0.1, c.h * 0.1, 0.8);
}

void tableMirror(Canvas& c, const Recipe&) {
    cairo_t* cr = c.cr;
    ellipse(cr, c.w / 2, c.h * 0.4, c.w * 0.42, c.h * 0.36);
    fillOutline(cr, pal::gold, 1.3);
    ellipse(cr, c.w / 2, c.h * 0.4, c.w * 0.33, c.h * 0.29);
    fillGradient(cr, c.h * 0.1, c.h * 0.7, hex(0xeaf7ff), hex(0xb0d6ee));
    strokeLine(cr, c.w * 0.35, c.h * 0.3, c.w * 0.5, c.h * 0.18, pal::white, 1.5);
    // The glass outline is stroked last, over the gradient and the white glint, so the ink edge
    // stays unbroken.
    ellipse(cr, c.w / 2, c.h * 0.4, c.w * 0.33, c.h * 0.29);
    setColour(cr, pal::ink);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    // The neck starts at 0.76, where the gold frame ends (0.4 + 0.36), and the base drawn after it
    // covers its foot.
    cairo_rectangle(cr, c.w * 0.45, c.h * 0.76, c.w * 0.1, c.h * 0.14);
    fillOutline(cr, pal::gold, 1.0);
    roundRect(cr, c.w * 0.22, c.h * 0.88, c.w * 0.56, c.h * 0.1, 2);
    fillOutline(cr, darker(pal::gold, 0.15), 1.0);
}

// The long showcase counter along the front.
// The showcase: a glass top on a thin wooden frame over deep velvet behind a glass front. Every
// piece's home place, from the top row of bangles down to the earrings and pendants along the
// foot, lies on the velvet; the HUD bar covers the case's foot.
void showcase(Canvas& c, const Recipe&) {
    cairo_t* cr = c.cr;
    // These are fixed units, not shares of the picture, so glass and posts keep their thickness
    // when the case changes size.
    const double top = 7, side = 4;  // the glass top's depth and the frame's posts
    cairo_rectangle(cr, 0.5, top - 1, c.w - 1, c.h - top + 0.5);
    fillOutline(cr, hex(0x9a6a48), 1.2);
    const double vx = side, vy = top + 1, vw = c.w - 2 * side, vh = c.h - vy;
    cairo_rectangle(cr, vx, vy, vw, vh);
    // The clip keeps the velvet, seams and reflections inside the case. The preserve form leaves
    // the rectangle as the current path for the gradient fill, and the restore below must lift the
    // clip before the frame and glass top are drawn.
    cairo_save(cr);
    cairo_clip_preserve(cr);
    fillGradient(cr, vy, c.h, hex(0x6a3470), hex(0x4a1f52));
    // Faint shelf seams between the rows, and the glass front's reflections.
    for (double y : {0.42, 0.78}) {
        cairo_rectangle(cr, vx, c.h * y, vw, 0.8);
        setColour(cr, hex(0x7a4482), 0.9);
        cairo_fill(cr);
    }
    for (int i = 0; i < 7; ++i) {
        // Seven slanted bands, each 16 wide and leaning 34 to the left, stand at fixed steps from
        // x = 40 to 460. They do not spread with the width. A band beyond the velvet is cut off by
        // the clip.
        const double x = 40 + i * 70;
        cairo_move_to(cr, x, vy);
        cairo_line_to(cr, x + 16, vy);
        cairo_line_to(cr, x - 18, c.h);
        cairo_line_to(cr, x - 34, c.h);
        cairo_close_path(cr);
        setColour(cr, pal::white, 0.07);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // Restoring the state does not bring a path back, so the rectangle is built again. Its bottom
    // is 2 below the picture, so the gold line shows along the top and sides but not along the
    // foot.
    cairo_rectangle(cr, vx, vy, vw, vh + 2);
    setColour(cr, pal::gold);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Glass top.
    roundRect(cr, 1, 0.5, c.w - 2, top, 2.5);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    fillGradient(cr, 0.5, top, hex(0xf0fbff), hex(0xc4e4f4));
    cairo_restore(cr);
    roundRect(cr, 1, 0.5, c.w - 2, top, 2.5);
    setColour(cr, pal::ink);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}

// The small wooden side table that the jewel box stands on.
void sideTable(Canvas& c, const Recipe&) {
    cairo_t* cr = c.cr;
    roundRect(cr, 2, c.h * 0.2, c.w - 4, c.h * 0.2, 4);
    fillOutline(cr, hex(0xb07c56), 1.5);
    for (int s : {0, 1}) {
        // The legs are 6 wide and 8 in from either edge: x = 8 on the left, c.w - 14 on the right.
        // Changing the leg width means changing the 14 as well.
        cairo_rectangle(cr, s ? c.w - 14 : 8, c.h * 0.4, 6, c.h * 0.56);
        fillOutline(cr, hex(0x8a5a3e), 1.3);
    }
}

// The open jewel box on the side table: its lid up with a mirror inside, a rose velvet cushion with
// ring slits where a piece is laid, and a gold heart clasp. The floor puts its left edge off the
// screen, so the whole casket stands in the right five sixths of the picture.
void openJewelBox(cairo_t* cr, double w, double h) {
    // The casket's left and right sides. The parts below are measured from these two, not from the
    // picture's middle: the centre of the box is at 0.58 of the width.
    const double x0 = w * 0.19, x1 = w * 0.97;
    // The lid, tipped back.
    cairo_move_to(cr, x0 + w * 0.05, h * 0.44);
    // The lid narrows towards the top, which makes it look tipped back. Its lower edge at 0.44
    // disappears behind the casket, which is drawn later and starts at 0.42.
    cairo_line_to(cr, x0 + w * 0.08, h * 0.04);
    cairo_line_to(cr, x1 - w * 0.08, h * 0.04);
    cairo_line_to(cr, x1 - w * 0.05, h * 0.44);
    cairo_close_path(cr);
    fillOutline(cr, hex(0x7e4fb0), 1.3);
    roundRect(cr, x0 + w * 0.14, h * 0.09, x1 - x0 - w * 0.28, h * 0.28, 3);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    fillGradient(cr, h * 0.09, h * 0.37, hex(0xeef9ff), hex(0xa9d4ee));
    strokeLine(cr, x0 + w * 0.2, h * 0.34, x0 + w * 0.34, h * 0.1, pal::white, 2.2);
    cairo_restore(cr);
    roundRect(cr, x0 + w * 0.14, h * 0.09, x1 - x0 - w * 0.28, h * 0.28, 3);
    setColour(cr, pal::gold);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    // The casket with its velvet cushion.
    roundRect(cr, x0, h * 0.42, x1 - x0, h * 0.52, 4);
    fillOutline(cr, hex(0x9a6ad0), 1.3);
    roundRect(cr, x0 + w * 0.05, h * 0.47, x1 - x0 - w * 0.1, h * 0.36, 3);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    fillGradient(cr, h * 0.47, h * 0.83, hex(0xe0557f), hex(0xa82a57));
    // The slits are drawn over the velvet and under the gold border, which is stroked after the
    // clip is lifted.
    for (double y : {0.6, 0.72}) strokeLine(cr, x0 + w * 0.05, h * y, x1 - w * 0.05, h * y, hex(0x7a1d40), 0.9);
    cairo_restore(cr);
    roundRect(cr, x0 + w * 0.05, h * 0.47, x1 - x0 - w * 0.1, h * 0.36, 3);
    setColour(cr, pal::gold);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    // The clasp sits on the strip between the cushion's end at 0.83 and the casket's foot at 0.94.
    heartPath(cr, (x0 + x1) / 2, h * 0.88, 2.4);
    fillOutline(cr, pal::gold, 0.7);
    sparkle(cr, x1 - w * 0.12, h * 0.14, 3.2, pal::lemon);
}

// Jewel box: open (lid up, velvet inside) or closed (bow on top).
void jewelBox(Canvas& c, const Recipe& r) {
    cairo_t* cr = c.cr;
    const bool open = r.param == 0;
    // The open box is complete after this call and returns early, so the round clasp at the end of
    // the function belongs to the closed box.
    if (open) {
        openJewelBox(cr, c.w, c.h);
        return;
    } else {
        roundRect(cr, c.w * 0.1, c.h * 0.3, c.w * 0.8, c.h * 0.64, 4);
        fillOutline(cr, hex(0x9a6ad0), 1.4);
        roundRect(cr, c.w * 0.06, c.h * 0.24, c.w * 0.88, c.h * 0.18, 4);
        fillOutline(cr, hex(0x8a5cc0), 1.4);
        cairo_rectangle(cr, c.w * 0.45, c.h * 0.24, c.w * 0.1, c.h * 0.7);
        fillOutline(cr, pal::gold, 0.9);
        // The two loops of the bow touch at exactly half the width (0.38 + 0.12 and 0.62 - 0.12),
        // above the ribbon. They form one path and are filled together.
        ellipse(cr, c.w * 0.38, c.h * 0.17, c.w * 0.12, c.h * 0.09);
        ellipse(cr, c.w * 0.62, c.h * 0.17, c.w * 0.12, c.h * 0.09);
        fillOutline(cr, pal::gold, 1.0);
    }
    ellipse(cr, c.w / 2, c.h * 0.75, 2.5, 2.5);
    fillOutline(cr, pal::gold, 0.8);
}

void cup(Canvas& c, const Recipe&) {
    cairo_t* cr = c.cr;
    ellipse(cr, c.w / 2, c.h * 0.86, c.w * 0.45, c.h * 0.1);
    fillOutline(cr, pal::white, 0.8);
    cairo_move_to(cr, c.w * 0.18, c.h * 0.4);
    cairo_line_to(cr, c.w * 0.72, c.h * 0.4);
    cairo_line_to(cr, c.w * 0.66, c.h * 0.82);
    cairo_line_to(cr, c.w * 0.24, c.h * 0.82);
    cairo_close_path(cr);
    fillOutline(cr, pal::pink, 0.9);
    // The coffee's surface reaches from 0.18 to 0.72 of the width, exactly the cup's rim. Moving
    // the rim means adjusting this ellipse.
    ellipse(cr, c.w * 0.45, c.h * 0.4, c.w * 0.27, c.h * 0.06);
    fillOutline(cr, hex(0x7a4a2a), 0.6);
    // The handle is stroked but not filled, so the background shows through it. Its left end at
    // 0.70 touches the slanting wall of the cup.
    ellipse(cr, c.w * 0.8, c.h * 0.58, c.w * 0.1, c.h * 0.12);
    setColour(cr, pal::ink);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    steam(cr, c.w * 0.38, c.h * 0.32, 2, c.w * 0.16, c.h * 0.28, 0.8);
}

// Shop window along the back wall: a street view with an awning.
void shopWindow(Canvas& c, const Recipe&) {
    cairo_t* cr = c.cr;
    roundRect(cr, 2, 8, c.w - 4, c.h - 10, 6);
    fillOutline(cr, pal::white, 1.6);
    cairo_rectangle(cr, 8, 14, c.w - 16, c.h - 22);
    fillGradient(cr, 14, c.h - 8, hex(0xa8d8f8), hex(0xe8f6ff));
    for (int i = 0; i < 5; ++i) {
        // The width inside the margins is shared by five houses with gaps of 6. Odd ones stand 8
        // lower, which breaks up the roof line.
        const double x = 14 + i * (c.w - 28) / 5.0;
        roundRect(cr, x, c.h * 0.45 + (i % 2) * 8, (c.w - 28) / 5.0 - 6, c.h * 0.5, 3);
        setColour(cr, mix(pal::lilac, pal::white, 0.3 + 0.1 * i));
        cairo_fill(cr);
    }
    // The two bars split the window into thirds and are painted after the houses, so the street
    // appears behind them.
    for (int i = 1; i < 3; ++i) strokeLine(cr, c.w * i / 3.0, 14, c.w * i / 3.0, c.h - 8, pal::white, 2.5);
    // Striped awning.
    for (int i = 0; i < 14; ++i) {
        const double x = i * c.w / 14.0;
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + c.w / 14.0, 0);
        cairo_line_to(cr, x + c.w / 14.0, 14);
        // The scallop's radius is half a stripe. The arc starts at the right edge, where the last
        // line ended, swings below and ends at the left edge, so closing the path completes the
        // stripe.
        cairo_arc(cr, x + c.w / 28.0, 14, c.w / 28.0, 0, M_PI);
        cairo_close_path(cr);
        setColour(cr, i % 2 ? pal::white : hex(0xb48ae6));
        cairo_fill_preserve(cr);
        setColour(cr, pal::ink);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
}

}  // namespace

// Ties picture names to drawing functions. The numbers in names do not follow param: coffee maker
// 002 has param 0 and 001 has param 1. The patterns with a captured digit group feed the functions
// that read c.number(1). Necklaces take one or more digits there, the other pieces a single digit,
// so their variants run from 0 to 9.
std::vector<Recipe> jewelRecipes() {
    return {
        {R"(necklaces_(\d+))", necklace},
        {R"(bangle_000(\d))", bangle},
        {R"(rings_000(\d))", ring},
        {R"(earring_000(\d))", earrings},
        {R"(pendant_000(\d))", pendant},
        {"jewelchoice_0046", cashIcon},
        {"jewelchair_1", chair, 0},
        {"jewelchair_2", chair, 1},
        {"jewelcoffemaker_002", coffeeMaker, 0},
        {"jewelcoffemaker_001", coffeeMaker, 1},
        {"jewelmirrorontable", tableMirror},
        {"jeweltable_2", sideTable},
        {"jeweltable_1", showcase},
        {"jewelpack_0001", jewelBox, 0},
        {"jewelpack_0002", jewelBox, 1},
        {"jewelcup", cup},
        {"jewelwindow", shopWindow},
    };
}

}  // namespace art
