/*
 * Measures how legible drawn text is: textInk counts the colours in a rectangle, takes the
 * commonest as ground and keeps the colour with the highest contrast to it, which rests on
 * luminance and so on linear.
 */
#include "support/Contrast.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace testsupport {

namespace {
double linear(std::uint32_t channel) {
    // The mask drops the higher bits that luminance leaves after its shifts.
    const double c = static_cast<double>(channel & 0xffu) / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
}  // namespace

double luminance(std::uint32_t rgb) {
    return 0.2126 * linear(rgb >> 16) + 0.7152 * linear(rgb >> 8) + 0.0722 * linear(rgb);
}

double contrast(std::uint32_t a, std::uint32_t b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TextInk textInk(const plat::Bitmap& picture, int x, int y, int w, int h) {
    // Clipped to the picture; a rectangle wholly outside counts nothing and returns the defaults.
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(picture.width(), x + w), y1 = std::min(picture.height(), y + h);
    std::map<std::uint32_t, int> counts;
    for (int py = y0; py < y1; ++py)
        for (int px = x0; px < x1; ++px) ++counts[picture.pixel(px, py) & 0xffffffu];
    TextInk t;
    if (counts.empty()) return t;
    t.ground = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                   return a.second < b.second;
               })->first;
    // A single-colour area keeps this ink and the ratio 1.
    t.ink = t.ground;
    for (const auto& [colour, n] : counts)
        if (contrast(colour, t.ground) > t.ratio) {
            t.ratio = contrast(colour, t.ground);
            t.ink = colour;
        }
    return t;
}

}  // namespace testsupport
