// Picks where a customer's speech bubble sits: the first spot that leaves the floor props clear.
#pragma once
#include <cstddef>
#include <span>

#include "platform/display/Point.h"
#include "platform/display/Rect.h"

namespace BubbleSpot {

// The area two rectangles share (0 when they do not meet).
float overlap(const plat::Rect& a, const plat::Rect& b);

// The shift that brings `r` inside `screen` (none when it lies inside already).
plat::Point intoScreen(const plat::Rect& r, const plat::Rect& screen);

// Of the candidate spots (best first), the first that covers none of `keepClear`; else the one
// that covers the least of them (the first of those).
std::size_t pick(std::span<const plat::Rect> candidates, std::span<const plat::Rect> keepClear);

}  // namespace BubbleSpot
