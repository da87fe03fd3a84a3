/*
 * Fills one constant with the map, slot and end looks; DecorChooser takes its slot look from here.
 */
#include "scenes/DressLooks.h"

#include "screens/ScreenDecor.h"

const ScreenLooks DressLooks::kLooks{
    .map = {135, 80, 0.8f, 70, 50, 20, 0.5f, 195, 270, false, ScreenDecor::kPanelInk},
    .slot = {"shop_box_up", 44, ScreenDecor::kPanelInk, 1.0f},
    .end = {&ScreenDecor::menuDecor, "upgradebox", ScreenDecor::kPanelInk, 40, 274, 1.5f},
};
