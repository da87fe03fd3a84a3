// The dress shop's looks of the screen pieces both shops use.
#pragma once
#include "screens/ScreenLooks.h"

class DressLooks {
public:
    static const ScreenLooks kLooks;
};
