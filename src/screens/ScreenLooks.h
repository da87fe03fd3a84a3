// How one shop's screens look in the pieces both shops use: its level map, its shop slots and its end screens.
#pragma once
#include "screens/EndScreen.h"
#include "screens/LevelMap.h"
#include "screens/ShopSlot.h"

struct ScreenLooks {
    LevelMap::Layout map;
    ShopSlot::Look slot;
    EndScreen::Look end;
};
