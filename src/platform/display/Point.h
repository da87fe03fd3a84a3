// A position in some object's coordinate space, in stage pixels.
#pragma once

namespace plat {

struct Point {
    float x = 0;
    float y = 0;
};

}  // namespace plat
