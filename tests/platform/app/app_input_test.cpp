// Input: window pixels to stage pixels under a non-uniform stretch, keys, and the native layer.
#include "platform/app/Cursor.h"
#include "platform/app/Harness.h"
#include "platform/display/EventType.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TouchEvent.h"
#include "support/Pictures.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

using namespace plat;

namespace {

// The stage is 800 x 480 in a 1000 x 960 window: 1.25 across, 2 down.
HarnessConfig stretched() {
    // The two scales differ on purpose: 1000 / 800 = 1.25 and 960 / 480 = 2. Code that used one
    // scale for both axes, or swapped them, would give wrong stage positions below.
    HarnessConfig config;
    config.windowWidth = 1000;
    config.windowHeight = 960;
    return config;
}

// One touch as the stage's listener got it, copied out so that it can be checked after the event
// is over.
struct Seen {
    TouchPhase phase;
    float x, y;
};

TEST(AppInput, WindowPixelsMapToStagePixelsPerAxis) {
    Harness h(stretched());
    EXPECT_FLOAT_EQ(h.app().viewport().scaleX(), 1.25f);
    EXPECT_FLOAT_EQ(h.app().viewport().scaleY(), 2.0f);

    std::vector<Seen> seen;
    h.stage().addEventListener(EventType::Touch, [&](Event& e) {
        for (const Touch& t : static_cast<TouchEvent&>(e).touches()) seen.push_back({t.phase, t.globalX, t.globalY});
    });

    // A negative stageX marks an event that must reach no listener; the case's phase is then not
    // compared.
    struct Case {
        const char* title;
        SDL_Event event;
        TouchPhase phase;
        float stageX, stageY;
    };
    // SDL_Event is a union, so motion and button events keep their coordinates in different
    // members. The flag picks the member that matches the type.
    auto mouse = [](Uint32 type, int x, int y, bool motion) {
        SDL_Event e{};
        e.type = type;
        if (motion) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    };
    // SDL gives finger positions as fractions of the window, so the expected stage point needs no
    // window size: 0.25 * 800 = 200 and 0.5 * 480 = 240.
    auto finger = [](Uint32 type, SDL_FingerID id, float nx, float ny) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = nx;
        e.tfinger.y = ny;
        return e;
    };
    // The cases share one harness and run in order. The press turns the next motion from a hover
    // into a drag, the first release makes the second one stray, and finger 77 must be down before
    // it can move. A new case has to fit the state left by the one before.
    const std::vector<Case> cases = {
        {.title = "mouse motion without a button is a hover",
         .event = mouse(SDL_MOUSEMOTION, 100, 100, true),
         .phase = TouchPhase::Hover,
         .stageX = 80,
         .stageY = 50},
        {.title = "press at the window's centre",
         .event = mouse(SDL_MOUSEBUTTONDOWN, 500, 480, false),
         .phase = TouchPhase::Began,
         .stageX = 400,
         .stageY = 240},
        {.title = "drag to the far corner",
         .event = mouse(SDL_MOUSEMOTION, 1000, 960, true),
         .phase = TouchPhase::Moved,
         .stageX = 800,
         .stageY = 480},
        {.title = "release",
         .event = mouse(SDL_MOUSEBUTTONUP, 250, 96, false),
         .phase = TouchPhase::Ended,
         .stageX = 200,
         .stageY = 48},
        {.title = "a second release is dropped",
         .event = mouse(SDL_MOUSEBUTTONUP, 250, 96, false),
         .phase = TouchPhase::Ended,
         .stageX = -1,
         .stageY = -1},
        {.title = "finger down, normalised",
         .event = finger(SDL_FINGERDOWN, 77, 0.25f, 0.5f),
         .phase = TouchPhase::Began,
         .stageX = 200,
         .stageY = 240},
        {.title = "finger moves",
         .event = finger(SDL_FINGERMOTION, 77, 0.5f, 0.75f),
         .phase = TouchPhase::Moved,
         .stageX = 400,
         .stageY = 360},
        {.title = "unknown finger's motion is dropped",
         .event = finger(SDL_FINGERMOTION, 78, 0.1f, 0.1f),
         .phase = TouchPhase::Moved,
         .stageX = -1,
         .stageY = -1},
        {.title = "finger up",
         .event = finger(SDL_FINGERUP, 77, 1.0f, 1.0f),
         .phase = TouchPhase::Ended,
         .stageX = 800,
         .stageY = 480},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        seen.clear();
        // SDL_PushEvent takes a pointer to a non-const event, so the const case is copied first.
        SDL_Event event = c.event;
        SDL_PushEvent(&event);
        h.app().turn();
        if (c.stageX < 0) {
            EXPECT_TRUE(seen.empty());
            continue;
        }
        // Exactly one touch per event: a second entry would mean that the same input was delivered
        // twice. The assert also guards the reads of seen[0].
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].phase, c.phase);
        EXPECT_FLOAT_EQ(seen[0].x, c.stageX);
        EXPECT_FLOAT_EQ(seen[0].y, c.stageY);
    }
    // The conversion is also checked without an event: 125 / 1.25 = 100 and 480 / 2 = 240.
    const Point p = h.app().windowToStage(125, 480);
    EXPECT_FLOAT_EQ(p.x, 100);
    EXPECT_FLOAT_EQ(p.y, 240);

    // A resized window stretches the other way; input follows.
    SDL_SetWindowSize(h.app().window(), 400, 960);
    // The turn lets the app handle the resize before the mapping is read. The scale across is now
    // 400 / 800 = 0.5, so window x 200 becomes stage x 400, while y still halves.
    h.app().turn();
    const Point q = h.app().windowToStage(200, 480);
    EXPECT_FLOAT_EQ(q.x, 400);
    EXPECT_FLOAT_EQ(q.y, 240);
    // So does a new stage size.
    h.app().setStageSize(480, 320);
    EXPECT_EQ(h.stage().stageWidth(), 480);
    // The same window point gives another stage point, with no turn in between. The scales are now
    // 400 / 480 across and 960 / 320 = 3 down, so (200, 480) becomes (240, 160).
    const Point r = h.app().windowToStage(200, 480);
    EXPECT_FLOAT_EQ(r.x, 240);
    EXPECT_FLOAT_EQ(r.y, 160);
}

TEST(AppInput, DrawingStretchesTheStageOverTheWholeWindow) {
    // A letterboxed or uniformly scaled stage would leave black bands or cut the quads off.
    Harness h(stretched());
    h.stage().setColor(0x000000);
    auto left = h.stage().addChild(std::make_shared<Quad>(400, 480, 0xff0000));
    auto right = h.stage().addChild(std::make_shared<Quad>(400, 480, 0x0000ff));
    right->setX(400);
    h.stepFrames(1);
    std::vector<uint32_t> pixels(1000 * 960);
    h.app().paint();
    // The pixels are read right after paint(), because SDL doesn't promise what the back buffer
    // holds once it has been presented. The last argument is the row length in bytes, four per
    // pixel.
    ASSERT_EQ(SDL_RenderReadPixels(h.app().renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), 1000 * 4), 0);
    struct Probe {
        int x, y;
        uint32_t rgb;
    };
    // The quads meet at stage x 400, which is window x 500. The probes stay 3 pixels to either
    // side of that seam, clear of any blending, and close to the window's corners, where bars or a
    // cut edge would show.
    for (const Probe probe : {Probe{.x = 2, .y = 2, .rgb = 0xff0000}, Probe{.x = 497, .y = 957, .rgb = 0xff0000},
                              Probe{.x = 503, .y = 2, .rgb = 0x0000ff}, Probe{.x = 997, .y = 957, .rgb = 0x0000ff}}) {
        EXPECT_EQ(pixels[probe.y * 1000 + probe.x] & 0xffffff, probe.rgb) << probe.x << "," << probe.y;
    }
    // A large picture turned a quarter (as the splash is) fills the stretched window too.
    auto turned = h.overlay().addChild(std::make_shared<Image>(testsupport::solidTexture(768, 1024, 0xff00ff00)));
    // With y pointing down, a turn by -90 degrees sends the picture's x axis up the stage and its
    // y axis to the right. So its width of 768 is scaled to the stage's height of 480, and its
    // height of 1024 to the stage's width of 800. The turned picture would lie above the stage,
    // from y -480 to 0, which is why it is then moved down by 480.
    turned->setRotation(static_cast<float>(-M_PI / 2));
    turned->setScaleX(480.0f / 768);
    turned->setScaleY(800.0f / 1024);
    turned->setY(480);
    h.stepFrames(1);
    h.app().paint();
    ASSERT_EQ(SDL_RenderReadPixels(h.app().renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), 1000 * 4), 0);
    for (const Probe probe : {Probe{.x = 3, .y = 3, .rgb = 0x00ff00}, Probe{.x = 996, .y = 956, .rgb = 0x00ff00},
                              Probe{.x = 500, .y = 480, .rgb = 0x00ff00}}) {
        EXPECT_EQ(pixels[probe.y * 1000 + probe.x] & 0xffffff, probe.rgb) << probe.x << "," << probe.y;
    }
    // The green picture covers the whole stage, so it has to go before the red and blue quads are
    // probed again.
    turned->removeFromParent();

    // The screenshot is of the stage, at stage size.
    testsupport::TempDir dir;
    ASSERT_TRUE(h.screenshot(dir.file("shot.png")));
    // These positions are stage pixels, so the seam is at 400 and not at 500. Columns run from 0
    // to 799; column 800 having no value shows that the picture is not as wide as the window.
    EXPECT_EQ(Harness::readPixel(dir.file("shot.png"), 399, 479), 0xff0000u);
    EXPECT_EQ(Harness::readPixel(dir.file("shot.png"), 401, 0), 0x0000ffu);
    EXPECT_EQ(Harness::readPixel(dir.file("shot.png"), 800, 0), std::nullopt);

    // After a resize the drawing fills the new shape just the same.
    SDL_SetWindowSize(h.app().window(), 400, 960);
    h.stepFrames(1);
    // The output size is asserted first because the row length and the pixel index below both rely
    // on a width of 400. The smaller picture fits in the front of the buffer made for 1000 x 960.
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(h.app().renderer(), &outW, &outH);
    ASSERT_EQ(outW, 400);
    ASSERT_EQ(outH, 960);
    h.app().paint();
    ASSERT_EQ(SDL_RenderReadPixels(h.app().renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), 400 * 4), 0);
    // The seam is now at window x 400 * 0.5 = 200, again probed from a few pixels to either side.
    for (const Probe probe : {Probe{.x = 1, .y = 1, .rgb = 0xff0000}, Probe{.x = 198, .y = 958, .rgb = 0xff0000},
                              Probe{.x = 202, .y = 1, .rgb = 0x0000ff}, Probe{.x = 398, .y = 958, .rgb = 0x0000ff}}) {
        EXPECT_EQ(pixels[probe.y * 400 + probe.x] & 0xffffff, probe.rgb) << probe.x << "," << probe.y;
    }
}

TEST(AppInput, KeysMapToBackMenuSearchOrNothing) {
    struct Case {
        SDL_Keycode code;
        std::optional<Key> key;
    };
    const std::vector<Case> cases = {
        {.code = SDLK_ESCAPE, .key = Key::Back},      {.code = SDLK_AC_BACK, .key = Key::Back},
        {.code = SDLK_MENU, .key = Key::Menu},        {.code = SDLK_APPLICATION, .key = Key::Menu},
        {.code = SDLK_AC_SEARCH, .key = Key::Search}, {.code = SDLK_a, .key = std::nullopt},
        {.code = SDLK_RETURN, .key = std::nullopt},   {.code = SDLK_BACKSPACE, .key = std::nullopt},
    };
    Harness h;
    std::vector<Key> heard;
    h.app().setKeyHandler([&](Key key) { heard.push_back(key); });
    for (const auto& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.code));
        // The mapping is checked by itself here and then through the event queue, so a failure
        // tells whether the table or the event handling is at fault.
        EXPECT_EQ(keyFromSdl(c.code), c.key);
        heard.clear();
        for (Uint8 repeat : {0, 1}) {  // a held key's repeats are not more presses
            // SDL_PushEvent copies the event into its queue, so the same variable can be turned
            // into the key-up and pushed again.
            SDL_Event event{};
            event.type = SDL_KEYDOWN;
            event.key.repeat = repeat;
            event.key.keysym.sym = c.code;
            SDL_PushEvent(&event);
            event.type = SDL_KEYUP;
            SDL_PushEvent(&event);
        }
        h.app().turn();
        // Two key-downs and two key-ups were queued, yet a mapped key is heard once: neither the
        // repeat nor a release counts. An unmapped key must leave the list empty.
        EXPECT_EQ(heard, c.key ? std::vector<Key>{*c.key} : std::vector<Key>{});
    }
    heard.clear();
    h.pressKey(Key::Back);
    EXPECT_EQ(heard, std::vector<Key>{Key::Back});
}

TEST(AppInput, TheNativeLayerIsTouchedFirstAndDrawnOnTop) {
    Harness h;
    int treeTouches = 0, overlayTouches = 0;
    auto under = h.stage().addChild(std::make_shared<Quad>(800, 480, 0x00ff00));
    under->addEventListener(EventType::Touch, [&](Event&) { ++treeTouches; });
    auto clip = h.overlay().addChild(std::make_shared<Quad>(100, 50, 0xffff00));
    // The clip covers x 300 to 400 and y 0 to 50, over a quad that fills the stage. A tap at (320,
    // 20) could therefore land on either layer.
    clip->setX(300);
    clip->addEventListener(EventType::Touch, [&](Event&) { ++overlayTouches; });
    h.stepFrames(1);

    h.tap(320, 20);  // on the native clip: consumed there
    // One tap calls the listener twice, once for the press and once for the release.
    EXPECT_EQ(overlayTouches, 2);
    EXPECT_EQ(treeTouches, 0);
    h.tap(100, 100);  // beside it: the tree
    EXPECT_EQ(treeTouches, 2);
    clip->setVisible(false);
    h.tap(320, 20);  // a hidden clip takes nothing
    EXPECT_EQ(overlayTouches, 2);
    EXPECT_EQ(treeTouches, 4);

    clip->setVisible(true);
    testsupport::TempDir dir;
    ASSERT_TRUE(h.screenshot(dir.file("layers.png")));
    EXPECT_EQ(Harness::readPixel(dir.file("layers.png"), 350, 25), 0xffff00u);
    EXPECT_EQ(Harness::readPixel(dir.file("layers.png"), 250, 25), 0x00ff00u);
}

// The mouse pointer shows the hand over objects that ask for it (or whose parents do), the arrow
// elsewhere; fingers leave it alone, and a still pointer follows what changes under it.
TEST(AppInput, HandCursorOverObjectsThatAskForIt) {
    Harness h;
    auto floor = h.stage().addChild(std::make_shared<Quad>(800, 480, 0x00ff00));
    auto pile = h.stage().addChild(std::make_shared<Quad>(100, 100, 0xffff00));
    pile->setPosition(100, 100);
    pile->setUseHandCursor(true);
    auto group = h.stage().addChild(std::make_shared<Sprite>());
    // Only the group asks for the hand. The quad inside it doesn't, so the hand over that quad has
    // to come from its parent.
    group->setUseHandCursor(true);
    auto part = group->addChild(std::make_shared<Quad>(50, 50, 0x0000ff));
    part->setPosition(400, 100);
    auto label = h.stage().addChild(std::make_shared<Quad>(30, 30, 0xffffff));  // untouchable, over the pile
    label->setPosition(110, 110);
    // Being untouchable, the label is passed over when the object under the pointer is looked up,
    // and the pile beneath it decides the shape.
    label->setTouchable(false);
    h.stepFrames(1);
    using S = Cursor::Shape;
    struct Case {
        const char* what;
        int id;
        TouchPhase phase;
        float x, y;
        S shown;
    };
    // Id 0 is the mouse and id 1 a finger, and each case starts from the shape the last one left.
    // The finger case needs the arrow from the release before it: the finger lies on the pile, so
    // a hand would show that it had moved the pointer.
    const Case cases[] = {
        {.what = "over the floor", .id = 0, .phase = TouchPhase::Hover, .x = 20, .y = 20, .shown = S::Arrow},
        {.what = "over a pile", .id = 0, .phase = TouchPhase::Hover, .x = 150, .y = 150, .shown = S::Hand},
        {.what = "over an untouchable label on the pile",
         .id = 0,
         .phase = TouchPhase::Hover,
         .x = 115,
         .y = 115,
         .shown = S::Hand},
        {.what = "back on the floor", .id = 0, .phase = TouchPhase::Hover, .x = 300, .y = 300, .shown = S::Arrow},
        {.what = "over a child of a group that asks",
         .id = 0,
         .phase = TouchPhase::Hover,
         .x = 420,
         .y = 120,
         .shown = S::Hand},
        {.what = "pressed and dragged off", .id = 0, .phase = TouchPhase::Began, .x = 150, .y = 150, .shown = S::Hand},
        {.what = "dragged onto the floor", .id = 0, .phase = TouchPhase::Moved, .x = 600, .y = 400, .shown = S::Arrow},
        {.what = "released", .id = 0, .phase = TouchPhase::Ended, .x = 600, .y = 400, .shown = S::Arrow},
        {.what = "a finger on the pile leaves the pointer as it is",
         .id = 1,
         .phase = TouchPhase::Began,
         .x = 150,
         .y = 150,
         .shown = S::Arrow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        h.touch(c.id, c.phase, c.x, c.y);
        EXPECT_EQ(Cursor::shown(), c.shown);
    }
    // The finger is lifted so that no held touch is carried into the checks that follow.
    h.touch(1, TouchPhase::Ended, 150, 150);

    h.touch(0, TouchPhase::Hover, 150, 150);
    // The hand is asserted first, since otherwise the arrow expected after hiding the pile could
    // simply be left over from before.
    ASSERT_EQ(Cursor::shown(), S::Hand);
    pile->setVisible(false);  // the pile goes from under a still pointer
    // No input is sent between hiding the pile and this frame, so the frame itself has to look
    // again at what lies under the pointer.
    h.stepFrames(1);
    EXPECT_EQ(Cursor::shown(), S::Arrow);
    pile->setVisible(true);
    h.stepFrames(1);
    EXPECT_EQ(Cursor::shown(), S::Hand);

    SDL_Event leave{};
    leave.type = SDL_WINDOWEVENT;
    leave.window.event = SDL_WINDOWEVENT_LEAVE;
    leave.window.windowID = SDL_GetWindowID(h.app().window());
    SDL_PushEvent(&leave);
    h.app().turn();
    EXPECT_EQ(Cursor::shown(), S::Arrow) << "the pointer left the window";
    // The pile is still visible where the pointer last was, so the old position must be forgotten
    // and not just the shape reset.
    EXPECT_FALSE(h.app().pointer().has_value());
}

}  // namespace
