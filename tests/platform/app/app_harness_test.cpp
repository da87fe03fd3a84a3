// A whole headless run: a small scene, frames stepped, a button tapped, a screenshot read back.
#include "platform/app/Harness.h"
#include "platform/app/Timer.h"
#include "platform/display/Button.h"
#include "platform/display/EventType.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "support/Pictures.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace plat;
using testsupport::solidTexture;

namespace {

// The scene is built once and shared by all the checks below, so their order matters: the taps
// recolour the backdrop, and the screenshots then show that state.
TEST(Harness, SceneStepsTapsAButtonAndScreenshotsIt) {
    Harness h;
    h.stage().setColor(0x202020);
    auto scene = h.stage().addChild(std::make_shared<Sprite>());
    scene->setName("scene");
    auto backdrop = scene->addChild(std::make_shared<Quad>(800, 240, 0x3060c0));
    backdrop->setName("backdrop");
    auto button = scene->addChild(std::make_shared<Button>(solidTexture(120, 60, 0xffe04040)));
    button->setName("play");
    button->setX(340);
    button->setY(300);
    auto clip = scene->addChild(std::make_shared<MovieClip>(
        std::vector<TexturePtr>{solidTexture(20, 20, 0xff00ff00), solidTexture(20, 20, 0xffffffff)}, 10.0f));
    clip->setX(700);
    clip->setY(400);
    h.juggler().add(clip);
    int triggered = 0;
    // The listener recolours the backdrop as well as counting, so the tap can also be seen in the
    // picture: the probe at (10, 10) expects 0x40c060 in place of the first 0x3060c0.
    button->addEventListener(EventType::Triggered, [&](Event&) {
        ++triggered;
        backdrop->setColor(0x40c060);
    });

    h.stepFrames(3);  // 0.1 s: the clip at 10 fps has moved on one frame
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(h.findByName("play"), button);
    EXPECT_EQ(h.findAll<Button>().size(), 1u);
    EXPECT_EQ(h.findAll<Quad>().size(), 1u);
    EXPECT_EQ(h.findByName("nobody"), nullptr);

    // The button covers x 340 to 460 and y 300 to 360, so (10, 10) touches only the backdrop,
    // which has no trigger.
    h.tap(10, 10);  // beside the button
    EXPECT_EQ(triggered, 0);
    // Design units differ from stage units by axis: 240 * 800 / 480 = 400 across, 220 * 480 / 320
    // = 330 down.
    h.tapDesign(240, 220);  // design (240, 220) is stage (400, 330): the button
    EXPECT_EQ(triggered, 1);
    h.touchDesign(0, TouchPhase::Began, 240, 220);  // pressed on it, let go off it: no trigger
    h.touchDesign(0, TouchPhase::Moved, 30, 30);
    h.touchDesign(0, TouchPhase::Ended, 30, 30);
    EXPECT_EQ(triggered, 1);
    h.stepFrames(1);

    testsupport::TempDir dir;
    const std::string shot = dir.file("scene.png");
    ASSERT_TRUE(h.screenshot(shot));
    struct Probe {
        int x, y;
        uint32_t rgb;
        const char* what;
    };
    const Probe probes[] = {
        {.x = 10, .y = 10, .rgb = 0x40c060, .what = "backdrop after the tap"},
        {.x = 400, .y = 330, .rgb = 0xe04040, .what = "button"},
        {.x = 100, .y = 400, .rgb = 0x202020, .what = "stage colour"},
        {.x = 710, .y = 410, .rgb = 0xffffff, .what = "the clip's second frame"},
    };
    for (const auto& probe : probes) {
        EXPECT_EQ(Harness::readPixel(shot, probe.x, probe.y), probe.rgb) << probe.what;
    }
    // A file that can't be read gives no value, so it can't be mistaken for a black pixel.
    EXPECT_EQ(Harness::readPixel(dir.file("missing.png"), 0, 0), std::nullopt);

    // After a lost graphics device every texture is remade from its kept pixels.
    for (Uint32 type : {SDL_RENDER_DEVICE_RESET, SDL_RENDER_TARGETS_RESET}) {
        SDL_Event event{};
        event.type = type;
        SDL_PushEvent(&event);
        h.stepFrames(1);
        // The same file is written again in each round. The assert matters because a failed
        // screenshot would leave the previous picture to be read.
        ASSERT_TRUE(h.screenshot(shot));
        EXPECT_EQ(Harness::readPixel(shot, 400, 330), 0xe04040u);
    }
}

TEST(Harness, AdvanceFiresTimersWithoutFramesAndTheSeedIsFixed) {
    std::vector<int> firstRun;
    for (int run = 0; run < 2; ++run) {
        // The harness lives inside the loop body so that the first run's App is gone before the
        // second starts; two at once throw, as checked at the end.
        Harness h;
        std::vector<int> draws;
        for (int i = 0; i < 5; ++i) draws.push_back(h.app().random().nextInt(0, 1 << 30));
        if (run == 0) {
            firstRun = draws;
        } else {
            EXPECT_EQ(draws, firstRun);
        }

        int frames = 0, ticks = 0;
        double passed = 0;
        auto sprite = h.stage().addChild(std::make_shared<Sprite>());
        sprite->addEventListener(EventType::EnterFrame, [&](Event& e) {
            ++frames;
            passed = e.passedTime();
        });
        Timer timer(1000);
        timer.onTimer([&] { ++ticks; });
        timer.start();
        // Five seconds hold five periods of 1000 ms. The listener on the sprite must stay silent,
        // since only stepped frames send EnterFrame.
        h.advanceMs(5000);
        EXPECT_EQ(ticks, 5);
        EXPECT_EQ(frames, 0);
        h.stepFrames(1);
        EXPECT_EQ(frames, 1);
        // The frame reports one period of 1/30 s; the 5 s moved by hand before it are not added to
        // its passed time.
        EXPECT_NEAR(passed, 1.0 / 30, 1e-9);
    }
    // A second App while one runs is refused.
    Harness one;
    EXPECT_THROW(Harness two, std::logic_error);
}

}  // namespace
