#include "platform/net/PngReader.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <vector>

namespace plat {

namespace {

// Interlaced pictures come in seven passes over the whole picture; the rows are whole after the last.
constexpr int kPassesDone = 7;

struct Reading {
    const PngReader::RowSink* sink = nullptr;
    png_uint_32 width = 0, height = 0;
    bool interlaced = false;
    png_uint_32 rowsOut = 0;
    std::vector<std::uint32_t> row;    // the row handed on, aligned
    std::vector<std::uint32_t> whole;  // an interlaced picture, pass upon pass
    std::string error;
};

Reading& reading(png_structp png) { return *static_cast<Reading*>(png_get_progressive_ptr(png)); }

[[noreturn]] void onError(png_structp png, png_const_charp message) {
    auto& r = *static_cast<Reading*>(png_get_error_ptr(png));
    if (r.error.empty()) r.error = message;
    png_longjmp(png, 1);
}

void onWarning(png_structp png, png_const_charp message) {
    // Once the rows are in libpng inflates no further; what it found after them is refused.
    if (std::strncmp(message, "Extra compress", 14) == 0 || std::strncmp(message, "Too much image data", 19) == 0)
        png_error(png, "PNG carries data past its last row");
}

// The header is in: every kind of PNG is turned into 8-bit BGRA bytes, which read as ARGB words.
void onInfo(png_structp png, png_infop info) {
    Reading& r = reading(png);
    png_uint_32 w = 0, h = 0;
    int depth = 0, colour = 0, interlace = 0;
    png_get_IHDR(png, info, &w, &h, &depth, &colour, &interlace, nullptr, nullptr);
    if (w != r.width || h != r.height) png_error(png, "picture size differs from its header");
    const bool transparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    if (depth == 16) png_set_strip_16(png);
    if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colour == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (transparency) png_set_tRNS_to_alpha(png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    if ((colour & PNG_COLOR_MASK_ALPHA) == 0 && !transparency) png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_set_bgr(png);
    r.interlaced = interlace != PNG_INTERLACE_NONE;
    if (r.interlaced) {
        png_set_interlace_handling(png);
        r.whole.assign(static_cast<std::size_t>(w) * h, 0);
    }
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<std::size_t>(w) * 4) png_error(png, "PNG rows of an odd layout");
    r.row.resize(w);
}

void onRow(png_structp png, png_bytep data, png_uint_32 y, int) {
    Reading& r = reading(png);
    if (y >= r.height) png_error(png, "PNG row outside the picture");
    if (r.interlaced) {
        png_progressive_combine_row(png, reinterpret_cast<png_bytep>(r.whole.data() + std::size_t{y} * r.width), data);
        return;
    }
    if (!data) return;
    std::memcpy(r.row.data(), data, r.row.size() * sizeof(std::uint32_t));
    if (!(*r.sink)(static_cast<int>(y), r.row.data())) png_error(png, "picture could not be kept");
    r.rowsOut = y + 1;
}

// Runs libpng over all the bytes; false when it gave up (its reason is in the reading).
bool pushAll(png_structp png, png_infop info, std::string_view bytes) {
    if (setjmp(png_jmpbuf(png))) return false;
    // The decoder reads from the buffer and never writes to it.
    png_process_data(png, info, reinterpret_cast<png_bytep>(const_cast<char*>(bytes.data())), bytes.size());
    return true;
}

bool rowsComplete(png_structp png, const Reading& r) {
    return r.interlaced ? png_get_current_pass_number(png) >= kPassesDone : r.rowsOut == r.height;
}

}  // namespace

std::string PngReader::read(std::string_view bytes, int width, int height, const RowSink& sink) {
    if (width <= 0 || height <= 0) return "picture header without a size";
    Reading r;
    r.sink = &sink;
    r.width = static_cast<png_uint_32>(width);
    r.height = static_cast<png_uint_32>(height);
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &r, onError, onWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return "the PNG decoder could not start";
    }
    // The structure, CRCs included, was checked before; chunks the picture does not need stay unread.
    png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_set_user_limits(png, r.width, r.height);
    png_set_progressive_read_fn(png, &r, onInfo, onRow, nullptr);
    bool done = pushAll(png, info, bytes);
    if (done && !rowsComplete(png, r)) {
        done = false;
        r.error = "PNG ends before its last row";
    }
    png_destroy_read_struct(&png, &info, nullptr);
    if (!done) return r.error.empty() ? "PNG does not decode" : "PNG refused: " + r.error;
    for (png_uint_32 y = 0; r.interlaced && y < r.height; ++y)
        if (!sink(static_cast<int>(y), r.whole.data() + std::size_t{y} * r.width)) return "picture could not be kept";
    return {};
}

}  // namespace plat
