// Touches: capture at began, hover, cancel, several fingers, the overlay layer, buttons.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/display/Button.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "platform/display/TouchProcessor.h"
#include "support/DisplayTestKit.h"

using namespace plat;

namespace {

// Drives a TouchProcessor with scripted touches at fixed stage positions and checks which display
// objects hear of them, and in which phase. Several tests have a Recorder write one log entry per
// touch event an object receives and then compare the whole log, so a missing, extra or misplaced
// event fails alike. Listeners hold plain references to the test's locals, which must therefore
// outlive the touches. The button tests count Triggered events instead, over a table of touch
// paths.
const char* phaseName(TouchPhase p) {
    // Indexed by the enum's numeric value, so the entries must stand in the order in which
    // TouchPhase declares its phases.
    static const char* names[] = {"began", "moved", "stationary", "ended", "hover", "cancelled"};
    return names[static_cast<int>(p)];
}

// Records, per object, the phases of the touches that are its own.
struct Recorder {
    std::vector<std::string> log;
    void listen(const std::shared_ptr<DisplayObject>& o, const std::string& name) {
        // A raw pointer, because a shared_ptr captured in the object's own listener would keep the
        // object alive through itself. The lambda also holds this, so the Recorder must stay where
        // it is while events can arrive.
        DisplayObject* raw = o.get();
        o->addEventListener(EventType::Touch, [this, raw, name](Event& e) {
            auto& te = static_cast<TouchEvent&>(e);
            if (e.currentTarget() != raw) return;
            // An event can reach an object that no longer has a touch in it, because the pointer
            // has moved off. That is logged as "left", for example "a:left" once a hover goes from
            // a to b.
            const Touch* t = te.getTouch(raw);
            log.push_back(name + ":" + (t ? phaseName(t->phase) : "left"));
        });
    }
};

// Two quads side by side on a 200 x 100 stage, both recorded: a on the left, b on the right.
struct SideBySide {
    StagePtr stage = std::make_shared<Stage>(200, 100);
    std::shared_ptr<Quad> a = stage->addChild(std::make_shared<Quad>(100, 100));
    std::shared_ptr<Quad> b = stage->addChild(std::make_shared<Quad>(100, 100));
    Recorder rec;
    SideBySide() {
        b->setX(100);
        rec.listen(a, "a");
        rec.listen(b, "b");
    }
};

enum class AfterBegan { Hide, MakeUntouchable, RemoveFromStage, CoverWithAnother };

struct CaptureCase {
    const char* name;
    AfterBegan change;
};

void PrintTo(const CaptureCase& c, std::ostream* os) { *os << c.name; }

class Capture : public ::testing::TestWithParam<CaptureCase> {};

// The listener added here changes the scene while began is being dispatched. The moved at (150,
// 50) then lies over b, or over the new cover, yet the log must still name a.
TEST_P(Capture, EveryPhaseGoesToTheObjectHitAtBegan) {
    SideBySide scene;
    // Named references rather than a structured binding: the lambda below captures them.
    auto& stage = scene.stage;
    auto& a = scene.a;
    auto& rec = scene.rec;
    a->addEventListener(EventType::Touch, [&](Event& e) {
        const Touch* t = static_cast<TouchEvent&>(e).getTouch(a.get(), TouchPhase::Began);
        if (!t) return;
        switch (GetParam().change) {
        case AfterBegan::Hide: a->setVisible(false); break;
        case AfterBegan::MakeUntouchable: a->setTouchable(false); break;
        // scene.a still owns the quad, so it outlives its removal and can receive the moved and
        // ended events.
        case AfterBegan::RemoveFromStage: a->removeFromParent(); break;
        case AfterBegan::CoverWithAnother: stage->addChild(std::make_shared<Quad>(200, 100)); break;
        }
    });
    TouchProcessor touches(*stage);
    touches.touch(0, TouchPhase::Began, 50, 50);
    touches.touch(0, TouchPhase::Moved, 150, 50);  // now over b
    touches.touch(0, TouchPhase::Ended, 150, 50);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"a:began", "a:moved", "a:ended"}));
    EXPECT_EQ(touches.activeTouches(), 0);
}

INSTANTIATE_TEST_SUITE_P(Display, Capture,
                         ::testing::Values(CaptureCase{.name = "hidden", .change = AfterBegan::Hide},
                                           CaptureCase{.name = "untouchable", .change = AfterBegan::MakeUntouchable},
                                           CaptureCase{.name = "removed", .change = AfterBegan::RemoveFromStage},
                                           CaptureCase{.name = "covered", .change = AfterBegan::CoverWithAnother}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DisplayTouch, TouchLocationAndBubblingToParents) {
    auto stage = std::make_shared<Stage>(200, 200);
    auto group = stage->addChild(std::make_shared<Sprite>());
    group->setPosition(100, 100);
    group->setScale(2);
    auto quad = group->addChild(std::make_shared<Quad>(20, 20));
    Point seen;
    int groupHeard = 0;
    group->addEventListener(EventType::Touch, [&](Event& e) {
        // Asking with the group finds the touch although its target is the quad: a container
        // answers for its descendants' touches.
        const Touch* t = static_cast<TouchEvent&>(e).getTouch(group.get(), TouchPhase::Began);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->target, quad.get());
        // (110, 130) less the group's position is (10, 30); divided by its scale of 2 that is (5,
        // 15) in the quad.
        seen = t->location(quad.get());
        ++groupHeard;
    });
    TouchProcessor touches(*stage);
    touches.touch(3, TouchPhase::Began, 110, 130);
    EXPECT_EQ(groupHeard, 1);
    EXPECT_FLOAT_EQ(seen.x, 5);
    EXPECT_FLOAT_EQ(seen.y, 15);
}

// Leaving is reported to a before b hears its first hover. While finger 0 is pressed on b, the
// hover over a is ignored, and b gets no "left" on the way to ended.
TEST(DisplayTouch, HoverEntersAndLeaves) {
    SideBySide scene;
    auto& [stage, a, b, rec] = scene;
    TouchProcessor touches(*stage);
    touches.touch(0, TouchPhase::Hover, 10, 10);
    touches.touch(0, TouchPhase::Hover, 20, 10);
    touches.touch(0, TouchPhase::Hover, 150, 10);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"a:hover", "a:hover", "a:left", "b:hover"}));
    // Pressed: no hovers meanwhile.
    rec.log.clear();
    touches.touch(0, TouchPhase::Began, 150, 10);
    touches.touch(0, TouchPhase::Hover, 10, 10);
    touches.touch(0, TouchPhase::Ended, 150, 10);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"b:began", "b:ended"}));
}

// Both fingers press the same quad, so it hears one cancelled for each. After cancelAll neither id
// is known any more: the late ended and moved must log nothing. A second began for a held id
// leaves one active touch, not two.
TEST(DisplayTouch, CancelledEndsTheTouchWithoutEnded) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto a = stage->addChild(std::make_shared<Quad>(100, 100));
    Recorder rec;
    rec.listen(a, "a");
    TouchProcessor touches(*stage);
    touches.touch(0, TouchPhase::Began, 10, 10);
    touches.touch(4, TouchPhase::Began, 20, 20);
    touches.cancelAll();
    touches.touch(0, TouchPhase::Ended, 10, 10);
    touches.touch(4, TouchPhase::Moved, 10, 10);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"a:began", "a:began", "a:cancelled", "a:cancelled"}));
    EXPECT_EQ(touches.activeTouches(), 0);
    // A second began for a touch that never ended cancels the first.
    rec.log.clear();
    touches.touch(0, TouchPhase::Began, 10, 10);
    touches.touch(0, TouchPhase::Began, 30, 30);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"a:began", "a:cancelled", "a:began"}));
    EXPECT_EQ(touches.activeTouches(), 1);
}

// An event carries the other held touches too, as stationary. So b's entries pair its own phase
// with that of a's finger, and the last reads "ended/-" because finger 1 was lifted before it.
TEST(DisplayTouch, SeveralFingersEachToTheirOwnObject) {
    auto stage = std::make_shared<Stage>(200, 100);
    auto a = stage->addChild(std::make_shared<Quad>(100, 100));
    auto b = stage->addChild(std::make_shared<Quad>(100, 100));
    b->setX(100);
    std::vector<std::string> log;
    b->addEventListener(EventType::Touch, [&](Event& e) {
        auto& te = static_cast<TouchEvent&>(e);
        // Used unchecked below: without hovers, b is called only when a touch of its own has
        // changed.
        const Touch* mine = te.getTouch(b.get());
        const Touch* other = te.getTouch(a.get());
        log.push_back(std::string(phaseName(mine->phase)) + "/" + (other ? phaseName(other->phase) : "-"));
    });
    TouchProcessor touches(*stage);
    touches.touch(1, TouchPhase::Began, 10, 10);
    touches.touch(2, TouchPhase::Began, 150, 10);
    touches.touch(1, TouchPhase::Moved, 20, 10);  // a's finger: b hears nothing
    touches.touch(2, TouchPhase::Moved, 160, 10);
    touches.touch(1, TouchPhase::Ended, 20, 10);
    touches.touch(2, TouchPhase::Ended, 160, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"began/stationary", "moved/stationary", "ended/-"}));
}

// Only what lies on the overlay takes a touch there. At (10, 10) that is clip, which spans 0 to
// 50; at (100, 10) there is just the bare overlay stage, so the touch goes to below. Once clip is
// hidden, (10, 10) reaches below as well.
TEST(DisplayTouch, OverlayIsTouchedFirstAndIsOtherwiseTransparent) {
    auto stage = std::make_shared<Stage>(200, 100);
    auto overlay = std::make_shared<Stage>(200, 100);
    auto below = stage->addChild(std::make_shared<Quad>(200, 100));
    auto clip = overlay->addChild(std::make_shared<Quad>(50, 50));
    Recorder rec;
    rec.listen(below, "below");
    rec.listen(clip, "clip");
    TouchProcessor touches(*stage, overlay.get());
    touches.touch(0, TouchPhase::Began, 10, 10);
    touches.touch(0, TouchPhase::Ended, 10, 10);
    touches.touch(0, TouchPhase::Began, 100, 10);
    touches.touch(0, TouchPhase::Ended, 100, 10);
    clip->setVisible(false);
    touches.touch(0, TouchPhase::Began, 10, 10);
    EXPECT_EQ(rec.log,
              (std::vector<std::string>{"clip:began", "clip:ended", "below:began", "below:ended", "below:began"}));
}

struct ButtonCase {
    const char* name;
    std::vector<std::pair<TouchPhase, Point>> path;
    bool enabled;
    bool triggered;
};

void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }

class ButtonTaps : public ::testing::TestWithParam<ButtonCase> {};

// The 60 x 40 texture at (100, 100) makes a button covering x 100 to 160 and y 100 to 140. (110,
// 110) and (150, 130) are on it, (10, 10) and (290, 290) are off it.
TEST_P(ButtonTaps, TriggeredOnlyWhenBegunAndEndedOnIt) {
    const ButtonCase& c = GetParam();
    auto stage = std::make_shared<Stage>(300, 300);
    auto scene = stage->addChild(std::make_shared<Sprite>());
    auto button = scene->addChild(std::make_shared<Button>(testkit::solidTexture(60, 40, 0x336699), "Go"));
    button->setPosition(100, 100);
    button->setEnabled(c.enabled);
    int triggered = 0;
    // Heard on the parent, so the event must bubble up while its target stays the button.
    scene->addEventListener(EventType::Triggered, [&](Event& e) {
        EXPECT_EQ(e.target(), button.get());
        ++triggered;
    });
    TouchProcessor touches(*stage);
    for (const auto& [phase, p] : c.path) touches.touch(0, phase, p.x, p.y);
    EXPECT_EQ(triggered, c.triggered ? 1 : 0);
    // Holds after every path, cancelled and slid off included: none may leave the button in its
    // pressed state.
    EXPECT_FALSE(button->isDown());
}

using P = TouchPhase;
// The position at ended decides, so sliding off and back still triggers, but only for a touch that
// began on the button: one begun elsewhere belongs to another target throughout.
INSTANTIATE_TEST_SUITE_P(
    Display, ButtonTaps,
    ::testing::Values(
        ButtonCase{.name = "tap",
                   .path = {{P::Began, {110, 110}}, {P::Ended, {110, 110}}},
                   .enabled = true,
                   .triggered = true},
        ButtonCase{.name = "slideWithin",
                   .path = {{P::Began, {110, 110}}, {P::Moved, {150, 130}}, {P::Ended, {150, 130}}},
                   .enabled = true,
                   .triggered = true},
        ButtonCase{.name = "slideOff",
                   .path = {{P::Began, {110, 110}}, {P::Moved, {290, 290}}, {P::Ended, {290, 290}}},
                   .enabled = true,
                   .triggered = false},
        ButtonCase{
            .name = "offAndBack",
            .path = {{P::Began, {110, 110}}, {P::Moved, {290, 290}}, {P::Moved, {110, 110}}, {P::Ended, {110, 110}}},
            .enabled = true,
            .triggered = true},
        ButtonCase{.name = "begunElsewhere",
                   .path = {{P::Began, {10, 10}}, {P::Moved, {110, 110}}, {P::Ended, {110, 110}}},
                   .enabled = true,
                   .triggered = false},
        ButtonCase{.name = "cancelled",
                   .path = {{P::Began, {110, 110}}, {P::Cancelled, {110, 110}}},
                   .enabled = true,
                   .triggered = false},
        ButtonCase{.name = "disabled",
                   .path = {{P::Began, {110, 110}}, {P::Ended, {110, 110}}},
                   .enabled = false,
                   .triggered = false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
