// Customers in six looks and the shop assistant, in every pose of the shops.
#include <cmath>
#include "../Figure.h"
#include "../Recipe.h"
#include "../Wares.h"

namespace art {
namespace {

void drawFigure(Canvas& c, const Look& look, const Pose& pose) { Figure::draw(c.cr, c.w, c.h, look, pose); }

// cus<n>_walk_<F>_ : a four-step walk cycle.
void customerWalk(Canvas& c, const Recipe&) {
    Pose p;
    p.facing = facingOf(c.text(2)[0]);
    p.step = c.phase();
    drawFigure(c, customerLook(c.number(1)), p);
}

// cus<n>_B_pack<q>_ : walking away carrying bag q (4..6 are the upgraded bags).
void customerBagWalk(Canvas& c, const Recipe&) {
    const int q = c.number(2);
    Pose p;
    p.facing = Facing::Back;
    p.step = c.phase();
    p.carry = Carry::Bag;
    p.carryColour = bagColour(q > 3 ? q - 3 : q, q > 3);
    p.carryStyle = q > 3 ? 1 : 0;
    drawFigure(c, customerLook(c.number(1)), p);
}

// cus<n>_walk_<L|R>_bag_ / cus<n>_pack_ : walking with the jewel box.
void customerBoxWalk(Canvas& c, const Recipe& r) {
    Pose p;
    p.facing = r.param == 1 ? Facing::Back : facingOf(c.text(2)[0]);
    p.step = c.phase();
    p.carry = Carry::JewelBox;
    p.mood = Mood::Happy;
    drawFigure(c, customerLook(c.number(1)), p);
}

// cus<n>_select_ : holds up the hanger of the dress she took from the rack and looks it over, more
// and more pleased; the game hangs that dress, in its own colours, under the hanger.
void customerSelect(Canvas& c, const Recipe&) {
    const double t = c.progress();
    Pose p;
    p.carry = Carry::HeldDress;
    p.armLift = 1;
    p.action = t;
    p.mood = t > 0.75 ? Mood::Happy : Mood::Calm;
    drawFigure(c, customerLook(c.number(1)), p);
}

// cus<n>_try_ / cus<n>_cofee_ : seated, raising a necklace to her neck or a cup to her lips and back
// down again; both clips loop, so the last frame leads smoothly into the first.
void customerSeatedAction(Canvas& c, const Recipe& r) {
    const double lift = 0.5 - 0.5 * std::cos(2 * M_PI * c.phase());
    Pose p;
    p.seated = true;
    p.carry = r.param == 1 ? Carry::Cup : Carry::Piece;
    p.armLift = lift;
    p.action = lift;
    p.carryColour = pal::rose;
    p.mood = lift > 0.6 ? Mood::Happy : Mood::Calm;
    drawFigure(c, customerLook(c.number(1)), p);
}

// cus<n>_<L|R>_idle, _angry, _happy : standing stills.
void customerStanding(Canvas& c, const Recipe& r) {
    Pose p;
    p.facing = facingOf(c.text(2)[0]);
    p.mood = static_cast<Mood>(r.param);
    drawFigure(c, customerLook(c.number(1)), p);
}

// cus<n>_sit_happy / _sit_angry / _mag_0<k> : seated on the sofa.
void customerSeated(Canvas& c, const Recipe& r) {
    Pose p;
    p.seated = true;
    p.mood = static_cast<Mood>(r.param);
    if (c.match.size() > 2 && c.match[2].length()) {
        p.carry = Carry::Magazine;
        p.carryColour = c.number(2) == 1 ? pal::rose : pal::blue;
    }
    drawFigure(c, customerLook(c.number(1)), p);
}

// hero_walk_<F>_ / hero_idle_<F> with or without a dress in hand.
void assistant(Canvas& c, const Recipe& r) {
    Pose p;
    p.facing = facingOf(c.text(1)[0]);
    p.step = r.param == 1 ? c.phase() : -1;
    if (c.match.size() > 2 && c.match[2].length()) {
        p.carry = Carry::Dress;
        p.carryColour = pal::white;
    }
    p.mood = Mood::Calm;
    drawFigure(c, assistantLook(), p);
}

}  // namespace

std::vector<Recipe> figureRecipes() {
    return {
        {R"(cus(\d)_walk_([LR])_bag_)", customerBoxWalk, 0},
        {R"(cus(\d)_pack_)", customerBoxWalk, 1},
        {R"(cus(\d)_walk_([LRFB])_)", customerWalk},
        {R"(cus(\d)_B_pack(\d)_)", customerBagWalk},
        {R"(cus(\d)_select_)", customerSelect},
        {R"(cus(\d)_try_)", customerSeatedAction, 0},
        {R"(cus(\d)_cofee_)", customerSeatedAction, 1},
        {R"(cus(\d)_([LR])_idle)", customerStanding, int(Mood::Calm)},
        {R"(cus(\d)_([LR])_angry)", customerStanding, int(Mood::Angry)},
        {R"(cus(\d)_([LR])_happy)", customerStanding, int(Mood::Happy)},
        {R"(cus(\d)_sit_happy())", customerSeated, int(Mood::Happy)},
        {R"(cus(\d)_sit_angry())", customerSeated, int(Mood::Angry)},
        {R"(cus(\d)_mag_0(\d))", customerSeated, int(Mood::Calm)},
        {R"(hero_walk_([LRFB])_(bag_drs)?_?)", assistant, 1},
        {R"(hero_idle_([LRFB])(_bag_drs)?)", assistant, 0},
    };
}

}  // namespace art
