// Picture files in memory for network tests: real PNGs, and headers that lie about their size.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace testsupport {

// A real PNG of w x h pixels in one colour (0xRRGGBB, opaque).
std::string pngBytes(int width, int height, std::uint32_t rgb = 0x3366cc);
// A real PNG of w x h pixels whose first `clearColumns` columns are fully transparent, the rest
// opaque in one colour.
std::string pngWithClearLeft(int width, int height, int clearColumns, std::uint32_t rgb = 0x3366cc);
// A banner of 320 x 50 in 70 bytes whose IDAT chunk claims 45,385 bytes.
std::string pngWithShortIdat();
// A real 8-bit RGB PNG of w x h pixels whose compressed pixel stream goes on for `extra` zero
// bytes past its last row (each row a filter byte and its pixels), deflated as tightly as zlib can.
std::string pngWithDataPastRows(int width, int height, std::size_t extra);
// The same kind of PNG whose compressed stream ends cleanly after `rows` of its rows.
std::string pngWithRowsMissing(int width, int height, int rows);
// The shape of a PNG as libpng writes it (PNG_COLOR_TYPE_... and bits per sample).
struct PngShape {
    int colorType;
    int bitDepth;
    bool interlaced = false;
    bool transparency = false;  // a tRNS chunk: per palette entry, or one colour of grey or RGB
};
// A PNG of w x h in that shape written by libpng, its samples a pattern of colours, alphas and
// greys that differ from pixel to pixel.
std::string pngInShape(int width, int height, const PngShape& shape);
// A real baseline JPEG of w x h pixels in one colour (0xRRGGBB).
std::string jpegBytes(int width, int height, std::uint32_t rgb = 0x3366cc);
// One PNG chunk: length, type, data and the CRC a decoder checks.
std::string pngChunk(const std::string& type, const std::string& data);
// Bytes from hexadecimal text.
std::string fromHex(const std::string& hex);
// The start of a PNG whose header declares width x height (no pixel data follows).
std::string pngHeaderDeclaring(std::uint32_t width, std::uint32_t height);
// The start of a JPEG whose frame header declares width x height.
std::string jpegHeaderDeclaring(std::uint16_t width, std::uint16_t height);

}  // namespace testsupport
