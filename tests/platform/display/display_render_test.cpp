// Drawing with a software renderer into a memory surface, read back pixel by pixel.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <map>
#include <numbers>
#include <string>

#include "platform/display/Fonts.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Renderer.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "support/DisplayTestKit.h"
#include "support/TempDir.h"

using namespace plat;
using plat::testkit::SoftwareTarget;
using plat::testkit::solidTexture;

namespace {

// Plain 0xRRGGBB values with no alpha, the form SoftwareTarget::rgb is compared against. Bitmap
// pixels carry alpha in the top byte, so the tests OR in 0xff000000 before writing one of these
// into a bitmap.
constexpr std::uint32_t red = 0xff0000, blue = 0x0000ff, white = 0xffffff, black = 0x000000;

// Member order matters: the renderer is built from target.sdl(), so target has to be declared
// first. Destruction runs the other way, which ends the renderer while its target still exists.
struct Scene {
    SoftwareTarget target{100, 100};
    Renderer renderer{target.sdl()};
    StagePtr stage = std::make_shared<Stage>(100, 100, black);
    // Renders the whole stage again before reading one pixel, so a change to the tree shows in the
    // next call. Tests that probe many points render once and read the target directly instead.
    std::uint32_t draw(int x, int y) {
        renderer.render(*stage);
        return target.rgb(x, y);
    }
};

TEST(DisplayRender, RegionsAreCutAndScaledWithoutSmoothing) {
    // A 4x4 picture: left half red, right half blue; cut the middle 2x2 and scale it to 20x10.
    BitmapPtr sheet = Bitmap::create(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) sheet->setPixel(x, y, 0xff000000u | (x < 2 ? red : blue));
    // The 2x2 cut starts at column 1, so it holds one red column (1) and one blue column (2).
    // Widened to 20, each becomes 10 columns: red 0..9, blue 10..19.
    TexturePtr cut = Texture::fromBitmapRegion(sheet, 1, 1, 2, 2, 20, 10);
    ASSERT_EQ(cut->width(), 20);
    ASSERT_EQ(cut->height(), 10);
    Scene s;
    // Placed at x 10, the cut shows red in 10..19 and blue in 20..29. Smoothing would blend the
    // two colours around that edge and break the exact comparisons.
    s.stage->addChild(std::make_shared<Image>(cut))->setPosition(10, 10);
    auto stretched = s.stage->addChild(std::make_shared<Image>(cut));
    stretched->setPosition(0, 50);
    // Doubled from x 0 the picture covers columns 0..39 and rows 50..69, red up to column 19.
    // Column 39 is therefore its last blue one, and 40 is already background.
    stretched->setScale(2);  // stretched on screen too
    s.renderer.render(*s.stage);
    EXPECT_EQ(s.target.rgb(19, 12), red);  // nearest: a crisp edge between 19 and 20
    EXPECT_EQ(s.target.rgb(20, 12), blue);
    EXPECT_EQ(s.target.rgb(19, 60), red);
    EXPECT_EQ(s.target.rgb(20, 60), blue);
    EXPECT_EQ(s.target.rgb(39, 69), blue);
    EXPECT_EQ(s.target.rgb(40, 69), black);
    // Sizes are at least one pixel.
    TexturePtr tiny = Texture::fromBitmapRegion(sheet, 0, 0, 4, 4, 0, -3);
    EXPECT_EQ(tiny->width(), 1);
    EXPECT_EQ(tiny->height(), 1);
    TexturePtr none = Texture::empty(0, 5);
    EXPECT_EQ(none->width(), 1);
    EXPECT_TRUE(none->isEmpty());
}

TEST(DisplayRender, TextureStillDrawnAfterItsCacheDroppedIt) {
    std::map<std::string, TexturePtr> cache{{"dress", solidTexture(10, 10, red)}};
    Scene s;
    auto image = s.stage->addChild(std::make_shared<Image>(cache["dress"]));
    EXPECT_EQ(s.draw(5, 5), red);
    cache.erase("dress");  // the cache lets go; the image still holds it
    EXPECT_EQ(s.draw(5, 5), red);
    // A weak pointer sees the texture without holding it, so it can tell when the last real owner
    // lets go.
    std::weak_ptr<Texture> watch = image->texture();
    image->removeFromParent(true);
    // Two owners keep the image alive, the stage and this local pointer. Both have to go before
    // the texture can expire.
    image.reset();
    EXPECT_TRUE(watch.expired());  // the last holder gone: the picture goes too
    EXPECT_EQ(s.draw(5, 5), black);
}

TEST(DisplayRender, AlphaIsMultipliedDownTheTree) {
    struct Case {
        float parent, child;
        bool rotated;  // drawn as triangles instead of a straight copy
        int expected;  // grey level of white over black
    };
    // Expected grey is 255 times both alphas: 0.5 x 0.5 x 255 = 63.75, about 64. The tolerance of
    // 2 leaves room for rounding in the blending, which may differ between straight and rotated
    // drawing.
    for (const Case& c : {Case{.parent = 1, .child = 1, .rotated = false, .expected = 255},
                          Case{.parent = 0.5f, .child = 1, .rotated = false, .expected = 128},
                          Case{.parent = 0.5f, .child = 0.5f, .rotated = false, .expected = 64},
                          Case{.parent = 1, .child = 0, .rotated = false, .expected = 0},
                          Case{.parent = 0, .child = 1, .rotated = false, .expected = 0},
                          Case{.parent = 0.5f, .child = 0.5f, .rotated = true, .expected = 64},
                          Case{.parent = 1, .child = 1, .rotated = true, .expected = 255}}) {
        Scene s;
        auto group = s.stage->addChild(std::make_shared<Sprite>());
        group->setAlpha(c.parent);
        auto image = group->addChild(std::make_shared<Image>(solidTexture(20, 20, white)));
        image->setAlpha(c.child);
        if (c.rotated) {
            // With the pivot at the centre of the 20x20 picture and the position at (10, 10),
            // turning leaves the centre where it is. The probed pixel stays well inside, away from
            // the slanted edges.
            image->setPivotX(10);
            image->setPivotY(10);
            image->setPosition(10, 10);
            image->setRotation(0.3f);
        }
        // White over black gives equal channels, so the lowest byte alone is the grey level.
        const int grey = static_cast<int>(s.draw(10, 10) & 0xff);
        EXPECT_NEAR(grey, c.expected, 2) << c.parent << " x " << c.child << (c.rotated ? " rotated" : "");
    }
    // Quads too, straight and turned.
    for (float turn : {0.0f, 0.3f}) {
        Scene s;
        auto group = s.stage->addChild(std::make_shared<Sprite>());
        group->setAlpha(0.5f);
        auto quad = group->addChild(std::make_shared<Quad>(20, 20, white));
        quad->setPivotX(10);
        quad->setPivotY(10);
        quad->setPosition(10, 10);
        quad->setRotation(turn);
        EXPECT_NEAR(static_cast<int>(s.draw(10, 10) & 0xff), 128, 2) << "turn " << turn;
    }
}

TEST(DisplayRender, RotationWithNonUniformScale) {
    Scene s;
    auto image = s.stage->addChild(std::make_shared<Image>(solidTexture(10, 10, red)));
    image->setPosition(50, 10);
    image->setScaleX(4);
    // Scale applies before rotation: the 10x10 picture becomes 40x10, then a quarter turn about
    // (50, 10) lays it over x 40..50, y 10..50. In the opposite order it would stay wide and
    // short, and (45, 45) would be black.
    image->setRotation(std::numbers::pi_v<float> / 2);  // the long side now points down
    s.renderer.render(*s.stage);
    EXPECT_EQ(s.target.rgb(45, 15), red);
    EXPECT_EQ(s.target.rgb(45, 45), red);
    EXPECT_EQ(s.target.rgb(45, 55), black);
    EXPECT_EQ(s.target.rgb(60, 15), black);  // where the unrotated image would be
    EXPECT_EQ(s.target.rgb(35, 30), black);  // wider than it is tall would reach here
}

TEST(DisplayRender, MirroredQuadsTintAndPivot) {
    Scene s;
    auto quad = s.stage->addChild(std::make_shared<Quad>(20, 10, blue));
    quad->setPosition(50, 0);
    quad->setScaleX(-1);  // now spans 30..50
    auto tinted = s.stage->addChild(std::make_shared<Image>(solidTexture(10, 10, white)));
    tinted->setColor(red);
    // The pivot puts the centre at the position, so this picture covers 75..85 on both axes: 76
    // and 84 fall inside, 86 outside.
    tinted->setPivotX(5);
    tinted->setPivotY(5);
    tinted->setPosition(80, 80);
    auto turned = s.stage->addChild(std::make_shared<Image>(solidTexture(10, 10, white)));
    turned->setColor(blue);
    turned->setPivotX(5);
    turned->setPivotY(5);
    // Only the centre of the turned picture is probed, the one point its rotation cannot move.
    turned->setPosition(20, 70);
    turned->setRotation(0.4f);
    s.renderer.render(*s.stage);
    EXPECT_EQ(s.target.rgb(20, 70), blue);
    EXPECT_EQ(s.target.rgb(35, 5), blue);
    EXPECT_EQ(s.target.rgb(55, 5), black);
    EXPECT_EQ(s.target.rgb(76, 76), red);
    EXPECT_EQ(s.target.rgb(84, 84), red);
    EXPECT_EQ(s.target.rgb(86, 86), black);
}

TEST(DisplayRender, HiddenAndTransparentSubtreesAreSkipped) {
    Scene s;
    auto shown = s.stage->addChild(std::make_shared<Sprite>());
    auto hidden = s.stage->addChild(std::make_shared<Sprite>());
    auto clear = s.stage->addChild(std::make_shared<Sprite>());
    for (auto& g : {shown, hidden, clear})
        for (int i = 0; i < 5; ++i) g->addChild(std::make_shared<Image>(solidTexture(4, 4, white)));
    hidden->setVisible(false);
    clear->setAlpha(0);
    // A disposed quad must add no draw either, so the expected count stays at the five images of
    // the shown group.
    s.stage->addChild(std::make_shared<Quad>(4, 4))->dispose();
    // Only the difference is checked, so the test does not depend on where the counter starts.
    const auto before = s.renderer.drawCount();
    s.renderer.render(*s.stage);
    EXPECT_EQ(s.renderer.drawCount() - before, 5u);
}

TEST(DisplayRender, TexturesAreRemadeAfterLostContextAndOnAnotherRenderer) {
    TexturePtr shared = solidTexture(10, 10, red);
    auto stage = std::make_shared<Stage>(100, 100, black);
    stage->addChild(std::make_shared<Image>(shared));
    {
        SoftwareTarget first(100, 100);
        Renderer renderer(first.sdl());
        renderer.render(*stage);
        EXPECT_EQ(first.rgb(5, 5), red);
        // The next render has to upload the picture again from the pixels the texture holds.
        renderer.resetTextures();  // as after a device reset
        renderer.render(*stage);
        EXPECT_EQ(first.rgb(5, 5), red);
    }
    // The first renderer is gone; the texture's pixels make a new copy for the next one.
    SoftwareTarget second(100, 100);
    Renderer renderer(second.sdl());
    renderer.render(*stage);
    EXPECT_EQ(second.rgb(5, 5), red);
}

TEST(DisplayRender, TexturesWithASourceLetTheirPixelsGoOnceDrawnAndRemakeThem) {
    int made = 0;
    // Counts its own calls, which lets the test tell a remade picture from one that was still
    // held.
    const Texture::PixelSource source = [&made] {
        ++made;
        return testkit::solidBitmap(10, 10, 0xff000000u | blue);
    };
    TexturePtr texture = Texture::fromSource(source(), source);
    // Building the texture called the source once for its first bitmap; clearing the count leaves
    // only the calls the texture makes itself.
    made = 0;
    ASSERT_NE(texture->bitmap(), nullptr) << "kept until the first GPU copy";
    EXPECT_EQ(made, 0);
    auto stage = std::make_shared<Stage>(100, 100, black);
    stage->addChild(std::make_shared<Image>(texture));
    {
        SoftwareTarget first(100, 100);
        Renderer renderer(first.sdl());
        renderer.render(*stage);
        EXPECT_EQ(first.rgb(5, 5), blue);
        renderer.render(*stage);
        EXPECT_EQ(made, 0) << "drawing again uses the GPU copy";
        renderer.resetTextures();  // as after a device reset: made again from the source
        renderer.render(*stage);
        EXPECT_EQ(first.rgb(5, 5), blue);
        // The first draw let the pixels go and the reset dropped the GPU copy, so the source had
        // to run exactly once.
        EXPECT_EQ(made, 1);
    }
    // Asked for, the pixels come back; so they do for another renderer.
    ASSERT_NE(texture->bitmap(), nullptr);
    // The bitmap() call just before ran the source a second time. This one finds those pixels
    // still held, so the count stops at 2 and not 3.
    EXPECT_EQ(texture->bitmap()->pixel(3, 3), 0xff000000u | blue);
    EXPECT_EQ(made, 2);
    SoftwareTarget second(100, 100);
    Renderer renderer(second.sdl());
    renderer.render(*stage);
    EXPECT_EQ(second.rgb(5, 5), blue);
    EXPECT_EQ(made, 2) << "the pixels asked for were still there";

    // A source that fails draws nothing instead of crashing.
    TexturePtr lost = Texture::fromSource(testkit::solidBitmap(4, 4, 0xff000000u | red), [] { return BitmapPtr(); });
    auto lostStage = std::make_shared<Stage>(100, 100, black);
    lostStage->addChild(std::make_shared<Image>(lost));
    {
        SoftwareTarget third(100, 100);
        Renderer first(third.sdl());
        // Draws from the bitmap handed in at creation, so the failing source is not needed yet.
        first.render(*lostStage);
        EXPECT_EQ(third.rgb(1, 1), red);
    }
    SoftwareTarget fourth(100, 100);
    Renderer other(fourth.sdl());
    // No pixels are left and this renderer has no copy of its own, so the null bitmap from the
    // source leaves just the black stage.
    other.render(*lostStage);
    EXPECT_EQ(fourth.rgb(1, 1), black);
}

TEST(DisplayRender, PicturesLoadFromFilesAndMissingOnesAreReported) {
    const testsupport::TempDir dir;
    const std::string path = dir.file("two.png");
    BitmapPtr b = testkit::solidBitmap(3, 2, 0xff00ff00u);
    // A half-transparent pixel checks that alpha and colour both come through saving and loading
    // unchanged.
    b->setPixel(0, 0, 0x80ff0000u);
    ASSERT_EQ(IMG_SavePNG(b->surface(), path.c_str()), 0);
    BitmapPtr back = Bitmap::load(path);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->width(), 3);
    EXPECT_EQ(back->pixel(0, 0), 0x80ff0000u);
    EXPECT_EQ(back->pixel(2, 1), 0xff00ff00u);
    EXPECT_NE(Texture::fromFile(path), nullptr);
    EXPECT_EQ(Bitmap::load(dir.file("missing.png")), nullptr);
    EXPECT_EQ(Texture::fromFile(dir.file("missing.png")), nullptr);
}

// The leftmost and rightmost columns holding text pixels in the band y0..y1.
std::pair<int, int> inkColumns(const SoftwareTarget& t, int y0, int y1) {
    // With no ink in the band these starting values come back as they are, {1000, -1}. Callers
    // rely on that to recognise an empty band. Row y1 is not scanned, and both returned columns
    // are inclusive.
    int left = 1000, right = -1;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < 100; ++x)
            if (t.rgb(x, y) != black) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left, right};
}

TEST(DisplayRender, TextFieldsRenderAlignAndFollowChanges) {
    const std::string font = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf";
    if (!std::filesystem::exists(font)) GTEST_SKIP() << "font package missing";
    Fonts::registerFont("TestFont", font);
    struct Case {
        HAlign align;
        int minLeft, maxLeft;
    };
    // The ranges bound the leftmost ink column of "Hi" in a field 100 wide. They are loose because
    // the exact column depends on the font's glyph widths.
    for (const Case& c : {Case{.align = HAlign::Left, .minLeft = 0, .maxLeft = 3},
                          Case{.align = HAlign::Center, .minLeft = 30, .maxLeft = 48},
                          Case{.align = HAlign::Right, .minLeft = 60, .maxLeft = 99}}) {
        Scene s;
        auto text = s.stage->addChild(std::make_shared<TextField>(100, 40, "Hi", "TestFont", 20, white));
        text->setHAlign(c.align);
        s.renderer.render(*s.stage);
        const auto [left, right] = inkColumns(s.target, 0, 40);
        EXPECT_GE(left, c.minLeft) << static_cast<int>(c.align);
        // A field that drew nothing reports 1000 here and fails, so a blank result cannot pass as
        // aligned.
        EXPECT_LE(left, c.maxLeft) << static_cast<int>(c.align);
        EXPECT_LT(right, 100);
    }
    Scene s;
    auto text = s.stage->addChild(std::make_shared<TextField>(100, 40, "i", "TestFont", 20, white));
    // Measured before any render, so the width must be available from the text and font alone.
    const float narrow = text->textWidth();
    text->setText("WWW");
    EXPECT_GT(text->textWidth(), narrow);
    text->setColor(red);
    text->setVAlign(VAlign::Top);
    s.renderer.render(*s.stage);
    // Tinted: ink is red only (no green or blue), and some of it strong.
    std::uint32_t strongest = 0, otherChannels = 0;
    for (int x = 0; x < 100; ++x)
        for (int y = 0; y < 40; ++y) {
            // The shift keeps the red channel; the mask below keeps green and blue. OR-ing over
            // the pixels means one stray bit anywhere leaves otherChannels nonzero.
            strongest = std::max(strongest, s.target.rgb(x, y) >> 16);
            otherChannels |= s.target.rgb(x, y) & 0xffff;
        }
    // Glyph edges are blended with the black background and come out darker, so only the strongest
    // pixel is held to a high level.
    EXPECT_GT(strongest, 0xc0u);
    EXPECT_EQ(otherChannels, 0u);
    EXPECT_EQ(inkColumns(s.target, 30, 40).second, -1);  // top aligned: the bottom stays empty
    // An unknown font draws nothing and does not fail.
    text->setFontName("NoSuchFont");
    EXPECT_EQ(text->textWidth(), 0);
    // Font registration goes through static calls and outlives the scene, so it is cleared here.
    // The checks above are EXPECTs, which do not leave the function; a failing ASSERT would skip
    // this line.
    Fonts::closeAll();
}

}  // namespace
