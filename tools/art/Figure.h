// A friendly rounded person drawn from a look (colours, hair) and a pose (facing, step, mood, what she holds).
#pragma once
#include <cairo.h>
#include "Paint.h"

namespace art {

enum class Facing { Left, Right, Front, Back };
enum class Mood { Calm, Happy, Angry };
enum class Carry { None, Bag, JewelBox, Dress, Magazine, Cup, Piece, HeldDress, Bouquet };

struct Look {
    Rgb skin, hair, dress, trim, shoes;
    int hairStyle = 1;      // 1 long, 2 bun, 3 ponytail, 4 bob, 5 curls, 6 short (assistant), 7 pigtails
    bool trousers = false;  // the assistant wears a waistcoat and trousers
    bool gown = false;      // a floor-length gown (the bride, the jewellery lady)
    bool veil = false;      // a bridal veil and tiara
};

struct Pose {
    Facing facing = Facing::Front;
    double step = -1;  // walk phase 0..1; negative when standing still
    bool seated = false;
    Mood mood = Mood::Calm;
    Carry carry = Carry::None;
    Rgb carryColour{1, 1, 1};
    int carryStyle = 0;  // bag: 0 plain, 1 upgraded; magazine: cover 1 or 2
    double armLift = 0;  // 0..1: how far the hand is raised (select, try, coffee)
    double action = 0;   // 0..1: progress through a one-shot clip (sways the held dress, grows the sparkle)
};

class Figure {
public:
    // Draws the figure standing on the bottom of a boxW x boxH box (design units), centred.
    static void draw(cairo_t* cr, double boxW, double boxH, const Look& look, const Pose& pose);

private:
    struct Ctx;
    static void legs(Ctx& c);
    static void body(Ctx& c);
    static void arm(Ctx& c, bool front);
    static void head(Ctx& c);
    static void face(Ctx& c);
    static void hairBack(Ctx& c);
    static void hairFront(Ctx& c);
    static void carried(Ctx& c);
    static void angerMark(Ctx& c);
};

}  // namespace art
