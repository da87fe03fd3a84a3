#include "jewelery/JewelLooks.h"

#include "screens/ScreenDecor.h"

// The prices dim with their boxes, but only so far that they still read well (about 5:1 on the
// panel's darkest part).
const ScreenLooks JewelLooks::kLooks{
    .map = {75, 35, 1.0f, 70, 50, 18, 0.7f, 198, 298, true, ScreenDecor::kJewelInk},
    .slot = {"jewelshop_box_up", 40, ScreenDecor::kJewelInk, 0.8f},
    .end = {&ScreenDecor::jewelEndDecor, "jewelmenu_box", ScreenDecor::kJewelInk, 58, 262, 1.15f},
};
