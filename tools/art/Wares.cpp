/*
 * Turns small type numbers into colours and looks, and paints the shop's goods with cairo. The
 * dress and bag painters fetch their own tint through the two colour functions, so a recipe that
 * needs only the tint, such as the one for a customer walking off with a bag, agrees with the
 * drawn article. The painters place their main shapes by fractions of the box they are given and
 * work from back to front, so the order of the blocks decides what covers what. The look and
 * facing functions hand plain values to the figure recipes.
 */
#include "Wares.h"
#include <array>

namespace art {

// Types count from 1 and wrap round: type 1 gives index 0 (white), type 6 gives 5 (peach), type 7
// is white again and type 0 is peach. Adding 6 before the remainder keeps the index from going
// negative for types down to -5.
Rgb dressTypeColour(int type) {
    static const std::array<Rgb, 6> colours = {pal::white, pal::pink, pal::sky, pal::lilac, pal::mint, pal::peach};
    return colours[static_cast<size_t>((type - 1 + 6) % 6)];
}

// Wraps like the dress colours but over three entries, so type 4 takes the colour of type 1. Both
// tables must keep the same length because they share the index.
Rgb bagColour(int type, bool upgraded) {
    static const std::array<Rgb, 3> plain = {hex(0xf7a8c0), hex(0x9cc8f0), hex(0xf6dc78)};
    static const std::array<Rgb, 3> fancy = {hex(0xd9548a), hex(0x5a7fd8), hex(0x8f5fc8)};
    const size_t i = static_cast<size_t>((type - 1 + 3) % 3);
    return upgraded ? fancy[i] : plain[i];
}

// Looks outside 1..6 wrap round, so look 7 gets the first row. The style column is not the row
// number: the last row uses 7, because 6 is the hair style of the assistant.
Look customerLook(int look) {
    struct Row {
        uint32_t skin, hair, dress, trim, shoes;
        int style;
    };
    static const std::array<Row, 6> rows = {{
        {0xf9d7bd, 0x8a5a3c, 0xf4a6c0, 0xffffff, 0xc0506a, 1},  // long brown hair, pink dress
        {0xfde3cf, 0xf2cf74, 0x9fcbef, 0xffffff, 0x4f73b8, 2},  // blonde bun, sky-blue dress
        {0xe9b892, 0x3a2c34, 0x9fe0c4, 0xf6e27a, 0x2f8f7c, 3},  // black ponytail, mint dress
        {0xf6cfae, 0xc0552e, 0xf8e08a, 0xf4a6c0, 0xc07830, 4},  // auburn bob, lemon dress
        {0xa8704e, 0x2e2024, 0xffa98c, 0xffffff, 0xa04a3a, 5},  // dark curls, coral dress
        {0xd79f7a, 0x6a3e8e, 0xcdb4f0, 0xf48fb1, 0x7a4ea8, 7},  // plum pigtails, lilac dress
    }};
    const Row& r = rows[static_cast<size_t>((look - 1 + 6) % 6)];
    Look l;
    l.skin = hex(r.skin);
    l.hair = hex(r.hair);
    l.dress = hex(r.dress);
    l.trim = hex(r.trim);
    l.shoes = hex(r.shoes);
    l.hairStyle = r.style;
    return l;
}

// With trousers set, the dress and trim colours serve as waistcoat and trousers.
Look assistantLook() {
    Look l;
    l.skin = hex(0xf3c9a8);
    l.hair = hex(0x4a3228);
    l.dress = hex(0x4fb3a8);  // waistcoat
    l.trim = hex(0x34406a);   // trousers
    l.shoes = hex(0x2a2230);
    l.hairStyle = 6;
    l.trousers = true;
    return l;
}

// Only the capitals L, R and B are tested; F and any other letter, lower case included, come out
// as Front.
Facing facingOf(char letter) {
    switch (letter) {
    case 'L': return Facing::Left;
    case 'R': return Facing::Right;
    case 'B': return Facing::Back;
    default: return Facing::Front;
    }
}

}  // namespace art

#include <cmath>

namespace art {

// The silhouette is one closed path: across the neckline, down the right side, along the hem from
// right to left and up the left side. cx is the centre line and bw the half-width at the bust.
void drawDress(cairo_t* cr, double cx, double top, double w, double h, int type, double lw) {
    const Rgb col = dressTypeColour(type);
    // Type 4 has a raised waist: in a dress 100 high it sits at 24 instead of 34.
    const double bw = w * 0.2, waist = top + h * (type == 4 ? 0.24 : 0.34);
    // This is half the hem. For w = 100 it is 32 for type 2, 40 for type 5 and 50 for the others,
    // which then span the full box width.
    const double hemW = type == 2 ? w * 0.32 : (type == 5 ? w * 0.4 : w * 0.5);
    // Type 5 is the short one and ends at 78% of the height.
    const double hemY = type == 5 ? top + h * 0.78 : top + h;
    // Bodice with straps (off-shoulder for type 6).
    cairo_move_to(cr, cx - bw, top + h * 0.06);
    if (type == 6) {
        cairo_line_to(cr, cx - bw * 1.3, top + h * 0.1);
        cairo_curve_to(cr, cx - bw * 0.4, top + h * 0.04, cx + bw * 0.4, top + h * 0.04, cx + bw * 1.3, top + h * 0.1);
    } else {
        cairo_curve_to(cr, cx - bw * 0.4, top + h * 0.12, cx + bw * 0.4, top + h * 0.12, cx + bw, top + h * 0.06);
    }
    cairo_line_to(cr, cx + bw * 0.8, waist);
    if (type == 2) {
        // Mermaid: close to the body, flaring at the knee.
        cairo_curve_to(cr, cx + bw * 1.1, top + h * 0.6, cx + bw * 0.7, top + h * 0.75, cx + hemW, hemY);
    } else {
        cairo_curve_to(cr, cx + bw * 1.4, waist + h * 0.15, cx + hemW * 0.9, hemY - h * 0.2, cx + hemW, hemY);
    }
    const int scallops = 5;
    for (int i = 0; i < scallops; ++i) {
        // With hemW = 50 the scallops run from +50 through 30, 10, -10 and -30 to -50 around cx.
        // The last one therefore ends exactly where the left side begins, and the outline has no
        // gap.
        const double x0 = cx + hemW - 2 * hemW * i / scallops, x1 = cx + hemW - 2 * hemW * (i + 1) / scallops;
        cairo_curve_to(cr, x0 - (x0 - x1) * 0.2, hemY + h * 0.04, x1 + (x0 - x1) * 0.2, hemY + h * 0.04, x1, hemY);
    }
    // The left side mirrors the right one with its control points in reverse order, as it is
    // traced upwards. A change to one side's curve needs the same change here.
    if (type == 2)
        cairo_curve_to(cr, cx - bw * 0.7, top + h * 0.75, cx - bw * 1.1, top + h * 0.6, cx - bw * 0.8, waist);
    else
        cairo_curve_to(cr, cx - hemW * 0.9, hemY - h * 0.2, cx - bw * 1.4, waist + h * 0.15, cx - bw * 0.8, waist);
    cairo_close_path(cr);
    fillOutline(cr, col, lw);
    // Sash and sparkles.
    const Rgb sash = type == 1 ? pal::pink : darker(col, 0.25);
    cairo_rectangle(cr, cx - bw * 0.85, waist - h * 0.025, bw * 1.7, h * 0.05);
    fillOutline(cr, sash, lw * 0.6);
    // A single fold line from the sash towards the left of the hem.
    cairo_move_to(cr, cx, waist + h * 0.05);
    cairo_curve_to(cr, cx - w * 0.05, waist + h * 0.3, cx - w * 0.12, hemY - h * 0.15, cx - w * 0.15, hemY - h * 0.02);
    setColour(cr, darker(col, 0.15));
    cairo_set_line_width(cr, lw * 0.5);
    cairo_stroke(cr);
    if (type == 3 || type == 1) sparkle(cr, cx + w * 0.12, waist + h * 0.3, w * 0.06, pal::lemon);
}

// The handle is an arc and cairo joins an arc to any current point, so call this with no path
// open.
void drawBag(cairo_t* cr, double cx, double top, double w, double h, int type, bool upgraded, double lw) {
    const Rgb col = bagColour(type, upgraded);
    cairo_arc(cr, cx, top + h * 0.3, w * 0.22, M_PI, 2 * M_PI);
    setColour(cr, pal::ink);
    cairo_set_line_width(cr, lw * 1.1);
    cairo_stroke(cr);
    cairo_move_to(cr, cx - w * 0.45, top + h * 0.3);
    cairo_line_to(cr, cx + w * 0.45, top + h * 0.3);
    cairo_line_to(cr, cx + w * 0.5, top + h);
    cairo_line_to(cr, cx - w * 0.5, top + h);
    cairo_close_path(cr);
    fillOutline(cr, col, lw);
    // Upgraded bags share band and heart, so only the body colour tells their types apart.
    if (upgraded) {
        cairo_rectangle(cr, cx - w * 0.46, top + h * 0.3, w * 0.92, h * 0.12);
        fillOutline(cr, pal::gold, lw * 0.6);
        heartPath(cr, cx, top + h * 0.66, w * 0.18);
        setColour(cr, pal::white);
        cairo_fill(cr);
    } else {
        // Type mark: one, two or three dots.
        for (int i = 0; i < type; ++i) {
            // Dividing by 2.0 keeps the row centred for even counts: type 2 puts dots at -0.11w
            // and +0.11w, type 3 at -0.22w, 0 and +0.22w.
            ellipse(cr, cx + (i - (type - 1) / 2.0) * w * 0.22, top + h * 0.65, w * 0.07, w * 0.07);
            setColour(cr, pal::white);
            cairo_fill(cr);
        }
    }
}

// Each later note lies higher and over the one before, and the coins cover the notes. The two
// glints cross: as glint goes from 0 to 1 the first moves from 0.2w to 0.8w and the second from
// 0.85w back to 0.35w.
void drawCash(cairo_t* cr, double w, double h, double glint) {
    for (int i = 0; i < 3; ++i) {
        roundRect(cr, w * (0.1 + i * 0.05), h * (0.45 - i * 0.14), w * 0.6, h * 0.32, 1.2);
        fillOutline(cr, mix(pal::green, pal::mint, i * 0.3), 0.8);
        ellipse(cr, w * (0.4 + i * 0.05), h * (0.61 - i * 0.14), w * 0.08, h * 0.09);
        setColour(cr, darker(pal::green, 0.2));
        cairo_set_line_width(cr, 0.6);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 3; ++i) {
        ellipse(cr, w * (0.7 + i * 0.08), h * (0.78 - i * 0.06), w * 0.12, h * 0.13);
        fillOutline(cr, pal::gold, 0.7);
    }
    sparkle(cr, w * (0.2 + 0.6 * glint), h * 0.2, h * 0.18, pal::white);
    sparkle(cr, w * (0.85 - 0.5 * glint), h * 0.55, h * 0.13, pal::lemon);
}

void drawOpenBox(cairo_t* cr, double w, double h, double lw) {
    cairo_move_to(cr, w * 0.12, h * 0.45);
    cairo_line_to(cr, w * 0.2, h * 0.06);
    cairo_line_to(cr, w * 0.8, h * 0.06);
    cairo_line_to(cr, w * 0.88, h * 0.45);
    cairo_close_path(cr);
    fillOutline(cr, hex(0x7e4fb0), lw);
    cairo_rectangle(cr, w * 0.26, h * 0.12, w * 0.48, h * 0.26);
    fillOutline(cr, hex(0xf0c8dc), lw * 0.65);
    // The body starts at 0.45h, the lower edge of the lid, so it covers that edge and reads as
    // standing in front.
    roundRect(cr, w * 0.08, h * 0.45, w * 0.84, h * 0.5, 4);
    fillOutline(cr, hex(0x9a6ad0), lw);
    roundRect(cr, w * 0.14, h * 0.48, w * 0.72, h * 0.12, 3);
    fillOutline(cr, hex(0xf0c8dc), lw * 0.6);
}

void drawRoom(cairo_t* cr, double x, double y, double w, double h, bool curtained, bool occupied, double lw) {
    const Rgb frame = curtained ? hex(0xc7a0e0) : hex(0xf2c9a8);
    // Cabin with a pediment.
    cairo_move_to(cr, x, y + h * 0.12);
    cairo_curve_to(cr, x + w * 0.2, y, x + w * 0.8, y, x + w, y + h * 0.12);
    cairo_line_to(cr, x + w, y + h);
    cairo_line_to(cr, x, y + h);
    cairo_close_path(cr);
    fillOutline(cr, frame, lw);
    const double dx = x + w * 0.14, dy = y + h * 0.18, dw = w * 0.72, dh = h * 0.8;
    cairo_rectangle(cr, dx, dy, dw, dh);
    fillOutline(cr, hex(0x6d4a5e), lw);
    if (curtained) {
        const Rgb cloth = hex(0xe878a6);
        // Each curtain takes half the opening times this factor. At 1.0 the two meet in the
        // middle; at 0.32 they leave 68% of the opening in view.
        const double cover = occupied ? 1.0 : 0.32;
        for (int side : {0, 1}) {
            const double cw = dw * 0.5 * cover;
            // The right-hand curtain is placed from the right edge, so a partly open pair parts in
            // the middle.
            const double cx0 = side ? dx + dw - cw : dx;
            cairo_rectangle(cr, cx0, dy, cw, dh);
            fillOutline(cr, cloth, lw * 0.8);
            for (int k = 1; k < 3; ++k) {
                const double fx = cx0 + cw * k / 3;
                strokeLine(cr, fx, dy + 1, fx, dy + dh - 1, darker(cloth, 0.2), lw * 0.5);
            }
        }
        strokeLine(cr, dx - 1, dy + 0.5, dx + dw + 1, dy + 0.5, pal::gold, lw * 1.2);
    } else if (occupied) {
        cairo_rectangle(cr, dx, dy, dw, dh);
        fillOutline(cr, hex(0xf7d8c0), lw);
        ellipse(cr, dx + dw * 0.82, dy + dh * 0.55, dw * 0.05, dw * 0.05);
        fillOutline(cr, pal::gold, lw * 0.6);
        roundRect(cr, dx + dw * 0.2, dy + dh * 0.1, dw * 0.6, dh * 0.3, 2);
        setColour(cr, darker(hex(0xf7d8c0), 0.1));
        cairo_set_line_width(cr, lw * 0.6);
        cairo_stroke(cr);
    } else {
        // Door swung open towards the viewer, showing a mirror inside.
        cairo_rectangle(cr, dx + dw * 0.3, dy + dh * 0.12, dw * 0.4, dh * 0.5);
        fillOutline(cr, hex(0xcfe8f8), lw * 0.7);
        cairo_move_to(cr, dx, dy);
        // The leaf reaches 0.12w left of an opening that starts at 0.14w, so it stays within the
        // cabin's width.
        cairo_line_to(cr, dx - w * 0.12, dy + h * 0.04);
        cairo_line_to(cr, dx - w * 0.12, dy + dh + h * 0.01);
        cairo_line_to(cr, dx, dy + dh);
        cairo_close_path(cr);
        fillOutline(cr, hex(0xf7d8c0), lw);
    }
    // Little sign on top.
    heartPath(cr, x + w / 2, y + h * 0.08, w * 0.05);
    // The heart turns red when the room is taken and green when it is free, in both the door and
    // the curtain version.
    setColour(cr, occupied ? pal::red : pal::green);
    cairo_fill(cr);
}

}  // namespace art
