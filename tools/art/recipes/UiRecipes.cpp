// Buttons with their labels, HUD icons, panels, titles, map cells and the small marks of the menus.
#include <cctype>
#include <cmath>
#include <map>
#include "../Paint.h"
#include "../Recipe.h"

namespace art {
namespace {

// The colours of one button family. Darker and lighter shades are worked out from face, so the
// shadow and the pressed state need no colours of their own. The rim serves as gloss and as the
// ring of the close button, and text is read by labelledButton.
struct ButtonStyle {
    Rgb face, rim, text;
};
const ButtonStyle kDressButton{hex(0xf58fb0), hex(0xffd3e0), pal::white};
const ButtonStyle kJewelButton{hex(0x9a6ad0), hex(0xe4d2ff), hex(0xfff4d0)};

// The label of a button from the stem of its name: "playagain" -> "PLAY AGAIN".
std::string labelFromStem(std::string stem) {
    // Drops the family prefix, so "jewelplay" is labelled like "play"; a bare "jewel" stays whole
    // instead of becoming empty. "jewlery" does not start with "jewel", so it gets through to the
    // spelling table below. A stem spelt "jewellery" would be cut to "lery" here.
    if (stem.rfind("jewel", 0) == 0 && stem.size() > 5) stem = stem.substr(5);
    static const std::map<std::string, std::string> spelling = {{"jewlery", "jewellery"}, {"moregame", "moregames"}};
    // The lookup runs before lower-casing, so the keys match only stems written in exactly this
    // case.
    if (auto it = spelling.find(stem); it != spelling.end()) stem = it->second;
    // The word list is in lower case, so a stem such as "No" has to be folded before the search.
    // The cast to unsigned char matters because tolower is undefined for negative char values.
    for (char& ch : stem) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    // The first entry that fits wins, so a new word that begins with a listed one must stand
    // before it: "shopping" placed after "shop" would never be found.
    static const char* words[] = {"upgrades", "jewellery", "wedding", "continue", "again", "games", "sound",
                                  "dress",    "reset",     "more",    "play",     "help",  "back",  "menu",
                                  "shop",     "yes",       "new",     "off",      "on",    "ok",    "no"};
    std::string label;
    size_t i = 0;
    while (i < stem.size()) {
        // Where no word fits, one letter is taken as a word of its own. The loop therefore always
        // moves on, but a stem missing from the list comes out spaced: "pause" would read "P A U S
        // E".
        size_t taken = 1;
        std::string word = stem.substr(i, 1);
        for (const char* w : words) {
            const std::string s(w);
            // compare cuts its range at the end of the stem, so a word longer than what is left
            // simply fails to match. With "newupgrades", "new" fits at 0 and "upgrades" at 3,
            // giving "NEW UPGRADES".
            if (stem.compare(i, s.size(), s) == 0) {
                word = s;
                taken = s.size();
                break;
            }
        }
        if (!label.empty()) label += ' ';
        label += word;
        i += taken;
    }
    for (char& ch : label) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return label;
}

// A rounded pill button; the down state is darker and pressed in.
void buttonFace(Canvas& c, const ButtonStyle& st, bool down, double& inset) {
    cairo_t* cr = c.cr;
    const double lw = std::max(0.8, c.h * 0.07);
    // Half the outline falls outside its path, so the margin is that half plus 0.3 to keep the
    // stroke on the canvas. At a height of 40 the line is 2.8 wide and the margin 1.7.
    const double m = lw / 2 + 0.3;
    const double press = down ? c.h * 0.06 : 0;
    const double r = (c.h - 2 * m) * 0.45;
    // Drop shadow below the face (hidden when pressed).
    if (!down) {
        roundRect(cr, m, m + c.h * 0.06, c.w - 2 * m, c.h - 2 * m - c.h * 0.06, r);
        setColour(cr, darker(st.face, 0.45));
        cairo_fill(cr);
    }
    // The face gives up 6% of the height, which is the room it moves down in when pressed. At a
    // height of 40 it spans 1.7 to 35.9 when up and 4.1 to 38.3 when down, exactly where the
    // shadow lies otherwise.
    const double faceH = c.h - 2 * m - c.h * 0.06;
    roundRect(cr, m, m + press, c.w - 2 * m, faceH, r);
    const Rgb face = down ? darker(st.face, 0.22) : st.face;
    cairo_save(cr);
    // The clip holds the gradient inside the rounded corners. It has to be lifted before the
    // outline is stroked, or the outer half of that line would be cut away.
    cairo_clip_preserve(cr);
    fillGradient(cr, m + press, m + press + faceH, lighter(face, 0.25), face);
    cairo_restore(cr);
    roundRect(cr, m, m + press, c.w - 2 * m, faceH, r);
    setColour(cr, pal::ink);
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
    // Glossy highlight on the upper half, and a gold inner line on the jewellery style.
    roundRect(cr, m + lw * 1.5, m + press + lw * 0.9, c.w - 2 * m - 3 * lw, faceH * 0.38, r * 0.7);
    setColour(cr, st.rim, down ? 0.2 : 0.45);
    cairo_fill(cr);
    // The style is recognised by address, not by its colours. A copy of kJewelButton, or a new
    // style with equal values, would be drawn without the gold line, so callers must pass the
    // constant itself.
    if (&st == &kJewelButton) {
        roundRect(cr, m + lw * 1.2, m + press + lw * 1.2, c.w - 2 * m - 2.4 * lw, faceH - 2.4 * lw, r * 0.85);
        setColour(cr, pal::gold, down ? 0.6 : 0.95);
        cairo_set_line_width(cr, lw * 0.6);
        cairo_stroke(cr);
    }
    inset = press + m;
}

// The face goes down first because the text lies on top of it, and because buttonFace fills in the
// inset used for placing the label.
void labelledButton(Canvas& c, const ButtonStyle& st, const std::string& label, bool down) {
    double inset = 0;
    buttonFace(c, st, down, inset);
    const double faceH = c.h - 2 * inset - c.h * 0.06;
    const Rgb t = down ? darker(st.text, 0.1) : st.text;
    Fonts::centred(c.cr, c.fonts.bold(), label, c.w / 2, inset + faceH / 2 + c.h * 0.03, c.w * 0.84, c.h * 0.5,
                   std::max(0.8, c.h * 0.09), t.r, t.g, t.b);
}

// Index i is the capture group of the recipe's pattern that holds the state, so it differs between
// painters. Numbered pictures use "2" for pressed and the two link badges use "_over"; other text
// counts as up.
bool isDown(const Canvas& c, size_t i) { return c.text(i) == "2" || c.text(i) == "_over"; }

// Needs a pattern whose group 1 is the stem and whose group 2 is the state digit.
void dressButton(Canvas& c, const Recipe&) { labelledButton(c, kDressButton, labelFromStem(c.text(1)), isDown(c, 2)); }
void jewelButton(Canvas& c, const Recipe&) { labelledButton(c, kJewelButton, labelFromStem(c.text(1)), isDown(c, 2)); }

// The white icons of the small HUD buttons, each in a box of about 2s around (cx, cy).
void glyphMenu(cairo_t* cr, double cx, double cy, double s) {
    for (int i = -1; i <= 1; ++i) {
        // Each bar is 0.2s thick and centred on its row, with rows 0.38s apart, which leaves gaps
        // of 0.18s. The corner radius is half the thickness, so the ends are round.
        roundRect(cr, cx - s * 0.55, cy + i * s * 0.38 - s * 0.1, s * 1.1, s * 0.2, s * 0.1);
        cairo_fill(cr);
    }
}

void glyphPause(cairo_t* cr, double cx, double cy, double s) {
    // The bars cover -0.45s to -0.15s and 0.15s to 0.45s, so the gap between them is as wide as
    // one bar.
    roundRect(cr, cx - s * 0.45, cy - s * 0.55, s * 0.3, s * 1.1, s * 0.1);
    roundRect(cr, cx + s * 0.15, cy - s * 0.55, s * 0.3, s * 1.1, s * 0.1);
    cairo_fill(cr);
}

void glyphHelp(cairo_t* cr, double cx, double cy, double s) {
    // With y pointing down, the arc runs clockwise from 189 to 423 degrees: from the left, over
    // the top, to the lower right. The next line continues from its end to the middle, forming the
    // stem of the question mark.
    cairo_arc(cr, cx, cy - s * 0.2, s * 0.35, M_PI * 1.05, M_PI * 2.35);
    cairo_line_to(cr, cx, cy + s * 0.25);
    cairo_set_line_width(cr, s * 0.22);
    cairo_stroke(cr);
    ellipse(cr, cx, cy + s * 0.58, s * 0.13, s * 0.13);
    cairo_fill(cr);
}

// The body shared by both sound icons: a small box on the left that opens into a cone, filled in
// whatever colour the caller has set.
void speaker(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx - s * 0.6, cy - s * 0.22);
    cairo_line_to(cr, cx - s * 0.32, cy - s * 0.22);
    cairo_line_to(cr, cx + s * 0.02, cy - s * 0.55);
    cairo_line_to(cr, cx + s * 0.02, cy + s * 0.55);
    cairo_line_to(cr, cx - s * 0.32, cy + s * 0.22);
    cairo_line_to(cr, cx - s * 0.6, cy + s * 0.22);
    cairo_close_path(cr);
    cairo_fill(cr);
    // Nothing is stroked here; the width is left set for the waves or the cross that the callers
    // draw next.
    cairo_set_line_width(cr, s * 0.13);
}

// Shown while sound is on (a tap switches it off): the speaker with its sound waves.
void glyphSoundOff(cairo_t* cr, double cx, double cy, double s) {
    speaker(cr, cx, cy, s);
    for (int i = 1; i <= 2; ++i) {
        // The waves have radii 0.25s and 0.5s and open about 56 degrees to either side. Each is
        // stroked on its own, since cairo would otherwise join the second arc to the end of the
        // first with a straight line.
        cairo_arc(cr, cx + s * 0.05, cy, s * 0.25 * i, -M_PI / 3.2, M_PI / 3.2);
        cairo_stroke(cr);
    }
}

// Shown while sound is off: the speaker crossed out.
void glyphSoundOn(cairo_t* cr, double cx, double cy, double s) {
    speaker(cr, cx, cy, s);
    cairo_move_to(cr, cx + s * 0.22, cy - s * 0.25);
    cairo_line_to(cr, cx + s * 0.65, cy + s * 0.25);
    cairo_move_to(cr, cx + s * 0.65, cy - s * 0.25);
    cairo_line_to(cr, cx + s * 0.22, cy + s * 0.25);
    // The colour changes only after the speaker has been filled, so the cross alone is pale red.
    setColour(cr, hex(0xffd0d0));
    cairo_stroke(cr);
}

using Glyph = void (*)(cairo_t*, double, double, double);
// The keys must equal the names captured by the hudIcon patterns in uiRecipes, since hudIcon looks
// them up with at(), which throws for an unknown key.
const std::map<std::string, Glyph> kGlyphs = {{"menu", glyphMenu},
                                              {"pause", glyphPause},
                                              {"help", glyphHelp},
                                              {"soundoff", glyphSoundOff},
                                              {"soundon", glyphSoundOn}};

// Small square HUD buttons carrying an icon.
void hudIcon(Canvas& c, const Recipe& r) {
    cairo_t* cr = c.cr;
    const bool down = isDown(c, 2);
    const ButtonStyle& st = r.param == 1 ? kJewelButton : kDressButton;
    const double lw = 0.8, m = 0.6;
    // The shadow sits 1 unit below the face, and pressing moves the face 0.8 down. At a height of
    // 20 the face ends at 18.4 when up and 19.2 when down, leaving room for its thin outline.
    const double press = down ? 0.8 : 0;
    if (!down) {
        roundRect(cr, m, m + 1, c.w - 2 * m, c.h - 2 * m - 1, c.h * 0.3);
        setColour(cr, darker(st.face, 0.45));
        cairo_fill(cr);
    }
    roundRect(cr, m, m + press, c.w - 2 * m, c.h - 2 * m - 1, c.h * 0.3);
    fillOutline(cr, down ? darker(st.face, 0.22) : st.face, lw);
    // The glyphs start in the current colour, so white must be set after the face has been
    // painted.
    setColour(cr, pal::white);
    // (h - 1) / 2 is the middle of the face, which is 1 unit shorter than the canvas; adding press
    // makes the icon sink with it.
    kGlyphs.at(c.text(1))(cr, c.w / 2, (c.h - 1) / 2 + press, std::min(c.w, c.h) * 0.42);
}

// Round close button with an X.
void closeButton(Canvas& c, const Recipe&) {
    cairo_t* cr = c.cr;
    // The pattern for this picture captures only the state digit, hence group 1 here and not 2.
    const bool down = isDown(c, 1);
    const double r = std::min(c.w, c.h) / 2 - 1;
    ellipse(cr, c.w / 2, c.h / 2, r, r);
    fillOutline(cr, down ? darker(kJewelButton.face, 0.22) : kJewelButton.face, 1.2);
    ellipse(cr, c.w / 2, c.h / 2, r - 1.6, r - 1.6);
    setColour(cr, kJewelButton.rim);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Each arm reaches k both across and down, so its tip is about 0.59r from the centre, which
    // keeps the X within the ring.
    const double k = r * 0.42;
    strokeLine(cr, c.w / 2 - k, c.h / 2 - k, c.w / 2 + k, c.h / 2 + k, pal::white, r * 0.28);
    strokeLine(cr, c.w / 2 + k, c.h / 2 - k, c.w / 2 - k, c.h / 2 + k, pal::white, r * 0.28);
}

// A title picture: big outlined letters.
void title(Canvas& c, const Recipe& r) {
    // Param 1 selects the jewellery colours, as it does in panel, slotBox and hudIcon; the wording
    // comes from the label in the recipe table.
    const Rgb fill = r.param == 1 ? hex(0xf7d26a) : hex(0xffffff);
    const Rgb glow = r.param == 1 ? hex(0x7a4aa8) : hex(0xe8789e);
    Fonts::title(c.cr, c.fonts.bold(), r.label, c.w / 2, c.h / 2, c.w * 0.96, c.h * 0.9, fill, glow);
}

// Plain text picture (the credit line).
void credit(Canvas& c, const Recipe& r) {
    Fonts::centred(c.cr, c.fonts.bold(), r.label, c.w / 2, c.h / 2, c.w * 0.96, c.h * 0.7, c.h * 0.12, 1, 1, 1);
}

// The big panels behind boxes, maps and shops.
void panel(Canvas& c, const Recipe& r) {
    cairo_t* cr = c.cr;
    const bool jewel = r.param == 1;
    const Rgb face = jewel ? hex(0xe9dcf7) : hex(0xfff3f2);
    const Rgb border = jewel ? hex(0x8a5cc0) : hex(0xf093b0);
    const Rgb trim = jewel ? pal::gold : pal::white;
    const double lw = 2.0, rr = std::min(c.w, c.h) * 0.1;
    roundRect(cr, lw, lw, c.w - 2 * lw, c.h - 2 * lw, rr);
    fillOutline(cr, border, lw);
    // The border plate shows between its own edge at 2 and this inset. On a 400 x 300 panel the
    // inset is 15 and the corner radii are 30 outside and 21 inside, so the band is 13 wide.
    const double in = std::min(c.w, c.h) * 0.05;
    roundRect(cr, in, in, c.w - 2 * in, c.h - 2 * in, rr * 0.7);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    fillGradient(cr, in, c.h - in, lighter(face, 0.4), face);
    cairo_restore(cr);
    roundRect(cr, in, in, c.w - 2 * in, c.h - 2 * in, rr * 0.7);
    setColour(cr, trim);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // Corner ornaments.
    for (int i = 0; i < 4; ++i) {
        // The low bit of i picks left or right and the high bit top or bottom: 0 is top left, 1
        // top right, 2 bottom left, 3 bottom right. Being drawn last, the ornaments lie over the
        // trim.
        const double x = (i % 2) ? c.w - in * 1.1 : in * 1.1, y = (i / 2) ? c.h - in * 1.1 : in * 1.1;
        if (jewel) {
            sparkle(cr, x, y, in * 0.7, pal::lemon);
        } else {
            heartPath(cr, x, y, in * 0.45);
            fillOutline(cr, pal::pink, 0.8);
        }
    }
}

// The slot box behind a shop item.
void slotBox(Canvas& c, const Recipe& r) {
    cairo_t* cr = c.cr;
    const bool jewel = r.param == 1;
    roundRect(cr, 1, 1, c.w - 2, c.h - 2, 4);
    fillOutline(cr, jewel ? hex(0xcdb6ea) : hex(0xffd6e2), 1.0);
    roundRect(cr, 3, 3, c.w - 6, c.h - 6, 3);
    // At 0.8 opacity a little of the tint beneath shows through the white. Rims and corners here
    // are fixed sizes and do not grow with the box.
    setColour(cr, pal::white, 0.8);
    cairo_fill(cr);
}

// A blank button base that a label is drawn over.
void blankButton(Canvas& c, const Recipe&) {
    double inset = 0;
    buttonFace(c, kDressButton, false, inset);
}

// Level-map cell; the game writes the level number over it in white, so the face is a deep rose.
void mapCell(Canvas& c, const Recipe&) {
    cairo_t* cr = c.cr;
    roundRect(cr, 1.5, 1.5, c.w - 3, c.h - 3, 8);
    fillOutline(cr, hex(0xffd3e2), 1.6);
    roundRect(cr, 5, 5, c.w - 10, c.h - 10, 6);
    cairo_save(cr);
    // The clip stays on for the gloss as well as the gradient, and is lifted before the ink
    // outline so that the line keeps its full width.
    cairo_clip_preserve(cr);
    fillGradient(cr, 5, c.h - 5, hex(0xf08ab0), hex(0xd45a86));
    roundRect(cr, 7, 6.5, c.w - 14, (c.h - 10) * 0.35, 4);
    setColour(cr, pal::white, 0.25);
    cairo_fill(cr);
    cairo_restore(cr);
    roundRect(cr, 5, 5, c.w - 10, c.h - 10, 6);
    setColour(cr, pal::ink, 0.6);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    heartPath(cr, c.w - 9, 9.5, 2.4);
    setColour(cr, pal::white, 0.85);
    cairo_fill(cr);
}

void padlock(Canvas& c, const Recipe&) {
    cairo_t* cr = c.cr;
    const double bw = c.w * 0.8, bh = c.h * 0.52;
    const double bx = (c.w - bw) / 2, by = c.h - bh - 1;
    // From pi to 2 pi is the upper half circle, as y points down. Its radius follows the width
    // while its base follows the height, so the bow fits only if the height is at least about 0.7
    // times the width plus 3.75.
    cairo_arc(cr, c.w / 2, by, bw * 0.32, M_PI, 2 * M_PI);
    cairo_set_line_width(cr, c.w * 0.16 + 1.6);
    setColour(cr, pal::ink);
    cairo_stroke(cr);
    // Stroking clears the path, so the bow is built again. The grey line is 1.6 narrower than the
    // ink one, which leaves a 0.8 rim on either side; the body then covers the ends.
    cairo_arc(cr, c.w / 2, by, bw * 0.32, M_PI, 2 * M_PI);
    cairo_set_line_width(cr, c.w * 0.16);
    setColour(cr, pal::grey);
    cairo_stroke(cr);
    roundRect(cr, bx, by, bw, bh, 2.5);
    fillOutline(cr, pal::gold, 1.2);
    ellipse(cr, c.w / 2, by + bh * 0.42, 1.6, 1.6);
    setColour(cr, pal::ink);
    cairo_fill(cr);
    roundRect(cr, c.w / 2 - 0.6, by + bh * 0.42, 1.2, bh * 0.35, 0.5);
    cairo_fill(cr);
}

void tick(Canvas& c, const Recipe&) {
    cairo_t* cr = c.cr;
    cairo_move_to(cr, c.w * 0.12, c.h * 0.55);
    cairo_line_to(cr, c.w * 0.4, c.h * 0.82);
    cairo_line_to(cr, c.w * 0.9, c.h * 0.18);
    cairo_set_line_width(cr, c.w * 0.24);
    setColour(cr, pal::ink);
    // Keeping the path lets the same tick be stroked again in green. The widths 0.24w and 0.15w
    // leave an ink edge of 0.045w on each side, so the wide stroke must come first.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, c.w * 0.15);
    setColour(cr, pal::green);
    cairo_stroke(cr);
}

// Store link badge: a dark pill with a bag icon and one big word, "STORE", that still reads when
// the badge is drawn small in a corner.
void storeBadge(Canvas& c, const Recipe&) {
    cairo_t* cr = c.cr;
    const bool down = isDown(c, 1);
    roundRect(cr, 1, 1, c.w - 2, c.h - 2, 5);
    fillOutline(cr, down ? hex(0x1c1c24) : hex(0x34343f), 1.2);
    const double s = c.h * 0.55, x = c.h * 0.3, y = (c.h - s) / 2 + s * 0.1;
    roundRect(cr, x, y + s * 0.25, s * 0.8, s * 0.75, 1.2);
    setColour(cr, pal::mint);
    cairo_fill(cr);
    // The handle shares the middle of the bag, 0.4s from its left edge, and is centred slightly
    // below the bag's top so that its ends run into the body. It keeps the mint colour set above.
    cairo_arc(cr, x + s * 0.4, y + s * 0.3, s * 0.22, M_PI, 2 * M_PI);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    Fonts::centred(cr, c.fonts.bold(), "STORE", c.w * 0.61, c.h * 0.52, c.w * 0.6, c.h * 0.56, 0, 1, 1, 1);
}

// Social link icon: a rounded square with two chatting bubbles.
void socialIcon(Canvas& c, const Recipe&) {
    cairo_t* cr = c.cr;
    const bool down = isDown(c, 1);
    roundRect(cr, 1, 1, c.w - 2, c.h - 2, 6);
    fillOutline(cr, down ? hex(0x3f5fa8) : hex(0x5a82d6), 1.2);
    ellipse(cr, c.w * 0.42, c.h * 0.42, c.w * 0.24, c.h * 0.18);
    setColour(cr, pal::white);
    cairo_fill(cr);
    cairo_move_to(cr, c.w * 0.3, c.h * 0.55);
    cairo_line_to(cr, c.w * 0.26, c.h * 0.68);
    cairo_line_to(cr, c.w * 0.42, c.h * 0.58);
    // Filling closes the three points into a triangle by itself, which gives the first bubble its
    // tail.
    cairo_fill(cr);
    ellipse(cr, c.w * 0.62, c.h * 0.64, c.w * 0.2, c.h * 0.15);
    setColour(cr, pal::sky);
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
        ellipse(cr, c.w * (0.33 + i * 0.09), c.h * 0.42, 1.2, 1.2);
        setColour(cr, hex(0x5a82d6));
        cairo_fill(cr);
    }
}

// Loading clip: four dots with a travelling highlight.
void loader(Canvas& c, const Recipe&) {
    cairo_t* cr = c.cr;
    // Frames count from 1, so frame 1 lights the first dot and frame 4 the last; a frame beyond 4
    // would light none.
    const int lit = c.region.frame - 1;
    for (int i = 0; i < 4; ++i) {
        const double x = c.w * (0.17 + i * 0.22);
        const double r = (i == lit) ? c.h * 0.32 : c.h * 0.2;
        ellipse(cr, x, c.h / 2, r, r);
        fillOutline(cr, i == lit ? pal::white : pal::pink, 1.0);
    }
}

// The looping "NEW" badge of the dress menu: a starburst that pulses and turns.
void newBadge(Canvas& c, const Recipe&) {
    cairo_t* cr = c.cr;
    const double t = c.phase();
    // The size swings between 0.92 and 1.08, and at its largest the pill without its outline
    // reaches 0.497w from the centre, just inside the canvas. Pulse and sparkles both repeat when
    // t grows by 1, so a phase running from 0 to 1 loops without a jump.
    const double pulse = 1.0 + 0.08 * std::sin(2 * M_PI * t);
    cairo_save(cr);
    cairo_translate(cr, c.w / 2, c.h / 2);
    cairo_scale(cr, pulse, pulse);
    roundRect(cr, -c.w * 0.46, -c.h * 0.4, c.w * 0.92, c.h * 0.8, c.h * 0.4);
    fillOutline(cr, hex(0xff6f91), 1.4);
    Fonts::centred(cr, c.fonts.bold(), "NEW!", 0, 0, c.w * 0.6, c.h * 0.5, 1.2, 1, 1, 0.8);
    cairo_restore(cr);
    for (int i = 0; i < 2; ++i) {
        // Half a turn separates the two sparkles. They are drawn after the restore, so they circle
        // in canvas coordinates and do not pulse with the pill.
        const double a = 2 * M_PI * (t + i * 0.5);
        sparkle(cr, c.w / 2 + std::cos(a) * c.w * 0.42, c.h / 2 + std::sin(a) * c.h * 0.36, c.h * 0.14, pal::lemon);
    }
}

// The shop icon of the new floor: a little square of its checkered tiles.
void floorIcon(Canvas& c, const Recipe&) {
    cairo_t* cr = c.cr;
    const int n = 4;
    // The square keeps 2 units free along the shorter side and is centred along the other. A 36 x
    // 30 picture gives s = 26, a corner at (5, 2) and tiles of 6.5.
    const double s = std::min(c.w, c.h) - 4, x0 = (c.w - s) / 2, y0 = (c.h - s) / 2;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            cairo_rectangle(cr, x0 + i * s / n, y0 + j * s / n, s / n, s / n);
            setColour(cr, (i + j) % 2 ? hex(0xf6eee6) : hex(0xd9c6e8));  // the tiles of the new floor
            cairo_fill(cr);
        }
    cairo_rectangle(cr, x0, y0, s, s);
    setColour(cr, pal::ink);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

}  // namespace

// Capture groups must suit the painter: stem then state for the labelled buttons and HUD icons,
// state alone for the close button and badges. The zeros tell pictures apart: help_01 is a dress
// button, help_1 a HUD icon and help_0001 a jewellery button. The "jewel" prefix is inside the
// group for jewelButton, which strips it, but outside for hudIcon, whose glyph keys lack it.
std::vector<Recipe> uiRecipes() {
    return {
        {R"((play|help|soundoff|soundon|moregames|back|yes|No|ok|continue|shop|playagain)_0([12]))", dressButton},
        {R"((menu)_00([12]))", dressButton},
        {R"((newupgrades)_000([12]))", dressButton},
        {R"((weddingdress|jewlery|jewelsoundoff|jewelsoundon|jewelplay|help|moregame|jewelback|jewelyes|jewelno|jewelok|jewelmenu|jewelcontinue|jewelshop|jewelplayagain|reset)_000([12]))",
         jewelButton},
        {R"((menu|pause)_0([12]))", hudIcon, 0},
        {R"((help|soundoff|soundon)_([12]))", hudIcon, 0},
        {R"(jewel(menu|help|pause|soundoff|soundon)_0([12]))", hudIcon, 1},
        {R"(jewelclose_000([12]))", closeButton},
        {"exitgame", title, 0, "Exit game?"},
        {"gamepaused", title, 0, "Game Paused"},
        {"help", title, 0, "Help"},
        {"upgrades", title, 0, "Upgrades"},
        {"leveup", title, 0, "Level Up!"},
        {"gameover", title, 0, "Game Over"},
        {"gamewon", title, 0, "You Win!"},
        {"jewelgamepaused", title, 1, "Game Paused"},
        {"jewelhelp", title, 1, "Help"},
        {"jewelupgrades", title, 1, "Upgrades"},
        {"jewelleveup", title, 1, "Level Up!"},
        {"jewelgameover", title, 1, "Game Over"},
        {"jewelgamewon", title, 1, "You Win!"},
        {"created by morvane", credit, 0, "Created by Morvane"},
        {"upgradebox", panel, 0},
        {"jewelmenu_box", panel, 1},
        {"shop_box_up", slotBox, 0},
        {"jewelshop_box_up", slotBox, 1},
        {"buttonbase_over", blankButton},
        {"lockbox_", mapCell},
        {"lock_", padlock},
        {"tick", tick},
        {R"(googleplay(_over)?)", storeBadge},
        {R"(facebook(_over)?)", socialIcon},
        {"loader", loader},
        {"newup_", newBadge},
        {"floor1", floorIcon},
    };
}

}  // namespace art
