// Decodes checked PNG bytes row by row into 32-bit ARGB, doing no more work than the picture's own rows need.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace plat {

class PngReader {
public:
    // Takes each row once, top to bottom: the picture's width in pixels of 0xAARRGGBB. Returns
    // false when it cannot keep the row, which ends the decoding.
    using RowSink = std::function<bool(int y, const std::uint32_t* row)>;

    // Decodes `bytes`, which PictureHeader passed at full depth (the chunks' CRCs are not
    // checked again), as a picture of width x height. Ancillary chunks other than transparency
    // are skipped unread. Inflating stops with the last row: a stream that carries data past
    // it, or ends before it, is refused. Empty on success, otherwise why it was refused.
    static std::string read(std::string_view bytes, int width, int height, const RowSink& sink);
};

}  // namespace plat
