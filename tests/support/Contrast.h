// How well a text stands out from what lies under it, measured on drawn pixels as the common
// accessibility rule does (relative luminance of sRGB colours, ratios from 1:1 to 21:1).
#pragma once
#include <cstdint>

#include "platform/display/Bitmap.h"

namespace testsupport {

// Relative luminance of 0xRRGGBB, 0 (black) to 1 (white).
double luminance(std::uint32_t rgb);
// (lighter + 0.05) / (darker + 0.05).
double contrast(std::uint32_t a, std::uint32_t b);

// The pixels of a text in a rectangle of a picture: its ground is the commonest colour there, its
// ink the pixel that stands out most from the ground (a letter's core, past the smoothed edges).
struct TextInk {
    std::uint32_t ground = 0, ink = 0;
    double ratio = 1;
};
TextInk textInk(const plat::Bitmap& picture, int x, int y, int w, int h);

}  // namespace testsupport
