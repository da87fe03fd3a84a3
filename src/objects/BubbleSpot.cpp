/*
 * Stateless rectangle arithmetic for placing a bubble: pick weighs spots by covered area, and
 * intoScreen returns a shift for the caller to add.
 */
#include "objects/BubbleSpot.h"

#include <algorithm>
#include <limits>

namespace BubbleSpot {

float overlap(const plat::Rect& a, const plat::Rect& b) {
    const float w = std::min(a.right(), b.right()) - std::max(a.x, b.x);
    const float h = std::min(a.bottom(), b.bottom()) - std::max(a.y, b.y);
    // Both must be positive: two negative gaps would multiply into a false area.
    return w > 0 && h > 0 ? w * h : 0.f;
}

namespace {

// Moves [low, high] inside [screenLow, screenHigh]; the low edge wins when it cannot fit.
float shift(float low, float high, float screenLow, float screenHigh) {
    if (low < screenLow) return screenLow - low;
    // On a screen from 0 to 100, 90..120 moves by -20; 10..150 cannot fit and moves by max(-50,
    // -10) = -10.
    if (high > screenHigh) return std::max(screenHigh - high, screenLow - low);
    return 0.f;
}

}  // namespace

plat::Point intoScreen(const plat::Rect& r, const plat::Rect& screen) {
    return {shift(r.x, r.right(), screen.x, screen.right()), shift(r.y, r.bottom(), screen.y, screen.bottom())};
}

std::size_t pick(std::span<const plat::Rect> candidates, std::span<const plat::Rect> keepClear) {
    std::size_t best = 0;
    float bestCover = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        float cover = 0;
        for (const plat::Rect& r : keepClear) cover += overlap(candidates[i], r);
        if (cover == 0) return i;
        if (cover < bestCover) {
            bestCover = cover;
            best = i;
        }
    }
    // With no candidates this is 0, so the caller must not index an empty list.
    return best;
}

}  // namespace BubbleSpot
