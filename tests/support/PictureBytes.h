// Picture files in memory for network tests: real PNGs, and headers that lie about their size.
#pragma once
#include <cstdint>
#include <string>

namespace testsupport {

// A real PNG of w x h pixels in one colour (0xRRGGBB, opaque).
std::string pngBytes(int width, int height, std::uint32_t rgb = 0x3366cc);
// The start of a PNG whose header declares width x height (no pixel data follows).
std::string pngHeaderDeclaring(std::uint32_t width, std::uint32_t height);
// The start of a JPEG whose frame header declares width x height.
std::string jpegHeaderDeclaring(std::uint16_t width, std::uint16_t height);

}  // namespace testsupport
