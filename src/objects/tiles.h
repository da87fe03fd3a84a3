// The marker of one floor node: a 10 x 10 filled square that the node builders make and never show.
#pragma once
#include "platform/display/Sprite.h"

class tiles : public plat::Sprite {
public:
    // `owner` is not used; the square of the given size sits at (x, y) inside the marker.
    tiles(plat::DisplayObject* owner, float x, float y, float width, float height);

    static constexpr unsigned kColor = 0x339900;
};
