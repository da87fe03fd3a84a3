/*
 * Builds a marker by offsetting a child square, leaving the marker's own position untouched.
 */
#include "objects/tiles.h"

#include <memory>

#include "platform/display/Quad.h"

tiles::tiles(plat::DisplayObject* /*owner*/, float x, float y, float width, float height) {
    auto square = std::make_shared<plat::Quad>(width, height, kColor);
    square->setX(x);
    square->setY(y);
    addChild(square);
}
