// The loop draws and presents a frame only when something on screen changed or the window needs it.
#include "platform/app/Harness.h"
#include "platform/display/EventType.h"
#include "platform/display/Fonts.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Quad.h"
#include "platform/display/Renderer.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/display/Tween.h"
#include "support/DisplayTestKit.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

using namespace plat;
using testkit::solidTexture;

namespace {

// A few objects of every kind on the stage and the native layer, drawn once.
struct Scene {
    // Members are built in declaration order, so the harness has to come first: the initialisers
    // below add their objects to its stage and overlay.
    Harness h;
    std::shared_ptr<Sprite> layer = h.stage().addChild(std::make_shared<Sprite>());
    std::shared_ptr<Image> image = layer->addChild(std::make_shared<Image>(solidTexture(40, 30, 0x00ff00)));
    std::shared_ptr<Quad> quad = layer->addChild(std::make_shared<Quad>(20, 20, 0x0000ff));
    std::shared_ptr<Quad> native = h.overlay().addChild(std::make_shared<Quad>(10, 10, 0xffffff));

    Scene() {
        image->setPosition(100, 100);
        quad->setPosition(300, 200);
        // Building the scene is itself a change on screen. This step uses up that draw, so what a
        // test counts afterwards starts from a resting picture.
        h.stepFrames(1);
    }
    std::uint64_t presented() { return h.app().presentedFrames(); }
    // Frames presented while `n` frames are stepped.
    std::uint64_t presentedOver(int n) {
        // The app's counter covers its whole run, the first frame of the scene included, so only
        // the difference between two readings says what these n steps did.
        const auto before = presented();
        h.stepFrames(n);
        return presented() - before;
    }
};

// Puts a window event for the app's own window into the SDL queue. SDL copies the event, so the
// local one may go out of scope, and the app reacts only when a later step reads the queue.
void pushWindowEvent(Harness& h, SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(h.app().window());
    e.window.event = static_cast<Uint8>(id);
    SDL_PushEvent(&e);
}

}  // namespace

TEST(AppRedraw, AStillFrameDrawsAndPresentsNothingWhileFramesGoOn) {
    Scene s;
    int frames = 0;
    s.h.stage().addEventListener(EventType::EnterFrame, [&](Event&) { ++frames; });
    // Draws are counted apart from presents: a loop that drew the frame and merely skipped
    // presenting it would pass the check on presented frames and fail the one on draws.
    const auto draws = s.h.app().painter().drawCount();
    EXPECT_EQ(s.presentedOver(10), 0u);
    EXPECT_EQ(s.h.app().painter().drawCount(), draws);
    EXPECT_EQ(frames, 10) << "per-frame handlers run in frames that draw nothing";
}

TEST(AppRedraw, EveryChangeOnScreenForcesOneDraw) {
    const std::string font = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf";
    // The font file is optional. Without it the text case uses another font name, so the case runs
    // on either kind of machine.
    const bool haveFont = std::filesystem::exists(font);
    if (haveFont) Fonts::registerFont("RedrawFont", font);
    struct Case {
        const char* what;
        std::function<void(Scene&)> change;
    };
    const Case cases[] = {
        {.what = "x", .change = [](Scene& s) { s.image->setX(101); }},
        {.what = "y of a parent", .change = [](Scene& s) { s.layer->setY(1); }},
        {.what = "scale", .change = [](Scene& s) { s.image->setScaleX(1.5f); }},
        {.what = "rotation", .change = [](Scene& s) { s.image->setRotation(0.3f); }},
        {.what = "pivot", .change = [](Scene& s) { s.quad->setPivotX(2); }},
        {.what = "alpha", .change = [](Scene& s) { s.image->setAlpha(0.5f); }},
        {.what = "hidden", .change = [](Scene& s) { s.quad->setVisible(false); }},
        {.what = "tint", .change = [](Scene& s) { s.image->setColor(0xff0000); }},
        {.what = "quad colour", .change = [](Scene& s) { s.quad->setColor(0x123456); }},
        {.what = "quad size", .change = [](Scene& s) { s.quad->setSize(21, 20); }},
        {.what = "new texture of the same size",
         .change = [](Scene& s) { s.image->setTexture(solidTexture(40, 30, 0x00ff00)); }},
        {.what = "smoothing", .change = [](Scene& s) { s.image->texture()->setSmoothing(true); }},
        {.what = "child added", .change = [](Scene& s) { s.layer->addChild(std::make_shared<Quad>(5, 5, 0xff00ff)); }},
        {.what = "child removed", .change = [](Scene& s) { s.quad->removeFromParent(); }},
        {.what = "order of children", .change = [](Scene& s) { s.layer->setChildIndex(s.quad.get(), 0); }},
        {.what = "stage colour", .change = [](Scene& s) { s.h.stage().setColor(0x102030); }},
        {.what = "native layer", .change = [](Scene& s) { s.native->setX(5); }},
        {.what = "text",
         .change =
             [haveFont](Scene& s) {
                 auto text = s.layer->addChild(
                     std::make_shared<TextField>(100, 30, "One", haveFont ? "RedrawFont" : "GameFont", 14));
                 // The new field is drawn here, inside the change, so the one frame counted
                 // afterwards comes from setText alone and not from adding the field.
                 s.h.stepFrames(1);
                 text->setText("Two");
             }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new scene for each case keeps changes from piling up: every case starts from the
        // positions set in the constructor, already drawn once.
        Scene s;
        c.change(s);
        EXPECT_EQ(s.presentedOver(1), 1u);
        EXPECT_EQ(s.presentedOver(3), 0u) << "once drawn, the new look rests";
    }
}

TEST(AppRedraw, ClipsAndTweensDrawEveryFrameTheyChangeAndNotAfter) {
    Scene s;
    auto clip = s.layer->addChild(std::make_shared<MovieClip>(
        std::vector<TexturePtr>{solidTexture(8, 8, 0xff0000), solidTexture(8, 8, 0x00ff00)}, 12.0f));
    // The layer only shows the clip; its pictures advance through the juggler, so it has to be in
    // both.
    s.h.juggler().add(clip);
    // Takes up the draw caused by adding the clip, which would otherwise be counted as a frame
    // without a picture change.
    s.h.stepFrames(1);
    // Drawn in exactly the frames in which the clip showed another picture.
    int shown = clip->currentFrame(), changes = 0;
    const auto before = s.presented();
    for (int i = 0; i < 30; ++i) {
        s.h.stepFrames(1);
        changes += clip->currentFrame() != shown;
        shown = clip->currentFrame();
    }
    // Without this floor the next check would also hold for a clip that never moved, as 0 equals
    // 0. At 12 pictures a second, 30 steps of about 1/30 s give roughly 12 changes.
    EXPECT_GE(changes, 10);
    EXPECT_EQ(s.presented() - before, static_cast<std::uint64_t>(changes));
    clip->pause();
    // One uncounted step lets a change still waiting from before the pause reach the screen.
    s.h.stepFrames(1);
    EXPECT_EQ(s.presentedOver(4), 0u);

    auto tween = std::make_shared<Tween>(s.quad, 0.5);
    // The quad already stands at y 200, so the tween moves only x, from 300 to 400.
    tween->moveTo(400, 200);
    s.h.juggler().add(tween);
    // The clip is paused by now, so these draws belong to the tween alone. The fifteenth frame
    // brings the quad to its end and still counts as a change.
    EXPECT_EQ(s.presentedOver(15), 15u) << "the tween moves the quad on each of its frames";
    EXPECT_FLOAT_EQ(s.quad->x(), 400);
    EXPECT_EQ(s.presentedOver(4), 0u);
}

TEST(AppRedraw, ExposeShowAndFocusForceADrawOfAnUnchangedFrame) {
    Scene s;
    for (const SDL_WindowEventID id : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESTORED}) {
        SCOPED_TRACE(static_cast<int>(id));
        pushWindowEvent(s.h, id);
        // The request is used up by a single frame; if it stayed set, the two steps after it would
        // present as well.
        EXPECT_EQ(s.presentedOver(1), 1u);
        EXPECT_EQ(s.presentedOver(2), 0u);
    }
    // Losing focus stops the tree; its frame is drawn once, and once more when focus comes back.
    s.h.setFocus(false);
    // Three steps give one present: the change of focus is drawn, and the stopped tree then rests
    // like any still one.
    EXPECT_EQ(s.presentedOver(3), 1u);
    pushWindowEvent(s.h, SDL_WINDOWEVENT_EXPOSED);
    EXPECT_EQ(s.presentedOver(1), 1u) << "a stopped tree still redraws an exposed window";
    s.h.setFocus(true);
    EXPECT_EQ(s.presentedOver(3), 1u);
}

TEST(AppRedraw, WindowPixelsAndScreenshotsShowTheRestingFrame) {
    // Stretched over a larger window: what is on screen after still frames is the last change.
    HarnessConfig config;
    config.windowWidth = 1000;
    config.windowHeight = 960;
    Harness h(config);
    auto quad = h.stage().addChild(std::make_shared<Quad>(800, 480, 0xff0000));
    h.stepFrames(2);
    quad->setColor(0x0000ff);
    // The first of these steps draws the blue quad and the other four change nothing, so the
    // pixels are read while the loop is resting.
    h.stepFrames(5);
    std::vector<uint32_t> pixels(1000 * 960);
    // With no rectangle SDL reads the whole render target, so the buffer has to match the window:
    // 960 rows of 1000 pixels, each row 1000 * 4 = 4000 bytes.
    ASSERT_EQ(SDL_RenderReadPixels(h.app().renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), 1000 * 4), 0);
    // Row 500 lies below the quad's own height of 480, so blue here also proves the stretching.
    // The mask drops the alpha byte of the ARGB value.
    EXPECT_EQ(pixels[500 * 1000 + 500] & 0xffffff, 0x0000ffu);
    testsupport::TempDir dir;
    ASSERT_TRUE(h.screenshot(dir.file("rest.png")));
    EXPECT_EQ(Harness::readPixel(dir.file("rest.png"), 400, 240), 0x0000ffu);
}
