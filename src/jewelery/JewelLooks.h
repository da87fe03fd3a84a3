// The jewellery shop's looks of the screen pieces both shops use.
#pragma once
#include "screens/ScreenLooks.h"

class JewelLooks {
public:
    static const ScreenLooks kLooks;
};
