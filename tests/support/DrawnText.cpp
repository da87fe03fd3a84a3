/*
 * Lays the text's measured size into its box by alignment, then maps two opposite corners to stage
 * coordinates.
 */
#include "support/DrawnText.h"

#include <algorithm>
#include <cmath>

namespace testsupport {

plat::Rect drawnText(plat::TextField& t) {
    const float tw = t.textWidth(), th = t.textHeight();
    // Indexed by the alignment's numeric value, so the order matters.
    const float fx[] = {0, (t.boxWidth() - tw) / 2, t.boxWidth() - tw};
    const float fy[] = {0, (t.boxHeight() - th) / 2, t.boxHeight() - th};
    const float x = fx[static_cast<int>(t.hAlign())], y = fy[static_cast<int>(t.vAlign())];
    const plat::Point a = t.localToGlobal({x, y}), b = t.localToGlobal({x + tw, y + th});
    // Keeps sizes positive under mirroring.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

}  // namespace testsupport
