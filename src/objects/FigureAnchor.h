// Anchors a walking figure at its bottom centre raised by 9 design units, so its feet stand on its node.
#pragma once
#include <cmath>

#include "AssetsManager.h"
#include "platform/display/DisplayObject.h"

// Horizontal anchor half the unscaled width rounded down; vertical anchor the height less 9 design
// units of height.
inline void anchorAtFeet(plat::DisplayObject& figure) {
    const plat::Rect b = figure.bounds(&figure);
    figure.setPivotX(std::floor(b.width / 2));
    figure.setPivotY(b.height - static_cast<float>(AssetsManager::convertHeight(9)));
}
