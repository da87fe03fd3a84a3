#include "Figure.h"
#include <cmath>

namespace art {

// Figure units: the figure is 100 tall from the top of the head (y 2) to the soles (y 100), centred on x 0.
struct Figure::Ctx {
    cairo_t* cr;
    const Look& look;
    const Pose& pose;
    double lw = 1.7;    // outline width
    double bob = 0;     // vertical body bob of the walk
    double swing = 0;   // -1..1 walk swing
    double lift = 0;    // -1..1 which foot is lifted
    bool side = false;  // drawn facing left (right is mirrored)
    bool back = false;
    double seatDrop = 0;          // how far the upper body sits lower when seated
    double handX = 0, handY = 0;  // where the front hand ended up (things held are drawn there)
};

namespace {
constexpr double kHeadY = 17, kHeadR = 13, kSeatDrop = 16;
// Where the bar of the hanger that a customer holds up to look a dress over meets its hook; she
// holds the bar by its right end. In a 40 x 72 picture the bar's foot (the dress's top) lies at
// 53% of the width and 36% of the height: the game hangs the chosen dress's picture from there.
constexpr double kHeldHookX = 2, kHeldHookY = 31;
constexpr double kHeldHandX = kHeldHookX + 5.5, kHeldHandY = kHeldHookY + 3.5;

// A dress on a coat hanger whose hook is at (x, y); `length` from the hook to the hem.
void hangingDress(cairo_t* cr, double x, double y, double length, Rgb colour, double lw) {
    const double flare = length * 0.3;
    cairo_move_to(cr, x - 5, y + 3);
    cairo_line_to(cr, x, y);
    cairo_line_to(cr, x + 5, y + 3);
    setColour(cr, pal::ink);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    cairo_move_to(cr, x - 3.5, y + 3);
    cairo_line_to(cr, x + 3.5, y + 3);
    cairo_line_to(cr, x + 2.5, y + 12);
    cairo_curve_to(cr, x + flare * 0.6, y + length * 0.55, x + flare * 0.9, y + length * 0.8, x + flare, y + length);
    cairo_line_to(cr, x - flare, y + length);
    cairo_curve_to(cr, x - flare * 0.9, y + length * 0.8, x - flare * 0.6, y + length * 0.55, x - 2.5, y + 12);
    cairo_close_path(cr);
    fillOutline(cr, colour, lw);
    cairo_move_to(cr, x - 2.5, y + 12);
    cairo_line_to(cr, x + 2.5, y + 12);
    setColour(cr, pal::rose);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void shoe(cairo_t* cr, double x, double y, double dir, Rgb c, double lw) {
    ellipse(cr, x + dir * 1.5, y, 4.2, 2.6);
    fillOutline(cr, c, lw);
}
}  // namespace

void Figure::draw(cairo_t* cr, double boxW, double boxH, const Look& look, const Pose& pose) {
    Ctx c{cr, look, pose};
    c.side = pose.facing == Facing::Left || pose.facing == Facing::Right;
    c.back = pose.facing == Facing::Back;
    if (pose.step >= 0) {
        const double a = 2 * M_PI * pose.step;
        c.swing = std::sin(a);
        c.lift = std::cos(a);
        c.bob = std::fabs(std::cos(a)) * 1.2;
    }
    // Seated, the upper body sits lower and the feet rest at y 96.
    // Room above the head for a bun, a tiara or the anger mark.
    const double top = pose.seated ? -2 + kSeatDrop : -2, bottom = pose.seated ? 96 : 100;
    const double s = std::min(boxH / (bottom - top + 2), boxW / 48);
    cairo_save(cr);
    cairo_translate(cr, boxW / 2, boxH - (bottom + 1) * s);
    cairo_scale(cr, s, s);
    if (pose.facing == Facing::Right) cairo_scale(cr, -1, 1);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (pose.seated) c.seatDrop = kSeatDrop;

    cairo_save(cr);
    cairo_translate(cr, 0, c.bob + c.seatDrop);
    hairBack(c);
    cairo_restore(cr);
    if (c.side) {
        cairo_save(cr);
        cairo_translate(cr, 0, c.bob);
        arm(c, false);
        cairo_restore(cr);
    }
    if (!pose.seated) {
        // A soft shadow on the floor under the feet.
        ellipse(cr, 0, 98.5, look.gown ? 22 : 13, 2.6);
        setColour(cr, pal::ink, 0.14);
        cairo_fill(cr);
    }
    legs(c);
    cairo_save(cr);
    cairo_translate(cr, 0, c.bob);
    if (!c.side && c.back) {
        arm(c, false);
        arm(c, true);
    }
    body(c);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, 0, c.bob + c.seatDrop);
    head(c);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, 0, c.bob);
    if (c.side) {
        arm(c, true);
    } else if (!c.back) {
        arm(c, false);
        arm(c, true);
    }
    carried(c);
    cairo_restore(cr);
    if (pose.mood == Mood::Angry) {
        cairo_save(cr);
        cairo_translate(cr, 0, c.seatDrop);
        angerMark(c);
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

void Figure::legs(Ctx& c) {
    cairo_t* cr = c.cr;
    const Look& L = c.look;
    const double legW = L.trousers ? 7.0 : 4.6;
    const Rgb legColour = L.trousers ? L.trim : L.skin;
    if (c.pose.seated) {
        // Shins hang down from the knees, a little apart, feet resting on the floor.
        for (int side : {-1, 1}) {
            const double x = side * 7.0;
            roundRect(cr, x - legW / 2, 78, legW, 16, legW / 2);
            fillOutline(cr, legColour, c.lw);
            shoe(cr, x, 94.5, side * 0.6, L.shoes, c.lw);
        }
        return;
    }
    if (L.gown) {
        // Only the shoe tips peek out under a floor-length gown.
        for (int side : {-1, 1}) shoe(cr, side * 5.5, 97.5, side * 0.4, L.shoes, c.lw);
        return;
    }
    const double hipY = L.trousers ? 58 : 72;
    const double len = 96 - hipY;
    if (c.side) {
        // Legs swing forward and back from the hip; the leg passing under lifts its foot.
        for (int leg : {1, -1}) {  // back leg first
            const double ang = leg * c.swing * 0.42;
            const double liftY = (leg * c.lift > 0.3) ? 3.0 * leg * c.lift : 0.0;
            const double fx = -std::sin(ang) * len;
            const double fy = hipY + std::cos(ang) * len - liftY;
            const Rgb col = leg == 1 ? darker(legColour, 0.12) : legColour;
            cairo_move_to(cr, 0, hipY);
            cairo_line_to(cr, fx, fy);
            cairo_set_line_width(cr, legW + 2 * c.lw);
            setColour(cr, pal::ink);
            cairo_stroke(cr);
            cairo_move_to(cr, 0, hipY);
            cairo_line_to(cr, fx, fy);
            cairo_set_line_width(cr, legW);
            setColour(cr, col);
            cairo_stroke(cr);
            shoe(cr, fx - 1.0, fy + 1.5, -1, leg == 1 ? darker(L.shoes, 0.15) : L.shoes, c.lw);
        }
        return;
    }
    for (int side : {-1, 1}) {
        const double x = side * (L.trousers ? 5.0 : 4.5);
        const double lifted = std::max(0.0, side * c.lift) * 4.5;
        const double reach = side * c.swing * 2.0;
        const double footY = 96 - lifted + reach;
        roundRect(cr, x - legW / 2, hipY, legW, footY - hipY, legW / 2);
        fillOutline(cr, legColour, c.lw);
        shoe(cr, x, footY + 1.2, side * 0.2, L.shoes, c.lw);
    }
}

void Figure::body(Ctx& c) {
    cairo_t* cr = c.cr;
    const Look& L = c.look;
    const double drop = c.seatDrop;
    const double half = c.side ? 7.5 : 10.0;
    const double sway = c.swing * 1.2;
    if (L.trousers) {
        // Shirt with a waistcoat down to the hips.
        roundRect(cr, -half, 31, 2 * half, 29, 5);
        fillOutline(cr, pal::white, c.lw);
        cairo_move_to(cr, -half, 34);
        cairo_line_to(cr, c.side ? -2 : -3, 40);
        cairo_line_to(cr, c.side ? -2 : 0, 60);
        cairo_line_to(cr, -half, 60);
        cairo_close_path(cr);
        if (!c.side) {
            cairo_move_to(cr, half, 34);
            cairo_line_to(cr, 3, 40);
            cairo_line_to(cr, 0, 60);
            cairo_line_to(cr, half, 60);
            cairo_close_path(cr);
        }
        if (c.back) {
            cairo_new_path(cr);
            roundRect(cr, -half, 33, 2 * half, 27, 5);
        }
        fillOutline(cr, L.dress, c.lw);
        roundRect(cr, -half, 56, 2 * half, 5, 2);
        fillOutline(cr, darker(L.trim, 0.1), c.lw);
        if (!c.back) {
            // Bow tie and a name badge.
            const double bx = c.side ? -5 : 0;
            cairo_move_to(cr, bx, 34);
            cairo_line_to(cr, bx - 3.5, 32);
            cairo_line_to(cr, bx - 3.5, 36);
            cairo_close_path(cr);
            cairo_move_to(cr, bx, 34);
            cairo_line_to(cr, bx + 3.5, 32);
            cairo_line_to(cr, bx + 3.5, 36);
            cairo_close_path(cr);
            fillOutline(cr, pal::rose, c.lw * 0.6);
            if (!c.side) {
                roundRect(cr, 3.5, 42, 5, 3, 1);
                fillOutline(cr, pal::gold, c.lw * 0.5);
            }
        }
        return;
    }
    const double waistY = 50 + drop;
    if (c.pose.seated) {
        // Seated: the skirt spreads over the lap and drapes over two round knees.
        cairo_move_to(cr, -half * 0.75, waistY);
        cairo_curve_to(cr, -half * 1.2, waistY + 3, -18, waistY + 6, -18, waistY + 11);
        cairo_curve_to(cr, -18, waistY + 16, -13, waistY + 16, -9, waistY + 15);
        cairo_curve_to(cr, -5, waistY + 17, -2, waistY + 15, 0, waistY + 13.5);
        cairo_curve_to(cr, 2, waistY + 15, 5, waistY + 17, 9, waistY + 15);
        cairo_curve_to(cr, 13, waistY + 16, 18, waistY + 16, 18, waistY + 11);
        cairo_curve_to(cr, 18, waistY + 6, half * 1.2, waistY + 3, half * 0.75, waistY);
        cairo_close_path(cr);
        fillOutline(cr, L.dress, c.lw);
        // The fold between the knees.
        cairo_move_to(cr, 0, waistY + 4);
        cairo_line_to(cr, 0, waistY + 12);
        setColour(cr, darker(L.dress, 0.2));
        cairo_set_line_width(cr, c.lw * 0.6);
        cairo_stroke(cr);
    } else {
        // Skirt: an A-line from the waist to the hem, swaying with the walk.
        const double hemY = L.gown ? 96 : 80;
        const double hem = L.gown ? 23 : (c.side ? 14.5 : 17.5);
        const double backFlare = c.side ? 2.5 : 0;
        cairo_move_to(cr, -half * 0.75, waistY);
        cairo_curve_to(cr, -half, waistY + 10, -hem - sway, hemY - 8, -hem - sway, hemY);
        const int scallops = 4;
        for (int i = 0; i < scallops; ++i) {
            const double x0 = -hem - sway + (2 * hem + backFlare) * i / scallops;
            const double x1 = -hem - sway + (2 * hem + backFlare) * (i + 1) / scallops;
            cairo_curve_to(cr, x0 + (x1 - x0) * 0.3, hemY + 2.5, x0 + (x1 - x0) * 0.7, hemY + 2.5, x1, hemY);
        }
        cairo_curve_to(cr, hem + backFlare - sway, hemY - 8, half, waistY + 10, half * 0.75, waistY);
        cairo_close_path(cr);
        fillOutline(cr, L.dress, c.lw);
        // A soft fold line down the skirt.
        cairo_move_to(cr, c.side ? 1 : -4, waistY + 6);
        cairo_curve_to(cr, c.side ? 1 : -5, waistY + 14, c.side ? 2 : -7, hemY - 6, c.side ? 3 : -8, hemY - 1);
        setColour(cr, darker(L.dress, 0.2));
        cairo_set_line_width(cr, c.lw * 0.6);
        cairo_stroke(cr);
    }
    // Bodice.
    cairo_move_to(cr, -half, 33 + drop);
    cairo_curve_to(cr, -half, 29 + drop, half, 29 + drop, half, 33 + drop);
    cairo_line_to(cr, half * 0.75, waistY + 1);
    cairo_line_to(cr, -half * 0.75, waistY + 1);
    cairo_close_path(cr);
    fillOutline(cr, L.dress, c.lw);
    // Waist sash in the trim colour.
    roundRect(cr, -half * 0.8, waistY - 2, half * 1.6, 4, 2);
    fillOutline(cr, L.trim, c.lw * 0.7);
    if (!c.back && !c.side) {
        cairo_move_to(cr, -4, 31 + drop);
        cairo_curve_to(cr, -2, 35 + drop, 2, 35 + drop, 4, 31 + drop);
        setColour(cr, c.look.skin);
        cairo_fill(cr);
    }
}

void Figure::arm(Ctx& c, bool front) {
    cairo_t* cr = c.cr;
    const Look& L = c.look;
    const Pose& P = c.pose;
    const double drop = c.seatDrop;
    const Rgb sleeve = L.trousers ? pal::white : L.dress;
    double sx, sy = 34 + drop, hx, hy;
    if (c.side) {
        sx = 0;
        const double sw = (front ? -1 : 1) * c.swing * 0.5;
        double ang = sw;
        if (front && P.carry == Carry::JewelBox) ang = 1.1;  // forearm forward, box held in front
        if (front && P.carry == Carry::Dress) ang = 0.6;     // hanger held in front, the dress hanging down
        hx = -std::sin(ang) * 22;
        hy = sy + std::cos(ang) * 22;
    } else {
        const double side = front ? 1 : -1;
        sx = side * 9.5;
        hx = side * 13.5;
        hy = 57 + drop + side * c.swing * 1.5;
        if (P.carry == Carry::Bouquet) {
            hx = side * 3.5;
            hy = 54 + drop;
        }
        if (P.seated) {
            // Seated hands rest on the lap.
            hx = side * 8;
            hy = 60 + drop;
        }
        const bool raise = front && P.armLift > 0;
        if (raise) {
            // The right hand goes up towards the face (cup, piece) or to hold a dress up.
            const double t = P.armLift;
            // Towards the held dress, the necklace at her throat, or her lips with the cup.
            const double tx = P.carry == Carry::HeldDress ? kHeldHandX : (P.carry == Carry::Piece ? 7.5 : 6);
            const double ty = (P.carry == Carry::HeldDress ? kHeldHandY : (P.carry == Carry::Piece ? 33 : 24)) + drop;
            hx = hx + (tx - hx) * t;
            hy = hy + (ty - hy) * t;
        }
        if (P.carry == Carry::HeldDress && !front) {
            // Her other hand comes up to her cheek as she grows fond of the dress.
            const double t = std::min(1.0, P.action / 0.8);
            hx = hx + (-10.5 - hx) * t;
            hy = hy + (25 + drop - hy) * t;
        }
        if (P.carry == Carry::Magazine) {
            hx = side * 7;
            hy = (P.carry == Carry::Magazine ? 50 : 40) + drop;
        }
        if (c.back && P.carry == Carry::JewelBox) {
            hx = side * 6;
            hy = 50;
        }
    }
    if (front) {
        c.handX = hx;
        c.handY = hy;
    }
    // The elbow bends outwards; seated, it rests at the side with the forearm forward onto the lap.
    const double out = c.side ? 0 : (front ? 1 : -1);
    double ex = (sx + hx) / 2 + out * 1.5, ey = (sy + hy) / 2;
    if (!c.side && P.seated) {
        ex = out * 13.5;
        ey = sy + 11;
    }
    if (!c.side && front && P.armLift > 0) {
        ex += (out * 15.5 - ex) * P.armLift;
        ey += (sy + 10 - ey) * P.armLift;
    }
    const Rgb col = (c.side && !front) ? darker(sleeve, 0.12) : sleeve;
    cairo_move_to(cr, sx, sy);
    cairo_line_to(cr, ex, ey);
    cairo_line_to(cr, hx, hy);
    cairo_set_line_width(cr, 5 + 2 * c.lw);
    setColour(cr, pal::ink);
    cairo_stroke(cr);
    cairo_move_to(cr, sx, sy);
    cairo_line_to(cr, ex, ey);
    cairo_line_to(cr, hx, hy);
    cairo_set_line_width(cr, 5);
    setColour(cr, col);
    cairo_stroke(cr);
    // Bare forearm end and hand.
    ellipse(cr, hx, hy, 2.9, 2.9);
    fillOutline(cr, (c.side && !front) ? darker(L.skin, 0.1) : L.skin, c.lw * 0.8);
}

void Figure::hairBack(Ctx& c) {
    cairo_t* cr = c.cr;
    const Look& L = c.look;
    const Rgb h = darker(L.hair, 0.08);
    if (L.veil) {
        // A soft veil falling from the crown to below the waist, behind the figure.
        cairo_move_to(cr, -9, 6);
        cairo_curve_to(cr, -20, 20, -26, 50, -24, 74);
        cairo_curve_to(cr, -10, 78, 10, 78, 24, 74);
        cairo_curve_to(cr, 26, 50, 20, 20, 9, 6);
        cairo_close_path(cr);
        setColour(cr, pal::white, 0.7);
        cairo_fill_preserve(cr);
        setColour(cr, pal::ink, 0.5);
        cairo_set_line_width(cr, c.lw * 0.6);
        cairo_stroke(cr);
    }
    switch (L.hairStyle) {
    case 1:  // long straight
        if (c.side)
            roundRect(cr, -2, 10, 15, 38, 6);
        else
            roundRect(cr, -14.5, 12, 29, 36, 7);
        fillOutline(cr, h, c.lw);
        break;
    case 2:  // bun on top
        ellipse(cr, c.side ? 4 : 0, 3, 6.5, 5.5);
        fillOutline(cr, h, c.lw);
        break;
    case 3:  // ponytail
        if (c.side || c.back) {
            cairo_move_to(cr, c.side ? 10 : -3, 12);
            cairo_curve_to(cr, c.side ? 22 : -6, 18, c.side ? 18 : -4, 38, c.side ? 13 : 0, 44);
            cairo_curve_to(cr, c.side ? 14 : 5, 34, c.side ? 16 : 5, 20, c.side ? 8 : 3, 12);
            cairo_close_path(cr);
            fillOutline(cr, h, c.lw);
        }
        break;
    case 7:  // two plaited pigtails tied with ribbons, hanging to the shoulders
        for (int side : {-1, 1}) {
            if (c.side && side == -1) continue;
            const double x = c.side ? 11 : side * 14.5;
            for (int k = 0; k < 4; ++k) {
                ellipse(cr, x + (c.side ? 1 : side * 1.5), 24 + k * 5.5, 4.2 - k * 0.4, 3.6);
                fillOutline(cr, h, c.lw * 0.9);
            }
            ellipse(cr, x + (c.side ? 1 : side * 1.5), 22, 2.6, 1.8);
            fillOutline(cr, L.trim, c.lw * 0.6);
        }
        break;
    case 5: {  // curls: a round puff behind the head, outlined as one shape
        auto puff = [&] {
            for (int i = 0; i < 9; ++i) {
                const double a = M_PI * (0.8 + 1.4 * i / 8.0);
                ellipse(cr, 16 * std::cos(a) * (c.side ? 0.9 : 1), 18 + 13 * std::sin(a) * -1, 6.5, 6.5);
            }
            ellipse(cr, 0, 17, 16, 15);
        };
        puff();
        setColour(cr, pal::ink);
        cairo_set_line_width(cr, 2 * c.lw);
        cairo_stroke(cr);
        puff();
        setColour(cr, h);
        cairo_fill(cr);
        break;
    }
    default: break;
    }
}

void Figure::head(Ctx& c) {
    cairo_t* cr = c.cr;
    const Look& L = c.look;
    // Neck.
    roundRect(cr, -2.8, 26, 5.6, 8, 2);
    fillOutline(cr, L.skin, c.lw * 0.8);
    ellipse(cr, 0, kHeadY, kHeadR, kHeadR * 0.97);
    fillOutline(cr, L.skin, c.lw);
    if (c.side) {
        // Ear at the back of the head.
        ellipse(cr, 3, 18, 2.3, 3);
        fillOutline(cr, darker(L.skin, 0.05), c.lw * 0.7);
    }
    if (!c.back) face(c);
    hairFront(c);
}

void Figure::face(Ctx& c) {
    cairo_t* cr = c.cr;
    const Pose& P = c.pose;
    const double ex = c.side ? -7.0 : 4.6;
    const int eyes = c.side ? 1 : 2;
    const bool angry = P.mood == Mood::Angry, happy = P.mood == Mood::Happy;
    for (int i = 0; i < eyes; ++i) {
        const double x = c.side ? ex : (i == 0 ? -ex : ex);
        if (happy) {
            cairo_arc(cr, x, 19, 2.2, M_PI * 1.1, M_PI * 1.9);
            setColour(cr, pal::ink);
            cairo_set_line_width(cr, 1.4);
            cairo_stroke(cr);
        } else {
            ellipse(cr, x, 18.5, 1.7, 2.3);
            setColour(cr, pal::ink);
            cairo_fill(cr);
            ellipse(cr, x + 0.6, 17.6, 0.6, 0.6);
            setColour(cr, pal::white);
            cairo_fill(cr);
        }
        if (angry) {
            const double inner = c.side ? 1 : (x < 0 ? 1 : -1);
            strokeLine(cr, x - 2.5 * inner, 13.2, x + 2.2 * inner, 15.2, pal::ink, 1.3);
        }
        // Blush.
        ellipse(cr, x + (c.side ? 1.5 : (x < 0 ? -1.6 : 1.6)), 23, 2.4, 1.3);
        setColour(cr, angry ? pal::red : pal::rose, angry ? 0.55 : 0.45);
        cairo_fill(cr);
    }
    const double mx = c.side ? -9 : 0;
    if (angry) {
        cairo_move_to(cr, mx - 2.5, 26.2);
        cairo_curve_to(cr, mx - 1, 24.4, mx + 1, 24.4, mx + 2.5, 26.2);
    } else if (happy) {
        cairo_move_to(cr, mx - 3, 24);
        cairo_curve_to(cr, mx - 1.5, 27.5, mx + 1.5, 27.5, mx + 3, 24);
        cairo_close_path(cr);
        setColour(cr, hex(0xc0506a));
        cairo_fill_preserve(cr);
    } else {
        cairo_move_to(cr, mx - 2, 24.5);
        cairo_curve_to(cr, mx - 1, 26, mx + 1, 26, mx + 2, 24.5);
    }
    setColour(cr, pal::ink);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
}

void Figure::hairFront(Ctx& c) {
    cairo_t* cr = c.cr;
    const Look& L = c.look;
    const double r = kHeadR + 0.8;
    if (c.back) {
        // The back of the head is all hair.
        ellipse(cr, 0, kHeadY - 0.5, r, r);
        if (L.hairStyle == 1) roundRect(cr, -r, kHeadY, 2 * r, 31, 7);
        if (L.hairStyle == 4) roundRect(cr, -r, kHeadY, 2 * r, 12, 5);
        if (L.hairStyle == 5) {
            // The puff behind already carries the outline.
            setColour(cr, darker(L.hair, 0.08));
            cairo_fill(cr);
        } else {
            fillOutlineUnion(cr, L.hair, c.lw);
        }
        if (L.hairStyle == 2) {
            ellipse(cr, 0, 3, 6.5, 5.5);
            fillOutline(cr, L.hair, c.lw);
        }
        if (L.hairStyle == 3) {
            roundRect(cr, -3, 10, 6, 32, 3);
            fillOutline(cr, darker(L.hair, 0.1), c.lw);
            roundRect(cr, -3.5, 12, 7, 3, 1.5);
            fillOutline(cr, L.trim, c.lw * 0.6);
        }
        return;
    }
    if (c.side) {
        // Cap over the top and back of the head, with a fringe at the front.
        cairo_move_to(cr, -r * 0.85, kHeadY - 2);
        cairo_arc(cr, 0, kHeadY - 0.5, r, M_PI * 1.15, M_PI * 2.05);
        const double bottom = L.hairStyle == 4 ? kHeadY + 10 : (L.hairStyle == 6 ? kHeadY + 3 : kHeadY + 7);
        cairo_line_to(cr, r * 0.9, bottom);
        cairo_curve_to(cr, 6, bottom + 1, 5, kHeadY - 2, 4, kHeadY - 5);
        cairo_curve_to(cr, -1, kHeadY - 7, -6, kHeadY - 5, -r * 0.85, kHeadY - 2);
        cairo_close_path(cr);
        fillOutline(cr, L.hair, c.lw);
        return;
    }
    // Front: a cap with side locks and a soft fringe.
    const double sideLen = L.hairStyle == 6 ? 2 : (L.hairStyle == 4 ? 10 : 7);
    cairo_move_to(cr, -r, kHeadY + sideLen);
    cairo_line_to(cr, -r, kHeadY);
    cairo_arc(cr, 0, kHeadY - 0.5, r, M_PI, 2 * M_PI);
    cairo_line_to(cr, r, kHeadY + sideLen);
    cairo_line_to(cr, r - 3, kHeadY + sideLen);
    cairo_curve_to(cr, r - 3, kHeadY - 2, r - 5, kHeadY - 6, 3, kHeadY - 7);
    cairo_curve_to(cr, 0, kHeadY - 3, -5, kHeadY - 3, -8, kHeadY - 4);
    cairo_curve_to(cr, -r + 3, kHeadY - 2, -r + 3, kHeadY + 2, -r + 3, kHeadY + sideLen);
    cairo_close_path(cr);
    fillOutline(cr, L.hair, c.lw);
    if (L.veil) {
        // Tiara.
        cairo_move_to(cr, -7, kHeadY - 10);
        cairo_line_to(cr, -4, kHeadY - 15);
        cairo_line_to(cr, -1.5, kHeadY - 11.5);
        cairo_line_to(cr, 0, kHeadY - 17);
        cairo_line_to(cr, 1.5, kHeadY - 11.5);
        cairo_line_to(cr, 4, kHeadY - 15);
        cairo_line_to(cr, 7, kHeadY - 10);
        cairo_close_path(cr);
        fillOutline(cr, pal::gold, c.lw * 0.6);
        ellipse(cr, 0, kHeadY - 13, 1.2, 1.2);
        setColour(cr, pal::sky);
        cairo_fill(cr);
        return;
    }
    if (L.hairStyle == 2 || L.hairStyle == 3) {
        // Hair clip.
        ellipse(cr, 8, kHeadY - 8, 2.2, 2.2);
        fillOutline(cr, L.trim, c.lw * 0.6);
    }
}

void Figure::carried(Ctx& c) {
    cairo_t* cr = c.cr;
    const Pose& P = c.pose;
    const double drop = c.seatDrop;
    switch (P.carry) {
    case Carry::Bag: {
        // A shopping bag hanging from the hand at the side.
        const double x = c.side ? -2 : 13.5, y = 58;
        cairo_arc(cr, x, y + 2, 3, M_PI, 2 * M_PI);
        setColour(cr, pal::ink);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        roundRect(cr, x - 5.5, y + 2, 11, 13, 1.5);
        fillOutline(cr, P.carryColour, c.lw);
        if (P.carryStyle == 1) {
            heartPath(cr, x, y + 8.5, 2.6);
            setColour(cr, pal::white);
            cairo_fill(cr);
            roundRect(cr, x - 5.5, y + 2, 11, 2.5, 1);
            fillOutline(cr, pal::gold, c.lw * 0.6);
        }
        break;
    }
    case Carry::JewelBox: {
        const double x = c.side ? c.handX - 1 : 0, y = c.side ? c.handY - 3 : 48;
        roundRect(cr, x - 6, y - 5, 12, 10, 2);
        fillOutline(cr, pal::purple, c.lw);
        roundRect(cr, x - 1.2, y - 5, 2.4, 10, 0.5);
        setColour(cr, pal::gold);
        cairo_fill(cr);
        ellipse(cr, x - 2, y - 6, 2.2, 1.4);
        ellipse(cr, x + 2, y - 6, 2.2, 1.4);
        fillOutline(cr, pal::gold, c.lw * 0.6);
        break;
    }
    case Carry::Dress: {
        // A wedding dress on its hanger, held up in front or over the shoulder.
        const double x = c.side ? c.handX : 0, y = c.side ? c.handY - 2 : 30;
        hangingDress(cr, x, y, 34, P.carryColour, c.lw);
        if (c.side) {
            ellipse(cr, c.handX, c.handY, 2.9, 2.9);
            fillOutline(cr, c.look.skin, c.lw * 0.8);
        }
        break;
    }
    case Carry::HeldDress: {
        // Only the hanger she holds up by its hook: the game hangs the dress she chose under it,
        // in that dress's own colours.
        const double x = kHeldHookX, y = kHeldHookY + drop;
        strokeLine(cr, x, y - 3, x, y, pal::ink, 1.1);
        cairo_move_to(cr, x - 5, y + 3);
        cairo_line_to(cr, x, y);
        cairo_line_to(cr, x + 5, y + 3);
        cairo_close_path(cr);
        setColour(cr, pal::ink);
        cairo_set_line_width(cr, 1.1);
        cairo_stroke(cr);
        if (P.action > 0.7) {
            heartPath(cr, 14, 8 + drop - (P.action - 0.7) * 20, 2 + (P.action - 0.7) * 8);
            fillOutline(cr, pal::rose, c.lw * 0.6);
        }
        ellipse(cr, kHeldHandX, kHeldHandY + drop, 2.9, 2.9);
        fillOutline(cr, c.look.skin, c.lw * 0.8);
        break;
    }
    case Carry::Magazine: {
        const double y = 44 + drop;
        cairo_move_to(cr, 0, y + 1);
        cairo_line_to(cr, -12, y - 1);
        cairo_line_to(cr, -12, y + 14);
        cairo_line_to(cr, 0, y + 16);
        cairo_line_to(cr, 12, y + 14);
        cairo_line_to(cr, 12, y - 1);
        cairo_close_path(cr);
        fillOutline(cr, P.carryColour, c.lw);
        strokeLine(cr, 0, y + 1, 0, y + 16, pal::ink, c.lw * 0.7);
        for (int i = 0; i < 3; ++i) {
            strokeLine(cr, -10, y + 3 + i * 3, -2, y + 3.5 + i * 3, pal::white, 1.0);
            strokeLine(cr, 2, y + 3.5 + i * 3, 10, y + 3 + i * 3, pal::white, 1.0);
        }
        for (int s : {-1, 1}) {
            ellipse(cr, s * 11, y + 8, 2.9, 2.9);
            fillOutline(cr, c.look.skin, c.lw * 0.8);
        }
        break;
    }
    case Carry::Cup: {
        const double t = P.armLift;
        const double hx = c.handX, hy = c.handY;
        roundRect(cr, hx - 3.5, hy - 7, 7, 7, 1.5);
        fillOutline(cr, pal::white, c.lw * 0.8);
        ellipse(cr, hx + 4.5, hy - 3.5, 1.8, 2.2);
        setColour(cr, pal::ink);
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
        if (t < 0.6) {
            for (int i = 0; i < 2; ++i) {
                cairo_move_to(cr, hx - 1 + i * 2.5, hy - 9);
                cairo_curve_to(cr, hx - 3 + i * 2.5, hy - 12, hx + 1 + i * 2.5, hy - 13, hx - 1 + i * 2.5, hy - 16);
                setColour(cr, pal::grey, 0.9);
                cairo_set_line_width(cr, 0.9);
                cairo_stroke(cr);
            }
        }
        ellipse(cr, hx, hy, 2.9, 2.9);
        fillOutline(cr, c.look.skin, c.lw * 0.8);
        break;
    }
    case Carry::Piece: {
        // The necklace she is trying on, sparkling as she touches it.
        cairo_arc(cr, 0, 30 + drop, 6, 0.15 * M_PI, 0.85 * M_PI);
        setColour(cr, pal::gold);
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
        ellipse(cr, 0, 36.5 + drop, 1.8, 1.8);
        fillOutline(cr, P.carryColour, 0.6);
        if (P.action > 0.5) sparkle(cr, 12, 30 + drop, 1.5 + 4 * P.action, pal::lemon);
        break;
    }
    case Carry::Bouquet: {
        // Roses over the joined hands, with ribbon ends below.
        for (int s : {-1, 1}) {
            cairo_move_to(cr, s * 1.5, 58);
            cairo_line_to(cr, s * 4, 68);
            setColour(cr, pal::rose);
            cairo_set_line_width(cr, 1.6);
            cairo_stroke(cr);
        }
        static const double roses[][2] = {{-5, 52}, {0, 50}, {5, 52}, {-2.5, 55.5}, {2.5, 55.5}, {0, 46.5}};
        int i = 0;
        for (const auto& r : roses) {
            ellipse(cr, r[0], r[1] + drop, 3.2, 3.2);
            fillOutline(cr, (i++ % 2) ? pal::rose : pal::pink, c.lw * 0.6);
        }
        for (int s : {-1, 1}) {
            ellipse(cr, s * 7.5, 49 + drop, 2.2, 1.2);
            fillOutline(cr, pal::green, c.lw * 0.5);
        }
        break;
    }
    case Carry::None: break;
    }
}

void Figure::angerMark(Ctx& c) {
    cairo_t* cr = c.cr;
    const double x = c.side ? -10 : 10, y = 5;
    for (int q = 0; q < 4; ++q) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, q * M_PI / 2);
        cairo_move_to(cr, 1.2, -3.8);
        cairo_curve_to(cr, 1.2, -1.2, 1.2, -1.2, 3.8, -1.2);
        setColour(cr, pal::red);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

}  // namespace art
