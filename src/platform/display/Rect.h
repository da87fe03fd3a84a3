// An axis-aligned rectangle (x, y, width, height) in stage pixels.
#pragma once
#include "platform/display/Point.h"

namespace plat {

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    // Whether the two share some area: rectangles that only touch along an edge do not.
    bool intersects(const Rect& o) const { return x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom(); }
    float right() const { return x + width; }
    float bottom() const { return y + height; }
};

}  // namespace plat
