/*
 * Converts a touch's current and previous stage positions into an object's own space, so their
 * difference gives the movement in that object's coordinates.
 */
#include "platform/display/Touch.h"

#include "platform/display/DisplayObject.h"

namespace plat {

Point Touch::location(const DisplayObject* space) const {
    return space ? space->globalToLocal({globalX, globalY}) : Point{globalX, globalY};
}

Point Touch::previousLocation(const DisplayObject* space) const {
    return space ? space->globalToLocal({previousGlobalX, previousGlobalY}) : Point{previousGlobalX, previousGlobalY};
}

}  // namespace plat
