// Colours of the shop's goods shared by several pictures: dress types, bag types, customer looks.
#pragma once
#include "Figure.h"
#include "Paint.h"

namespace art {

Rgb dressTypeColour(int type);           // rack dress types 1..6
Rgb bagColour(int type, bool upgraded);  // bag types 1..3
Look customerLook(int look);             // customer looks 1..6
Look assistantLook();
Facing facingOf(char letter);  // 'L', 'R', 'F', 'B'

}  // namespace art

namespace art {

// A dress of type 1..6 standing in the box (cx, top, w, h): each type has its own cut and colour.
void drawDress(cairo_t* cr, double cx, double top, double w, double h, int type, double lw);
// A shopping bag of type 1..3 with its handle; the upgraded ones have a heart and a gold band.
void drawBag(cairo_t* cr, double cx, double top, double w, double h, int type, bool upgraded, double lw);
// A pile of banknotes and coins; sparkle 0..1 moves the glints.
void drawCash(cairo_t* cr, double w, double h, double sparkle);
// An open jewel box filling a w x h box: lid up with its lining, velvet tray in front.
void drawOpenBox(cairo_t* cr, double w, double h, double lw);
// A small dressing room with its door open or closed (or a curtain).
void drawRoom(cairo_t* cr, double x, double y, double w, double h, bool curtained, bool occupied, double lw);

}  // namespace art
