// A run-length coded picture gives back exactly the pixels and cuts of the picture it was made from.
#include "platform/display/Bitmap.h"
#include "platform/display/PackedBitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>

using namespace plat;

namespace {

// Rows of every shape the coder meets: long runs, pairs (too short to code as a run), lone
// pixels, a row of one colour, a transparent band, and a run running into the row's end.
BitmapPtr mixedPicture(int w, int h) {
    BitmapPtr b = Bitmap::create(w, h);
    std::mt19937 random(5);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint32_t p = 0;
            switch (y % 5) {
            case 0: p = 0xff102030u + static_cast<std::uint32_t>(x / 7); break;        // runs of 7
            case 1: p = 0x80000000u | static_cast<std::uint32_t>(x / 2); break;        // pairs
            case 2: p = random(); break;                                               // lone pixels
            case 3: p = 0xffabcdefu; break;                                            // one colour
            default: p = x < w / 3 ? 0u : (x % 3 ? 0xff00ff00u : 0x7f0000ffu); break;  // band, then mixed
            }
            b->setPixel(x, y, p);
        }
    }
    return b;
}

// The cut as it was first made, a pixel at a time: each target pixel takes the source pixel
// under its centre, transparent outside the picture.
BitmapPtr referenceCut(const Bitmap& picture, int x, int y, int w, int h, int outW, int outH) {
    outW = std::max(1, outW);
    outH = std::max(1, outH);
    BitmapPtr out = Bitmap::create(outW, outH);
    for (int ty = 0; ty < outH; ++ty)
        for (int tx = 0; tx < outW; ++tx)
            out->setPixel(tx, ty,
                          picture.pixel(x + static_cast<int>((tx + 0.5) * w / outW),
                                        y + static_cast<int>((ty + 0.5) * h / outH)));
    return out;
}

void expectSame(const Bitmap& a, const Bitmap& b) {
    ASSERT_EQ(a.width(), b.width());
    ASSERT_EQ(a.height(), b.height());
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) ASSERT_EQ(a.pixel(x, y), b.pixel(x, y)) << x << "," << y;
}

}  // namespace

TEST(PackedBitmap, GivesBackEveryPixel) {
    for (const auto& [w, h] : {std::pair{1, 1}, std::pair{1, 9}, std::pair{2, 5}, std::pair{97, 23}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        const BitmapPtr picture = mixedPicture(w, h);
        const PackedBitmapPtr packed = PackedBitmap::pack(*picture);
        ASSERT_EQ(packed->width(), w);
        ASSERT_EQ(packed->height(), h);
        for (int y = -1; y <= h; ++y)
            for (int x = -1; x <= w; ++x) ASSERT_EQ(packed->pixel(x, y), picture->pixel(x, y)) << x << "," << y;
    }
}

TEST(PackedBitmap, CutsMatchCutsOfTheUnpackedPicture) {
    const BitmapPtr picture = mixedPicture(97, 23);
    const PackedBitmapPtr packed = PackedBitmap::pack(*picture);
    struct Case {
        int x, y, w, h, outW, outH;
    };
    const Case cases[] = {
        {.x = 0, .y = 0, .w = 97, .h = 23, .outW = 97, .outH = 23},  // the whole picture
        {.x = 5,
         .y = 3,
         .w = 40,
         .h = 15,
         .outW = 31,
         .outH = 9},  // scaled down, each axis its own way (as the screen classes do)
        {.x = 10, .y = 2, .w = 8, .h = 6, .outW = 24, .outH = 13},  // scaled up
        {.x = 90,
         .y = 20,
         .w = 20,
         .h = 10,
         .outW = 15,
         .outH = 7},  // running off the picture: the rest stays transparent
        {.x = 96, .y = 22, .w = 1, .h = 1, .outW = 1, .outH = 1},    // the last pixel
        {.x = 3, .y = 4, .w = 5, .h = 5, .outW = 0, .outH = -2},     // sizes below 1 give 1
        {.x = -4, .y = -3, .w = 10, .h = 8, .outW = 10, .outH = 8},  // starting before the picture, at its own size
        {.x = 0, .y = 7, .w = 97, .h = 1, .outW = 97, .outH = 12},   // one row stretched: each target row the same
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.x << "," << c.y << " " << c.w << "x" << c.h << " -> " << c.outW << "x" << c.outH);
        const BitmapPtr expected = referenceCut(*picture, c.x, c.y, c.w, c.h, c.outW, c.outH);
        const BitmapPtr cut = packed->copyRegion(c.x, c.y, c.w, c.h, c.outW, c.outH);
        ASSERT_TRUE(cut);
        expectSame(*cut, *expected);
        expectSame(*picture->copyRegion(c.x, c.y, c.w, c.h, c.outW, c.outH), *expected);
    }
}

TEST(PackedBitmap, FlatArtTakesAFractionOfItsPixels) {
    BitmapPtr flat = Bitmap::create(400, 300);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) flat->setPixel(x, y, x < 150 ? 0xffff8800u : (y < 100 ? 0u : 0xff3366ccu));
    const PackedBitmapPtr packed = PackedBitmap::pack(*flat);
    EXPECT_LE(packed->byteSize(), 300u * 4 * sizeof(std::uint32_t));  // two runs of two words a row
    EXPECT_EQ(packed->pixel(149, 50), 0xffff8800u);
    EXPECT_EQ(packed->pixel(150, 99), 0u);
    EXPECT_EQ(packed->pixel(399, 299), 0xff3366ccu);
}

TEST(PackedBitmap, RowsCodedAsTheyComeGiveThePictureBackAcrossManyBlocks) {
    // Lone pixels code to a word each and more, so these rows fill several blocks of coded words.
    const int w = 2048, h = 300;
    BitmapPtr picture = Bitmap::create(w, h);
    std::mt19937 random(9);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) picture->setPixel(x, y, y % 7 == 3 ? 0xff00ff00u : random());
    PackedBitmap::Builder builder(w, h);
    for (int y = 0; y < h; ++y) ASSERT_TRUE(builder.addRow(picture->row(y)));
    EXPECT_FALSE(builder.addRow(picture->row(0))) << "a row past the last";
    const PackedBitmapPtr packed = builder.finish();
    ASSERT_TRUE(packed);
    EXPECT_EQ(builder.finish(), nullptr);
    EXPECT_LE(packed->byteSize(), static_cast<std::size_t>(h) * (w + 1) * sizeof(std::uint32_t));
    const BitmapPtr whole = packed->copyRegion(0, 0, w, h, w, h);
    for (int y = 0; y < h; ++y)
        ASSERT_EQ(std::memcmp(whole->row(y), picture->row(y), w * sizeof(std::uint32_t)), 0) << "row " << y;
    expectSame(*packed->copyRegion(1000, 100, 900, 150, 703, 93),
               *referenceCut(*picture, 1000, 100, 900, 150, 703, 93));

    PackedBitmap::Builder unfinished(w, h);
    ASSERT_TRUE(unfinished.addRow(picture->row(0)));
    EXPECT_EQ(unfinished.finish(), nullptr) << "a picture without all its rows";
}
