// The checked picture decoder: sound PNG and JPEG decode, broken or hostile bytes are refused
// before the image library sees them, and nothing stalls.
#include "platform/display/Bitmap.h"
#include "platform/net/PictureDecoder.h"
#include "support/Bounded.h"
#include "support/FileBytes.h"
#include "support/PictureBytes.h"
#include "support/TempDir.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <string>

namespace {

using plat::PictureDecoder;
using plat::PictureLimits;
using testsupport::pngChunk;

// Used by two tests, once as bytes handed straight to the decoder and once as a file on disk.
const std::string kShortIdatBanner = testsupport::pngWithShortIdat();
// Opens the hand-built PNGs below. The row that puts a chunk before IHDR drops the same eight
// bytes with png.substr(8) and writes them again in front of its extra chunk.
const std::string kSignature("\x89PNG\r\n\x1a\n", 8);
// The most scans a JPEG may have: each makes the decoder pass over the whole picture again.
constexpr int kMaxScans = 64;

// Gives a whole IHDR chunk whose 13 data bytes are the two sizes and five fixed bytes, so the
// broken-structure rows can repeat it or follow it with the wrong chunk.
std::string ihdr(std::uint32_t w, std::uint32_t h) {
    std::string data;
    // PNG stores numbers with the high byte first: a width of 6 goes out as 00 00 00 06.
    for (std::uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) data.push_back(static_cast<char>((v >> shift) & 0xff));
    // The explicit length keeps the zero bytes; read as a C string, the literal would end after
    // two.
    data += std::string("\x08\x02\x00\x00\x00", 5);
    return pngChunk("IHDR", data);
}

// Takes the bytes by value, so the caller's sound picture stays whole for the next row. XOR with a
// nonzero value changes any byte, so the damage is certain; the position must lie inside the
// string.
std::string withByteFlipped(std::string bytes, std::size_t at) {
    bytes[at] = static_cast<char>(bytes[at] ^ 0x5a);
    return bytes;
}

// A JPEG of the given scans: start, one frame header of 8 x 8, `scans` empty scans, end.
std::string jpegWithScans(int scans) {
    std::string out("\xff\xd8", 2);
    // The length field 0x000b counts itself and what follows it, 11 bytes, and the two marker
    // bytes make 13. The literal holds zeros, so its size has to be given.
    out += std::string("\xff\xc0\x00\x0b\x08\x00\x08\x00\x08\x01\x01\x11\x00", 13);
    // Each scan is a two-byte marker, a header of 8 bytes and two bytes where scan data goes, 12
    // in all. With 65 scans the picture is 2 + 13 + 780 + 2 = 797 bytes.
    for (int i = 0; i < scans; ++i) out += std::string("\xff\xda\x00\x08\x01\x01\x00\x00\x3f\x00\x12\x34", 12);
    out += std::string("\xff\xd9", 2);
    return out;
}

// Decodes in a child with a time limit first: a decoder that hangs fails the test there.
plat::PictureReply decodeBounded(const std::string& bytes, const PictureLimits& limits = {}) {
    // The child hands back just a number, so its bitmap and error text are lost. Here it matters
    // that it ended, not whether it gave 1 or 0; the reply the caller sees comes from the second
    // decode below.
    const auto code = testsupport::runBounded([&] { return PictureDecoder::decode(bytes, limits).ok ? 1 : 0; });
    // EXPECT rather than ASSERT, because ASSERT returns without a value and this function has to
    // return a reply.
    EXPECT_TRUE(code.has_value()) << "decoding did not end";
    // Decoding again after a timeout would hang the test program itself, so the caller gets a
    // default reply instead.
    if (!code) return {};
    return PictureDecoder::decode(bytes, limits);
}

TEST(PictureDecoder, SoundPicturesDecodeToTheirSizeAndColour) {
    const struct {
        const char* title;
        std::string bytes;
        int width, height;
    } cases[] = {
        {"PNG", testsupport::pngBytes(5, 3, 0x3366cc), 5, 3},
        {"JPEG", testsupport::jpegBytes(16, 8, 0x3366cc), 16, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // Tells a helper that built no picture apart from a decoder that refused one.
        ASSERT_FALSE(c.bytes.empty());
        const auto reply = decodeBounded(c.bytes);
        ASSERT_TRUE(reply.ok) << reply.error;
        EXPECT_EQ(reply.bitmap->width(), c.width);
        EXPECT_EQ(reply.bitmap->height(), c.height);
        // The pixel is read as ARGB, so 0x3366cc should come back as 0xff3366cc, opaque although
        // neither source was given an alpha. The colour may be off by 4 per channel because JPEG
        // is lossy.
        const std::uint32_t px = reply.bitmap->pixel(1, 1);
        EXPECT_EQ(px >> 24, 0xffu);
        EXPECT_NEAR(static_cast<int>((px >> 16) & 0xff), 0x33, 4);
        EXPECT_NEAR(static_cast<int>((px >> 8) & 0xff), 0x66, 4);
        EXPECT_NEAR(static_cast<int>(px & 0xff), 0xcc, 4);
    }
}

TEST(PictureDecoder, BrokenStructureIsRefusedBeforeDecoding) {
    const std::string png = testsupport::pngBytes(6, 4);
    const std::string jpeg = testsupport::jpegBytes(8, 8);
    const std::string iend = pngChunk("IEND", "");
    // The first 33 bytes are the signature, 8, and IHDR, 4 length + 4 type + 13 data + 4 CRC = 25.
    // The last 12 are the empty IEND. By the same count the CRC of the chunk before IEND lies 13
    // to 16 bytes from the end, so a flip at size - 14 hits the CRC and one at size - 20 hits the
    // data.
    const std::string idat = png.substr(33, png.size() - 33 - 12);  // the chunks between IHDR and IEND
    const struct {
        const char* title;
        std::string bytes;
        const char* error;
    } cases[] = {
        {"a chunk longer than the file", kShortIdatBanner, "runs past the end"},
        {"cut short", png.substr(0, png.size() - 20), "past the end"},
        {"CRC of a chunk damaged", withByteFlipped(png, png.size() - 14), "CRC"},
        {"data of a chunk damaged", withByteFlipped(png, png.size() - 20), "CRC"},
        {"another chunk before IHDR", kSignature + pngChunk("tEXt", std::string("a\0b", 3)) + png.substr(8), "IHDR"},
        {"second IHDR", kSignature + ihdr(6, 4) + ihdr(6, 4) + idat + iend, "second IHDR"},
        {"no IDAT", kSignature + ihdr(6, 4) + iend, "without IDAT"},
        {"no IEND", png.substr(0, png.size() - 12), "no IEND"},
        {"chunk type not letters", kSignature + ihdr(6, 4) + pngChunk("ID@T", "x") + idat + iend, "four letters"},
        {"JPEG cut short", jpeg.substr(0, jpeg.size() / 2), "JPEG"},
        {"JPEG without its end marker", jpeg.substr(0, jpeg.size() - 2), "end marker"},
        {"JPEG segment longer than the file", std::string("\xff\xd8\xff\xe0\x7f\xff", 6) + "JFIF", "past the end"},
        {"JPEG scan before the frame header", std::string("\xff\xd8\xff\xda\x00\x02\x00\xff\xd9", 9),
         "before the frame"},
        {"JPEG with too many scans", jpegWithScans(kMaxScans + 1), "too many scans"},
        {"JPEG without a scan", std::string("\xff\xd8\xff\xc0\x00\x0b\x08\x00\x08\x00\x08\x01\x01\x11\x00\xff\xd9", 17),
         "without a scan"},
        {"JPEG of a lossless kind",
         std::string("\xff\xd8\xff\xc3\x00\x0b\x08\x00\x08\x00\x08\x01\x01\x11\x00\xff\xd9", 17), "does not read"},
        {"neither PNG nor JPEG", std::string("GIF89a\x01\x00\x01\x00\x00\x00\x00;", 14), "not a PNG or JPEG"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const auto reply = decodeBounded(c.bytes);
        EXPECT_FALSE(reply.ok);
        EXPECT_EQ(reply.bitmap, nullptr);
        // Matching a piece of the message shows that the intended check refused the bytes; a row
        // stopped by some other check would fail here.
        EXPECT_NE(reply.error.find(c.error), std::string::npos) << reply.error;
    }
}

TEST(PictureDecoder, LimitsAreCheckedBeforeDecoding) {
    PictureLimits small;
    // Signature, IHDR, IEND and the frame of one IDAT already take 8 + 25 + 12 + 12 = 57 bytes,
    // and 30 compressed rows cannot fit in the 7 that are left.
    small.maxBytes = 64;
    EXPECT_NE(decodeBounded(testsupport::pngBytes(30, 30), small).error.find("larger than 64 bytes"),
              std::string::npos);
    PictureLimits narrow;
    // Lowers the width alone, so a picture 16 wide is over the limit while its height of 8 plays
    // no part. The message quotes the declared size.
    narrow.maxWidth = 8;
    EXPECT_NE(decodeBounded(testsupport::jpegBytes(16, 8), narrow).error.find("declares 16 x 8"), std::string::npos);
    // The limit on scans lets a JPEG with as many through to the decoder.
    EXPECT_EQ(decodeBounded(jpegWithScans(kMaxScans)).error.find("picture refused"), std::string::npos);
}

TEST(PictureDecoder, FilesGoThroughTheSameChecks) {
    testsupport::TempDir dir;
    testsupport::writeBytes(dir.file("good.png"), testsupport::pngBytes(7, 2));
    testsupport::writeBytes(dir.file("banner.png"), kShortIdatBanner);
    // Loading runs in the child because a load that hangs must fail this test, not stall the whole
    // run.
    const auto loaded = testsupport::runBounded([&] {
        const bool good = plat::Bitmap::load(dir.file("good.png")) != nullptr;
        const bool bad = plat::Bitmap::load(dir.file("banner.png")) != nullptr;
        const bool missing = plat::Bitmap::load(dir.file("missing.png")) != nullptr;
        // Packs three outcomes into the one number a child can return, a bit for each wrong
        // result: 1 when the good file failed, 2 when the broken one loaded, 4 when the missing
        // one did. A result of 6 would mean the last two together.
        return (good ? 0 : 1) | (bad ? 2 : 0) | (missing ? 4 : 0);
    });
    ASSERT_TRUE(loaded.has_value()) << "loading a file did not end";
    EXPECT_EQ(*loaded, 0);
    PictureLimits tiny;
    tiny.maxBytes = 16;
    // Bitmap::load gives just a pointer, so the reason for a refusal is read through decodeFile.
    EXPECT_NE(PictureDecoder::decodeFile(dir.file("good.png"), tiny).error.find("larger than 16 bytes"),
              std::string::npos);
}

// The pixels the image library itself gives for the bytes, as 32-bit ARGB: what pictures were
// made of before the decoder read PNG rows itself.
plat::BitmapPtr libraryDecode(const std::string& bytes) {
    // The stream reads the caller's memory in place, so the bytes must stay alive until the load
    // is done.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes the image library close the stream, also when loading fails, so it is not closed
    // here.
    SDL_Surface* decoded = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!decoded) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
    // The conversion made a separate surface, so the first one is finished with and would leak if
    // it were kept.
    SDL_FreeSurface(decoded);
    return plat::Bitmap::fromSurface(argb);
}

TEST(PictureDecoder, FileCheckLooksAtTheLayoutWithoutDecoding) {
    testsupport::TempDir dir;
    const std::string png = testsupport::pngBytes(7, 2);
    const struct {
        const char* title;
        std::string bytes;
        const char* error;  // empty: passes the look
    } cases[] = {
        {"a sound picture", png, ""},
        {"a chunk's data damaged", withByteFlipped(png, png.size() - 20), "CRC mismatch"},
        {"cut short", png.substr(0, png.size() - 20), "runs past the end"},
        {"declaring 100000 x 100000", testsupport::pngHeaderDeclaring(100000, 100000), "declares 100000 x 100000"},
        {"empty", "", "not a PNG or JPEG picture"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // Every row overwrites the same file, so the check has to see the bytes of this row and
        // not those of the last.
        testsupport::writeBytes(dir.file("sheet.png"), c.bytes);
        const std::string why = PictureDecoder::checkFile(dir.file("sheet.png"), PictureDecoder::kFileLimits);
        // Passing rows need their own comparison: find with an empty text succeeds at position 0
        // of any message, so a refused picture would go unnoticed.
        if (*c.error == '\0')
            EXPECT_EQ(why, "");
        else
            EXPECT_NE(why.find(c.error), std::string::npos) << why;
    }
    // A file that cannot be read has its own message, distinct from the one for an empty file.
    EXPECT_NE(PictureDecoder::checkFile(dir.file("missing.png"), {}).find("not readable"), std::string::npos);
}

TEST(PictureDecoder, PngStreamsThatDoNotEndWithTheirRowsAreRefused) {
    // A row is 320 x 3 colour bytes and one filter byte, 961, so 50 rows inflate to 48050 bytes.
    // The rows go over that by 64 MiB, by one row and by one byte, then fall short with 47 rows
    // and with none.
    const struct {
        const char* title;
        std::string bytes;
        const char* error;
    } cases[] = {
        // Inflating all of it was what took the time: the rows stop the work.
        {"64 MiB of zeros past the last row", testsupport::pngWithDataPastRows(320, 50, 64 << 20), "past its last row"},
        {"one row's worth past the last row", testsupport::pngWithDataPastRows(320, 50, 961), "past its last row"},
        {"a single byte past the last row", testsupport::pngWithDataPastRows(320, 50, 1), "past its last row"},
        {"a stream that ends three rows early", testsupport::pngWithRowsMissing(320, 50, 47), "before its last row"},
        {"a stream without any row", testsupport::pngWithRowsMissing(320, 50, 0), "before its last row"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        ASSERT_FALSE(c.bytes.empty());
        const auto reply = decodeBounded(c.bytes);
        EXPECT_FALSE(reply.ok);
        EXPECT_EQ(reply.bitmap, nullptr);
        EXPECT_NE(reply.error.find(c.error), std::string::npos) << reply.error;
        // decodePacked is a second way into the decoder and must refuse the same streams. It runs
        // after the bounded decode, which has the time limit.
        EXPECT_EQ(PictureDecoder::decodePacked(c.bytes, {}).bitmap, nullptr);
    }
    // Ending with the rows, the same stream is a sound picture.
    const auto sound = decodeBounded(testsupport::pngWithDataPastRows(320, 50, 0));
    EXPECT_TRUE(sound.ok) << sound.error;
}

TEST(PictureDecoder, PngOfEveryShapeGivesThePixelsTheImageLibraryGives) {
    using testsupport::PngShape;
    // Odd widths leave the last byte of a row partly used: 23 pixels of 1 bit take 3 bytes with
    // one bit spare, 29 of 2 bits take 8 bytes with six spare. The tiny interlaced pictures leave
    // some of the seven passes empty; a single pixel fills just the first.
    const struct {
        const char* title;
        PngShape shape;
        int width, height;
    } cases[] = {
        {"RGBA", {PNG_COLOR_TYPE_RGB_ALPHA, 8}, 37, 11},
        {"RGB", {PNG_COLOR_TYPE_RGB, 8}, 37, 11},
        {"RGB with a transparent colour", {PNG_COLOR_TYPE_RGB, 8, false, true}, 37, 11},
        {"16-bit RGBA", {PNG_COLOR_TYPE_RGB_ALPHA, 16}, 19, 7},
        {"16-bit RGB", {PNG_COLOR_TYPE_RGB, 16}, 19, 7},
        {"grey", {PNG_COLOR_TYPE_GRAY, 8}, 23, 9},
        {"grey of 1 bit", {PNG_COLOR_TYPE_GRAY, 1}, 23, 9},
        {"grey of 4 bits", {PNG_COLOR_TYPE_GRAY, 4}, 23, 9},
        {"grey and alpha", {PNG_COLOR_TYPE_GRAY_ALPHA, 8}, 23, 9},
        {"palette", {PNG_COLOR_TYPE_PALETTE, 8}, 29, 13},
        {"palette with alphas", {PNG_COLOR_TYPE_PALETTE, 8, false, true}, 29, 13},
        {"palette of 2 bits with alphas", {PNG_COLOR_TYPE_PALETTE, 2, false, true}, 29, 13},
        {"interlaced RGBA", {PNG_COLOR_TYPE_RGB_ALPHA, 8, true}, 33, 17},
        {"interlaced palette", {PNG_COLOR_TYPE_PALETTE, 4, true, true}, 9, 9},
        {"interlaced, one pixel", {PNG_COLOR_TYPE_RGB_ALPHA, 8, true}, 1, 1},
        {"interlaced, one row", {PNG_COLOR_TYPE_RGB, 8, true}, 7, 1},
        {"interlaced, one column", {PNG_COLOR_TYPE_GRAY, 8, true}, 1, 6},
        {"interlaced, 2 x 3", {PNG_COLOR_TYPE_RGB_ALPHA, 8, true}, 2, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const std::string bytes = testsupport::pngInShape(c.width, c.height, c.shape);
        const plat::BitmapPtr expected = libraryDecode(bytes);
        // Without the library's picture there is nothing to compare with, so the row stops here.
        ASSERT_TRUE(expected);
        const auto reply = decodeBounded(bytes);
        ASSERT_TRUE(reply.ok) << reply.error;
        const PictureDecoder::Packed packed = PictureDecoder::decodePacked(bytes, {});
        ASSERT_TRUE(packed.bitmap) << packed.error;
        // Both bitmaps must have the expected size before the loops below read pixels by
        // coordinate.
        ASSERT_EQ(reply.bitmap->width(), c.width);
        ASSERT_EQ(reply.bitmap->height(), c.height);
        ASSERT_EQ(packed.bitmap->width(), c.width);
        ASSERT_EQ(packed.bitmap->height(), c.height);
        // Counts differences instead of checking each pixel with EXPECT, so a wrong 37 x 11
        // picture gives one failure and not up to 407.
        int differ = 0;
        std::string first;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                const std::uint32_t want = expected->pixel(x, y);
                if (reply.bitmap->pixel(x, y) != want || packed.bitmap->pixel(x, y) != want) {
                    // The old value is tested while the count goes up, so the text describes the
                    // first differing pixel and later ones are just counted.
                    if (differ++ == 0) {
                        char text[96];
                        std::snprintf(text, sizeof text, "at %d,%d: %08x, packed %08x, the library %08x", x, y,
                                      reply.bitmap->pixel(x, y), packed.bitmap->pixel(x, y), want);
                        first = text;
                    }
                }
            }
        EXPECT_EQ(differ, 0) << first;
    }
    // Grey with one level transparent, which the image library gets wrong: the level of the
    // first pixel is clear, the others are opaque greys.
    const std::string grey = testsupport::pngInShape(23, 9, {PNG_COLOR_TYPE_GRAY, 8, false, true});
    const auto reply = decodeBounded(grey);
    ASSERT_TRUE(reply.ok) << reply.error;
    // The whole pixel has to be zero, colour included, not just its alpha.
    EXPECT_EQ(reply.bitmap->pixel(0, 0), 0x00000000u);
    // 1268 less 4 x 256 is 244, or 0xf4, repeated in red, green and blue under a full alpha.
    EXPECT_EQ(reply.bitmap->pixel(1, 0), 0xfff4f4f4u);  // 1237 + 31, to 8 bits
}

}  // namespace
