// The main loop: the order inside one turn, frames due on the clock, a stopped tree, focus.
#include "platform/app/Harness.h"
#include "platform/app/Timer.h"
#include "platform/display/EventType.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TouchEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace plat;

namespace {

// A quad that notes each time it is drawn.
class LoggingQuad : public Quad {
public:
    explicit LoggingQuad(std::vector<std::string>& log) : Quad(10, 10, 0xff0000), log_(log) {}
    void render(Renderer& renderer, const Matrix& world, float parentAlpha) override {
        log_.push_back("draw");
        Quad::render(renderer, world, parentAlpha);
    }

private:
    std::vector<std::string>& log_;
};

void pushMouseButton(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.which = 0;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
}

TEST(AppLoop, OneTurnRunsInputTimersCompletionsThenTheFrame) {
    Harness h;
    std::vector<std::string> log;
    auto sprite = std::make_shared<Sprite>();
    h.stage().addChild(sprite);
    sprite->addChild(std::make_shared<LoggingQuad>(log));
    sprite->addEventListener(EventType::EnterFrame, [&](Event&) { log.push_back("enterFrame"); });
    h.stage().addEventListener(EventType::Touch, [&](Event&) { log.push_back("input"); });
    h.stepFrames(1);
    log.clear();

    // Everything becomes due in the same turn, each posted from a different source.
    Timer timer(h.app().framePeriodMs(), 1);
    timer.onTimer([&] { log.push_back("timer"); });
    timer.start();
    h.app().post([&] { log.push_back("completion"); });
    h.juggler().delayCall([&] { log.push_back("juggler"); }, 0.001);
    pushMouseButton(SDL_MOUSEBUTTONDOWN, 400, 300);
    h.stepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"input", "timer", "completion", "enterFrame", "juggler", "draw"}));

    // Between frames a turn still handles input, timers and completions, but makes no frame.
    log.clear();
    pushMouseButton(SDL_MOUSEBUTTONUP, 400, 300);
    h.app().post([&] { log.push_back("completion"); });
    EXPECT_FALSE(h.app().turn());
    EXPECT_EQ(log, (std::vector<std::string>{"input", "completion"}));
}

TEST(AppLoop, FramesComeAtTheFrameRateOnTheClock) {
    Harness h;
    int frames = 0;
    std::vector<double> passed;
    auto sprite = h.stage().addChild(std::make_shared<Sprite>());
    sprite->addEventListener(EventType::EnterFrame, [&](Event& e) {
        ++frames;
        passed.push_back(e.passedTime());
    });
    // Turns faster than the frame rate: one frame per 1/30 s of clock.
    for (int i = 0; i < 100; ++i) {
        h.clock().advance(10);
        h.app().turn();
    }
    EXPECT_EQ(frames, 30);
    for (double seconds : passed) EXPECT_NEAR(seconds, 1.0 / 30, 0.011);
    // A long stall makes one frame, not a burst, and animates at most a second.
    passed.clear();
    h.clock().advance(5000);
    h.app().turn();
    h.app().turn();
    ASSERT_EQ(passed.size(), 1u);
    EXPECT_DOUBLE_EQ(passed[0], 1.0);
}

TEST(AppLoop, StoppedTreeHasNoFramesButTimersGoOn) {
    Harness h;
    int frames = 0, ticks = 0;
    std::vector<bool> focus;
    auto quad = h.stage().addChild(std::make_shared<Quad>(10, 10));
    quad->addEventListener(EventType::EnterFrame, [&](Event&) { ++frames; });
    h.juggler().tween(quad, 1.0)->moveTo(300, 0);
    Timer timer(100);
    timer.onTimer([&] { ++ticks; });
    timer.start();
    h.app().onFocus([&](bool gained) { focus.push_back(gained); });

    h.stepFrames(3);  // 100 ms
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(ticks, 1);
    const float xBefore = quad->x();
    EXPECT_NEAR(xBefore, 30, 0.5);

    h.setFocus(false);
    EXPECT_FALSE(h.app().isRunning());
    h.stepFrames(30);  // 1 s with the tree stopped
    EXPECT_EQ(frames, 3);
    EXPECT_FLOAT_EQ(quad->x(), xBefore);
    EXPECT_EQ(ticks, 11);

    h.setFocus(true);
    h.stepFrames(3);
    EXPECT_EQ(frames, 6);
    // The tween takes up where it was: the stopped second is not made up in one jump.
    EXPECT_NEAR(quad->x(), 60, 0.5);
    EXPECT_EQ(focus, (std::vector<bool>{false, true}));
}

TEST(AppLoop, FocusLossCancelsHeldTouchesAndWindowEventsReachTheApp) {
    Harness h;
    std::vector<TouchPhase> phases;
    auto quad = h.stage().addChild(std::make_shared<Quad>(100, 100));
    quad->addEventListener(EventType::Touch, [&](Event& e) {
        auto& touch = static_cast<TouchEvent&>(e);
        if (const Touch* t = touch.getTouch(quad.get())) phases.push_back(t->phase);
    });
    h.touch(0, TouchPhase::Began, 50, 50);
    std::vector<bool> focus;
    h.app().onFocus([&](bool gained) { focus.push_back(gained); });

    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&event);
    h.stepFrames(1);
    EXPECT_FALSE(h.app().isRunning());
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Cancelled}));

    event.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    SDL_PushEvent(&event);
    h.stepFrames(1);
    EXPECT_TRUE(h.app().isRunning());
    EXPECT_EQ(focus, (std::vector<bool>{false, true}));

    event = SDL_Event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
    h.app().run();  // returns after the turn that saw the quit
    EXPECT_TRUE(h.app().quitRequested());
}

// A scene that drops itself from its own timer, key or completion callback and then still
// uses its members, as scenes leaving on their own do.
class SelfRemovingScene : public Sprite {
public:
    Timer timer{100, 1};
    int after = 0;
    void leave() {
        removeFromParent(true);  // the stage held the last reference
        ++after;                 // must still be alive here
    }
};

TEST(AppLoop, ObjectsDroppedByTheirOwnCallbacksLiveUntilTheCallbackReturns) {
    struct Case {
        const char* title;
        std::function<void(Harness&, SelfRemovingScene&)> arrange;
        std::function<void(Harness&)> act;
    };
    const std::vector<Case> cases = {
        {.title = "its timer",
         .arrange =
             [](Harness&, SelfRemovingScene& s) {
                 s.timer.onTimer([&s] { s.leave(); });
                 s.timer.start();
             },
         .act = [](Harness& h) { h.stepFrames(3); }},
        {.title = "its timer, clock moved by hand",
         .arrange =
             [](Harness&, SelfRemovingScene& s) {
                 s.timer.onTimer([&s] { s.leave(); });
                 s.timer.start();
             },
         .act = [](Harness& h) { h.advanceMs(100); }},
        {.title = "the back key",
         .arrange = [](Harness& h, SelfRemovingScene& s) { h.app().setKeyHandler([&s](Key) { s.leave(); }); },
         .act = [](Harness& h) { h.pressKey(Key::Back); }},
        {.title = "a posted completion",
         .arrange = [](Harness& h, SelfRemovingScene& s) { h.app().post([&s] { s.leave(); }); },
         .act = [](Harness& h) { h.stepFrames(1); }},
        {.title = "focus lost",
         .arrange = [](Harness& h, SelfRemovingScene& s) { h.app().onFocus([&s](bool) { s.leave(); }); },
         .act = [](Harness& h) { h.setFocus(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        Harness h;
        std::weak_ptr<SelfRemovingScene> watch;
        {
            auto scene = h.stage().addChild(std::make_shared<SelfRemovingScene>());
            watch = scene;
            c.arrange(h, *scene);
        }
        c.act(h);
        EXPECT_TRUE(watch.expired());  // gone once the callback returned
        EXPECT_EQ(h.stage().numChildren(), 0);
    }
}

}  // namespace
