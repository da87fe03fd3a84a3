// Menu backdrops and their decorations: walls, curtains, mirror, stands, the two ladies, title pictures.
#include <cmath>
#include "../Figure.h"
#include "../Paint.h"
#include "../Recipe.h"
#include "../Wares.h"

namespace art {
namespace {

// A shop wall: crown moulding, patterned paper, panelled wainscot, and a floor with a round rug.
void backdrop(Canvas& c, const Recipe& r) {
    // Paints from back to front: paper, motifs, moulding, wainscot, floor, rug. The order matters
    // because later layers cover the loose ends of earlier ones. Param 1 selects the jewellery
    // shop's colours, motif and higher floor.
    cairo_t* cr = c.cr;
    const bool jewel = r.param == 1;
    const Rgb paperTop = jewel ? hex(0xeadcf8) : hex(0xffe6ee), paperLow = jewel ? hex(0xd4c0f0) : hex(0xfccfdd);
    const Rgb motif = jewel ? hex(0xb896e6) : hex(0xf4a0bc);
    const Rgb panel = jewel ? hex(0xc2a6e6) : hex(0xf7b8cb);
    const Rgb floorTop = jewel ? hex(0xb08a64) : hex(0xe8bf96), floorLow = jewel ? hex(0x8c6846) : hex(0xd19e74);
    // The jewellery floor stands its door (bottom at y 135) and chairs on this backdrop, so its floor starts higher.
    const double floorY = c.h * (jewel ? 0.42 : 0.72), wainY = floorY - (jewel ? 36 : 46);
    // The paper is filled right down to the floor although the wainscot will cover its lower part.
    // In a picture 300 high the dress shop has its floor at 216 and wainscot from 170, the
    // jewellery shop 126 and 90.
    cairo_rectangle(cr, 0, 0, c.w, floorY);
    fillGradient(cr, 0, floorY, paperTop, paperLow);
    // Wallpaper: a lattice of little hearts (dress shop) or diamonds (jewellery shop) between soft stripes.
    for (double x = 0; x < c.w; x += 32) {
        // Each stripe is centred 16 into its 32-wide step, so the motifs of the odd rows, which
        // are shifted by 16, sit in the middle of the stripes.
        cairo_rectangle(cr, x + 12, 0, 8, wainY);
        setColour(cr, pal::white, 0.3);
        cairo_fill(cr);
    }
    // A row is started whenever row * 26 is above the wainscot, but its motifs lie 18 lower. With
    // wainY = 90, row 3 lands at y = 96. The wainscot painted later hides such a row, or the part
    // of it that hangs over.
    for (int row = 0; row * 26 < wainY; ++row)
        for (int col = 0; col * 32 < c.w + 32; ++col) {
            const double x = col * 32 + (row % 2) * 16, y = 18 + row * 26;
            if (jewel) {
                cairo_move_to(cr, x, y - 4);
                cairo_line_to(cr, x + 3, y);
                cairo_line_to(cr, x, y + 4);
                cairo_line_to(cr, x - 3, y);
                cairo_close_path(cr);
            } else {
                heartPath(cr, x, y, 3.2);
            }
            setColour(cr, motif, 0.55);
            cairo_fill(cr);
        }
    // Crown moulding.
    cairo_rectangle(cr, 0, 0, c.w, 7);
    fillOutline(cr, jewel ? pal::gold : pal::white, 1.0);
    // Wainscot with raised panels and a rail.
    cairo_rectangle(cr, 0, wainY, c.w, floorY - wainY);
    setColour(cr, panel);
    cairo_fill(cr);
    // Panels are 44 wide with gaps of 8, and one is drawn only if it fits completely. At a width
    // of 480 the ninth and last starts at 424 and ends at 468, leaving 12 free on the right.
    for (double x = 8; x + 44 < c.w; x += 52) {
        roundRect(cr, x, wainY + 9, 44, floorY - wainY - 16, 3);
        setColour(cr, lighter(panel, 0.25));
        cairo_fill_preserve(cr);
        setColour(cr, darker(panel, 0.2));
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    // The rail lies over the wainscot's upper edge. It is 5 high and the panels start 9 down, so
    // the two do not meet.
    cairo_rectangle(cr, 0, wainY, c.w, 5);
    fillOutline(cr, jewel ? pal::gold : pal::white, 1.0);
    // Floor boards and a rug.
    cairo_rectangle(cr, 0, floorY, c.w, c.h - floorY);
    fillGradient(cr, floorY, c.h, floorTop, floorLow);
    for (int i = 0; i < 6; ++i) {
        // Dividing by 6.5 rather than 6 puts the last seam at about 0.92 of the floor's depth, so
        // it does not fall on the picture's lower edge.
        const double y = floorY + (c.h - floorY) * (i + 1) / 6.5;
        strokeLine(cr, 0, y, c.w, y, darker(floorTop, 0.15), 0.7);
    }
    // The rug is sized by the floor's depth, not the whole picture. It reaches from 0.23 to 0.87
    // of that depth, so it stays on the floor in both shops.
    ellipse(cr, c.w / 2, floorY + (c.h - floorY) * 0.55, c.w * 0.32, (c.h - floorY) * 0.32);
    fillOutline(cr, jewel ? hex(0x8a5cc0) : hex(0xf08cae), 1.2);
    ellipse(cr, c.w / 2, floorY + (c.h - floorY) * 0.55, c.w * 0.28, (c.h - floorY) * 0.24);
    setColour(cr, jewel ? pal::gold : pal::white, 0.9);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // The ink line between wall and floor comes last, since the wainscot and floor fills would
    // each cover half of it.
    strokeLine(cr, 0, floorY, c.w, floorY, pal::ink, 1.4);
}

// Curtain hanging from the top with a tie-back; param 1 mirrors it for the right side.
void curtain(Canvas& c, const Recipe& r) {
    cairo_t* cr = c.cr;
    // Param holds both colour and side: 0 is the pink left curtain, 1 the pink right one, and 2
    // the purple one, which is not mirrored.
    const bool jewel = r.param == 2;
    const Rgb cloth = jewel ? hex(0x9b5fc8) : hex(0xf07aa0);
    cairo_save(cr);
    if (r.param == 1) {
        // Moving by the width and then flipping maps x to c.w - x, so the left curtain's shape
        // lands on the right. With the two calls swapped the picture would end up outside the left
        // edge.
        cairo_translate(cr, c.w, 0);
        cairo_scale(cr, -1, 1);
    }
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, c.w, 0);
    // The free edge sweeps in from the full width at the top to 0.3 at the tie-back, swells
    // slightly below it and ends at 0.25.
    cairo_curve_to(cr, c.w * 0.75, c.h * 0.25, c.w * 0.35, c.h * 0.45, c.w * 0.3, c.h * 0.55);
    cairo_curve_to(cr, c.w * 0.35, c.h * 0.7, c.w * 0.3, c.h * 0.9, c.w * 0.25, c.h);
    cairo_line_to(cr, 0, c.h);
    cairo_close_path(cr);
    fillOutline(cr, cloth, 1.6);
    for (int i = 1; i < 4; ++i) {
        // The folds start at 0.2, 0.4 and 0.6 of the width and gather to 0.06, 0.12 and 0.18. The
        // hem is 0.25 wide, so they remain on the cloth down to the bottom.
        cairo_move_to(cr, c.w * i * 0.2, 2);
        cairo_curve_to(cr, c.w * i * 0.17, c.h * 0.3, c.w * i * 0.06, c.h * 0.5, c.w * i * 0.06, c.h * 0.98);
        setColour(cr, darker(cloth, 0.22));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    roundRect(cr, c.w * 0.12, c.h * 0.52, c.w * 0.3, c.h * 0.06, 2);
    fillOutline(cr, pal::gold, 1.0);
    // Valance along the top.
    cairo_rectangle(cr, 0, 0, c.w, c.h * 0.08);
    // The valance is drawn after the folds and covers their upper ends, which start at y = 2. It
    // lies inside the saved state, so it is mirrored along with the curtain.
    fillOutline(cr, darker(cloth, 0.15), 1.2);
    cairo_restore(cr);
}

void standingMirror(Canvas& c, const Recipe&) {
    cairo_t* cr = c.cr;
    const double cx = c.w / 2;
    // Gold frame first, then the smaller glass on top of it, so the frame shows as a rim around
    // the glass.
    ellipse(cr, cx, c.h * 0.4, c.w * 0.45, c.h * 0.38);
    fillOutline(cr, pal::gold, 1.6);
    ellipse(cr, cx, c.h * 0.4, c.w * 0.37, c.h * 0.33);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    fillGradient(cr, c.h * 0.07, c.h * 0.73, hex(0xe8f6ff), hex(0xb5d8ee));
    cairo_move_to(cr, cx - c.w * 0.3, c.h * 0.3);
    cairo_line_to(cr, cx - c.w * 0.05, c.h * 0.12);
    cairo_line_to(cr, cx + c.w * 0.05, c.h * 0.12);
    cairo_line_to(cr, cx - c.w * 0.3, c.h * 0.42);
    cairo_close_path(cr);
    setColour(cr, pal::white, 0.6);
    cairo_fill(cr);
    cairo_restore(cr);
    // The glass ellipse is built again because filling the glint used up the path and the restore
    // does not bring one back. Stroking outside the clip keeps the full width of the ink line.
    ellipse(cr, cx, c.h * 0.4, c.w * 0.37, c.h * 0.33);
    setColour(cr, pal::ink);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // The post begins at 0.78, the frame's lower edge (0.4 + 0.38), and the foot drawn after it
    // covers its end at 0.96.
    roundRect(cr, cx - 3, c.h * 0.78, 6, c.h * 0.18, 2);
    fillOutline(cr, pal::gold, 1.2);
    ellipse(cr, cx, c.h * 0.96, c.w * 0.3, c.h * 0.03);
    fillOutline(cr, darker(pal::gold, 0.2), 1.2);
}

// The jewellery display table: busts wearing necklaces and a jewel box on top.
void jewelStand(Canvas& c, const Recipe&) {
    cairo_t* cr = c.cr;
    const Rgb woodC = hex(0xb0845a);
    roundRect(cr, c.w * 0.05, c.h * 0.4, c.w * 0.9, c.h * 0.14, 3);
    fillOutline(cr, woodC, 1.5);
    for (int s : {0, 1}) {
        roundRect(cr, c.w * (s ? 0.8 : 0.1), c.h * 0.54, c.w * 0.1, c.h * 0.44, 2);
        fillOutline(cr, darker(woodC, 0.15), 1.5);
    }
    // Busts with necklaces and a jewel box on top.
    for (int i = 0; i < 2; ++i) {
        // The busts stand at 0.25 and 0.55 of the width, which leaves the right end of the table
        // for the jewel box at 0.72 to 0.90.
        const double x = c.w * (0.25 + i * 0.3);
        cairo_move_to(cr, x - 12, c.h * 0.4);
        // The two curves mirror each other around x. The half width of 12 is fixed, while the
        // heights follow the picture, so a taller picture gives slimmer busts.
        cairo_curve_to(cr, x - 12, c.h * 0.2, x - 4, c.h * 0.16, x, c.h * 0.1);
        cairo_curve_to(cr, x + 4, c.h * 0.16, x + 12, c.h * 0.2, x + 12, c.h * 0.4);
        cairo_close_path(cr);
        fillOutline(cr, hex(0x5a3a6e), 1.3);
        cairo_arc(cr, x, c.h * 0.18, 7, 0.15 * M_PI, 0.85 * M_PI);
        setColour(cr, pal::gold);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        ellipse(cr, x, c.h * 0.27, 2.2, 2.2);
        fillOutline(cr, i ? pal::sky : pal::rose, 0.7);
    }
    // The box ends at 0.26 + 0.14 = 0.40, the table's upper edge, so it stands on the top. The
    // busts end at the same height for the same reason.
    roundRect(cr, c.w * 0.72, c.h * 0.26, c.w * 0.18, c.h * 0.14, 2);
    fillOutline(cr, pal::purple, 1.3);
}

// The dress display stand: a wide-brimmed hat on top, folded clothes, pairs of shoes and gift boxes.
void dressStand(Canvas& c, const Recipe&) {
    cairo_t* cr = c.cr;
    const Rgb woodC = hex(0xf6d8c4);
    roundRect(cr, c.w * 0.06, c.h * 0.14, c.w * 0.88, c.h * 0.84, 6);
    fillOutline(cr, woodC, 1.6);
    // Hat on top of the stand.
    ellipse(cr, c.w * 0.5, c.h * 0.13, c.w * 0.3, c.h * 0.035);
    fillOutline(cr, pal::cream, 1.3);
    // The arc from pi to 2 pi is the upper half of the circle, because y grows downwards. Closing
    // it draws the flat lower edge that rests on the brim.
    cairo_arc(cr, c.w * 0.5, c.h * 0.12, c.w * 0.13, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    fillOutline(cr, pal::cream, 1.3);
    // The hat band spans 0.37 to 0.63, the crown's full diameter (0.5 - 0.13 to 0.5 + 0.13).
    cairo_rectangle(cr, c.w * 0.37, c.h * 0.1, c.w * 0.26, c.h * 0.02);
    fillOutline(cr, pal::rose, 0.8);
    for (int i = 0; i < 3; ++i) {
        // The shelf heights are 0.38, 0.64 and 0.90. y is the shelf's upper edge, and the goods
        // below are placed upwards from it with y minus their height.
        const double y = c.h * (0.38 + i * 0.26);
        roundRect(cr, c.w * 0.06, y, c.w * 0.88, 5, 2);
        fillOutline(cr, darker(woodC, 0.15), 1.2);
        for (int k = 0; k < 3; ++k) {
            // Three places per shelf start at 0.14, 0.41 and 0.68 and are 0.2 wide. The last one
            // ends at 0.88, inside the stand's right side at 0.94.
            const double x = c.w * (0.14 + k * 0.27), w = c.w * 0.2;
            if (i == 0) {
                // Folded clothes, two to a pile.
                roundRect(cr, x, y - 14, w, 7, 2.5);
                // The upper cloth takes colours 2, 3, 4 and the lower one 4, 5, 6, so the two in a
                // pile have different numbers.
                fillOutline(cr, dressTypeColour(k + 2), 1.0);
                roundRect(cr, x, y - 7, w, 7, 2.5);
                fillOutline(cr, dressTypeColour(k + 4), 1.0);
            } else if (i == 1) {
                // A pair of heeled shoes.
                for (int sh = 0; sh < 2; ++sh) {
                    // The second shoe starts half a place further on, and a shoe is 0.45 of a
                    // place long, so a small gap remains between the two.
                    const double sx = x + sh * w * 0.5;
                    cairo_move_to(cr, sx, y - 1);
                    cairo_line_to(cr, sx, y - 8);
                    // Runs from the high heel end on the left down to the flat toe on the right.
                    // Both shoes point the same way.
                    cairo_curve_to(cr, sx + w * 0.2, y - 8, sx + w * 0.3, y - 3, sx + w * 0.45, y - 3);
                    cairo_line_to(cr, sx + w * 0.45, y - 1);
                    cairo_close_path(cr);
                    fillOutline(cr, k == 1 ? pal::white : (k ? pal::lilac : pal::rose), 0.9);
                }
            } else {
                // Gift boxes with ribbons.
                roundRect(cr, x, y - 15, w, 15, 1.5);
                fillOutline(cr, k % 2 ? pal::sky : pal::pink, 1.0);
                cairo_rectangle(cr, x + w * 0.44, y - 15, w * 0.12, 15);
                setColour(cr, pal::white);
                cairo_fill(cr);
                // The loops reach from 0.24 to 0.52 and from 0.48 to 0.76 of the box's width. They
                // overlap over the ribbon in the middle, which makes them look tied together.
                ellipse(cr, x + w * 0.38, y - 16.5, w * 0.14, 2);
                ellipse(cr, x + w * 0.62, y - 16.5, w * 0.14, 2);
                fillOutline(cr, pal::white, 0.7);
            }
        }
    }
}

// The bride (dress menu) or the jewellery lady (jewellery menu) standing large, in floor-length gowns.
// Share of the bride's picture left empty above her head.
constexpr double kBrideHeadroom = 0.07;

// Takes a customer's look as a base, overrides hair, gown and colours for the menu figure, and
// leaves the drawing to Figure::draw. The overrides must come after the customerLook call, which
// fills the whole Look, and they stay local because look is a copy.
void lady(Canvas& c, const Recipe& r) {
    const bool bride = r.param == 0;
    Look look = customerLook(bride ? 2 : 6);
    look.hairStyle = bride ? 2 : 1;
    look.gown = true;
    Pose pose;
    pose.mood = Mood::Happy;
    if (bride) {
        look.dress = pal::white;
        look.trim = pal::pink;
        look.veil = true;
        pose.carry = Carry::Bouquet;
    } else {
        look.dress = hex(0x8a5cc0);
        look.trim = pal::gold;
        pose.carry = Carry::Piece;
        pose.armLift = 0.0;
        pose.action = 1.0;
    }
    // The bride stands a little lower in her picture, so the dress menu's link buttons in the
    // top-left corner stay clear of her tiara.
    const double headroom = bride ? c.h * kBrideHeadroom : 0;
    cairo_save(c.cr);
    // The drawing moves down by the headroom and its height shrinks by the same amount, so the
    // lower edge stays put. At a height of 300 the bride gets 21 of headroom and 279 for the
    // figure, which again ends at 300. For the other lady the headroom is 0 and nothing changes.
    cairo_translate(c.cr, 0, headroom);
    Figure::draw(c.cr, c.w, c.h - headroom, look, pose);
    cairo_restore(c.cr);
}

// A wedding dress on a dress form (mannequin) with its stand.
void mannequinDress(Canvas& c, const Recipe&) {
    cairo_t* cr = c.cr;
    // The dress is measured sideways in fixed units from this middle line and downwards in shares
    // of the height. The hem is 112 wide, so a narrower picture would cut it off.
    const double cx = c.w / 2;
    // The post is drawn before the dress, so the skirt covers its upper end at 0.82 and it seems
    // to come out from under the hem.
    roundRect(cr, cx - 2, c.h * 0.82, 4, c.h * 0.14, 1.5);
    fillOutline(cr, darker(pal::wood, 0.2), 1.2);
    ellipse(cr, cx, c.h * 0.96, c.w * 0.25, c.h * 0.025);
    fillOutline(cr, pal::darkWood, 1.2);
    ellipse(cr, cx, c.h * 0.08, 5, 5);
    fillOutline(cr, pal::wood, 1.2);
    // Bodice and full skirt with lace scallops.
    cairo_move_to(cr, cx - 16, c.h * 0.14);
    cairo_curve_to(cr, cx - 8, c.h * 0.11, cx + 8, c.h * 0.11, cx + 16, c.h * 0.14);
    cairo_line_to(cr, cx + 11, c.h * 0.38);
    cairo_curve_to(cr, cx + 30, c.h * 0.55, cx + 50, c.h * 0.72, cx + 56, c.h * 0.84);
    for (int i = 0; i < 8; ++i) {
        // The outline runs clockwise, so the hem goes from right to left in eight scallops of 14:
        // the first from cx + 56 to cx + 42, the last ending at cx - 56. The side curve after the
        // loop starts from that point.
        const double x0 = cx + 56 - 112 * i / 8.0, x1 = cx + 56 - 112 * (i + 1) / 8.0;
        cairo_curve_to(cr, x0 - 3, c.h * 0.87, x1 + 3, c.h * 0.87, x1, c.h * 0.84);
    }
    // The left side is the right side's curve with its points mirrored and in reverse order. A
    // change to one must be made to the other to keep the dress even.
    cairo_curve_to(cr, cx - 50, c.h * 0.72, cx - 30, c.h * 0.55, cx - 11, c.h * 0.38);
    cairo_close_path(cr);
    fillOutline(cr, pal::white, 1.6);
    // The sash covers the waist at 0.38, where the bodice meets the skirt, and so hides the corner
    // in the outline.
    cairo_rectangle(cr, cx - 12, c.h * 0.36, 24, c.h * 0.03);
    fillOutline(cr, pal::pink, 1.0);
    for (int i = 0; i < 5; ++i) {
        cairo_move_to(cr, cx - 4 + i * 2, c.h * 0.4);
        // The five pleats fan out from 2 apart at the waist to 20 apart near the hem, from cx - 40
        // to cx + 40. The middle one, i = 2, falls almost straight.
        cairo_curve_to(cr, cx - 10 + i * 5, c.h * 0.55, cx - 25 + i * 12, c.h * 0.7, cx - 40 + i * 20, c.h * 0.82);
        setColour(cr, hex(0xe6dce8));
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 6; ++i) sparkle(cr, cx - 30 + i * 12, c.h * (0.6 + (i % 2) * 0.1), 2.2, pal::lemon);
}

// A game title with a heart or a gem above it.
void menuTitle(Canvas& c, const Recipe& r) {
    cairo_t* cr = c.cr;
    const bool jewel = r.param == 1;
    // The upper 28 percent belongs to the picture and the rest to the words. At a height of 100
    // the text is centred at 64 in a box 68.4 high.
    const double top = c.h * 0.28;
    if (jewel) {
        starPath(cr, c.w / 2, top * 0.6, top * 0.5, top * 0.22);
        fillOutline(cr, pal::lemon, 1.2);
    } else {
        heartPath(cr, c.w / 2, top * 0.6, top * 0.45);
        fillOutline(cr, pal::rose, 1.2);
    }
    const Rgb glow = jewel ? hex(0x6a3aa0) : hex(0xe25d8a);
    const Rgb fill = jewel ? hex(0xffe08a) : hex(0xffffff);
    // The words come from the recipe's label, so a new one-line title needs just another entry in
    // menuRecipes with its own label.
    Fonts::title(cr, c.fonts.bold(), r.label, c.w / 2, top + (c.h - top) / 2, c.w * 0.96, (c.h - top) * 0.95, fill,
                 glow);
}

// Two-line title (the dress-shop title).
void menuTitleTwoLines(Canvas& c, const Recipe&) {
    cairo_t* cr = c.cr;
    heartPath(cr, c.w / 2, c.h * 0.13, c.h * 0.1);
    fillOutline(cr, pal::rose, 1.2);
    for (int i = 0; i < 2; ++i) {
        // The words are fixed here and the recipe's label is not used.
        const char* word = i == 0 ? "Wedding" : "Dress";
        // The lines are centred at 0.42 and 0.76. Their boxes are 0.36 high, so they take up 0.24
        // to 0.60 and 0.58 to 0.94, which starts just below the heart's centre and its 0.1 size.
        const double cy = c.h * (0.42 + i * 0.34);
        Fonts::title(cr, c.fonts.bold(), word, c.w / 2, cy, c.w * 0.96, c.h * 0.36, pal::white, hex(0xe25d8a));
    }
}

// A soft sand bank at the left edge with shells, a starfish and a string of pearls.
void sandStrip(Canvas& c, const Recipe&) {
    cairo_t* cr = c.cr;
    // The bank's curved edge, used twice: once as part of the closed shape that is filled, once
    // alone for the ink line. It begins with a move and leaves the path open at the lower right,
    // so the caller decides whether to close it.
    auto edge = [&] {
        cairo_move_to(cr, 0, c.h * 0.02);
        cairo_curve_to(cr, c.w * 0.35, c.h * 0.04, c.w * 0.5, c.h * 0.22, c.w * 0.55, c.h * 0.36);
        cairo_curve_to(cr, c.w * 0.62, c.h * 0.55, c.w * 0.95, c.h * 0.7, c.w * 0.98, c.h);
    };
    edge();
    // Continues from the end of the edge to the lower left corner, and closing the path then runs
    // up the left side.
    cairo_line_to(cr, 0, c.h);
    cairo_close_path(cr);
    fillGradient(cr, 0, c.h, hex(0xfbeccc), hex(0xeed3a2));
    // Only the bank's curved edge is outlined; the sheet edges run on off the screen.
    edge();
    setColour(cr, pal::ink);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // Ripples in the sand.
    for (int i = 0; i < 4; ++i) {
        const double y = c.h * (0.3 + i * 0.17);
        cairo_move_to(cr, c.w * 0.05, y);
        // The ripples get longer further down, ending at 0.32, 0.40, 0.48 and 0.56 of the width,
        // because the bank widens in the same direction.
        cairo_curve_to(cr, c.w * 0.15, y - 4, c.w * 0.25, y + 4, c.w * (0.32 + i * 0.08), y);
        setColour(cr, hex(0xe2c08a), 0.8);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    }
    // Scallop shells.
    for (int k = 0; k < 2; ++k) {
        const double x = c.w * (k ? 0.55 : 0.25), y = c.h * (k ? 0.86 : 0.62), r = k ? 9 : 7;
        cairo_move_to(cr, x, y + r * 0.6);
        // The path already stands at the hinge, so cairo joins it to the start of the arc with a
        // straight line. Closing the path adds the other side and completes the fan.
        cairo_arc(cr, x, y + r * 0.6, r, M_PI * 1.1, M_PI * 1.9);
        cairo_close_path(cr);
        fillOutline(cr, k ? pal::pink : pal::peach, 1.1);
        // Four ribs spread from the hinge to -0.75, -0.25, 0.25 and 0.75 of the radius.
        for (int i = 0; i < 4; ++i)
            strokeLine(cr, x, y + r * 0.6, x - r * 0.75 + i * r * 0.5, y - r * 0.2, darker(pal::pink, 0.2), 0.7);
    }
    // Starfish.
    starPath(cr, c.w * 0.3, c.h * 0.82, 8, 3.6);
    fillOutline(cr, hex(0xf79a7a), 1.0);
    // Pearls.
    for (int i = 0; i < 7; ++i) {
        // The sine lets the string wave by 0.02 of the height around 0.46: i = 2 lies close to the
        // lowest point, i = 6 close to the highest.
        ellipse(cr, c.w * (0.08 + i * 0.05), c.h * (0.46 + std::sin(i * 0.8) * 0.02), 2.2, 2.2);
        fillOutline(cr, pal::white, 0.6);
    }
}

// An open ornament box with pearls and rings spilling out.
void ornamentBox(Canvas& c, const Recipe&) {
    cairo_t* cr = c.cr;
    // The box comes from the shared wares drawing. The rim, clasp and jewels are placed over it
    // afterwards by shares of the picture, so they have to be checked if that drawing changes.
    drawOpenBox(cr, c.w, c.h, 1.6);
    roundRect(cr, c.w * 0.08, c.h * 0.45, c.w * 0.84, c.h * 0.08, 2);
    fillOutline(cr, pal::gold, 1.2);
    ellipse(cr, c.w / 2, c.h * 0.72, 4, 5);
    fillOutline(cr, pal::gold, 1.0);
    for (int i = 0; i < 9; ++i) {
        // The string rises from the rim at 0.44 to about 0.34 at i = 3, then falls as the sine
        // turns negative. The last pearl, i = 8, is at about 0.52 and hangs over the gold rim.
        ellipse(cr, c.w * (0.2 + i * 0.07), c.h * (0.44 - std::sin(i * 0.5) * 0.1), 2.6, 2.6);
        fillOutline(cr, pal::white, 0.7);
    }
    cairo_arc(cr, c.w * 0.8, c.h * 0.38, 5, 0, 2 * M_PI);
    setColour(cr, pal::gold);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    sparkle(cr, c.w * 0.62, c.h * 0.2, 5, pal::lemon);
}

// The jewellery rules as a picture: four steps, each with a little drawing beside its text.
void jewelHelpText(Canvas& c, const Recipe&) {
    cairo_t* cr = c.cr;
    struct Step {
        const char* line1;
        const char* line2;
    };
    // Each text is already split into two lines, and nothing in this function wraps them, so a
    // longer sentence has to be divided by hand.
    static const Step steps[] = {
        {"Drag the piece she wishes for", "from the showcase onto her."},
        {"Put it in the jewel box, then", "drag the box to her."},
        {"Tap the cash she leaves", "at her seat to collect it."},
        {"Waiting ladies love a coffee:", "drag a cup to them."},
    };
    // The 4 here and in the loop must match the number of steps above. A fifth entry would not be
    // drawn until both are changed.
    const double rowH = c.h / 4;
    for (int i = 0; i < 4; ++i) {
        const double y = i * rowH;
        // The drawing of the step in a 36 x 36 square on the left.
        cairo_save(cr);
        // Moves the origin to the badge's corner, centred in its row, so the four drawings can use
        // plain coordinates from 0 to 36. With rows 50 high the badge starts 7 below the row's
        // upper edge.
        cairo_translate(cr, 4, y + (rowH - 36) / 2);
        ellipse(cr, 18, 18, 17, 17);
        fillOutline(cr, hex(0xf6ecff), 1.0);
        if (i == 0) {
            cairo_arc(cr, 18, 10, 10, 0.15 * M_PI, 0.85 * M_PI);
            setColour(cr, pal::gold);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            heartPath(cr, 18, 23, 4.5);
            fillOutline(cr, pal::rose, 0.8);
        } else if (i == 1) {
            // This second move adds to the first. The restore after the drawings undoes both, so
            // the next row does not drift.
            cairo_translate(cr, 5, 6);
            drawOpenBox(cr, 26, 24, 1.0);
        } else if (i == 2) {
            cairo_translate(cr, 6, 10);
            drawCash(cr, 25, 18, 0.5);
        } else {
            roundRect(cr, 11, 14, 12, 12, 2);
            fillOutline(cr, pal::pink, 1.0);
            ellipse(cr, 25.5, 19.5, 2.8, 3.2);
            setColour(cr, pal::ink);
            cairo_set_line_width(cr, 1.0);
            cairo_stroke(cr);
            steam(cr, 14, 12, 2, 6, 7, 0.9);
        }
        cairo_restore(cr);
        setColour(cr, hex(0x4a2a64));
        // The text is placed after the restore, in picture coordinates. x = 46 leaves 6 beside the
        // badge, which ends at 4 + 36 = 40. In a row 50 high the lines are at 22.5 and 36.5.
        Fonts::at(cr, c.fonts.bold(), steps[i].line1, 46, y + rowH * 0.45, 11.5);
        Fonts::at(cr, c.fonts.bold(), steps[i].line2, 46, y + rowH * 0.45 + 14, 11.5);
    }
}

}  // namespace

// Ties menu picture names to drawing functions. The number after a function is its param, and each
// function reads it in its own way: 1 means the jewellery colours for the backdrop and titles, the
// right-hand side for a curtain, and the jewellery lady for the figure. The text in the title
// entries is the label that menuTitle writes.
std::vector<Recipe> menuRecipes() {
    return {
        {"menu_bg", backdrop, 0},
        {"jewelmenu_bg", backdrop, 1},
        {"menu_curtain_01", curtain, 0},
        {"menu_curtain_02", curtain, 1},
        {"jewelmenu_curtain_01", curtain, 2},
        {"menu_bgmirror", standingMirror},
        {"menu_bgstand", dressStand},
        {"jewelmenu_bgstand", jewelStand},
        {"menu_character", lady, 0},
        {"jewelmenu_character", lady, 1},
        {"menu_dress", mannequinDress},
        {"menutitle_weddingdress", menuTitleTwoLines},
        {"jewelmenutitle_lisselle", menuTitle, 1, "Lisselle"},
        {"menutitle_jewlery", menuTitle, 1, "Jewellery"},
        {"jewelmenu_bgsand2", sandStrip},
        {"jewelmenu_ornamentbox", ornamentBox},
        {"jewelhelp_text", jewelHelpText},
    };
}

}  // namespace art
