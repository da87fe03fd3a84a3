// One finger (or the mouse, id 0) at one moment: phase, stage position and the object it belongs to.
#pragma once
#include "platform/display/Point.h"

namespace plat {

class DisplayObject;

enum class TouchPhase { Began, Moved, Stationary, Ended, Hover, Cancelled };

struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    float globalX = 0;
    float globalY = 0;
    float previousGlobalX = 0;
    float previousGlobalY = 0;
    // The object hit when the touch began (for hovers: the object under the pointer).
    DisplayObject* target = nullptr;

    // The position in `space`'s coordinates (stage coordinates for nullptr).
    Point location(const DisplayObject* space) const;
    Point previousLocation(const DisplayObject* space) const;
};

}  // namespace plat
