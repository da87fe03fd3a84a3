// The animation clock: easing values, tweens, delayed calls, clips, changes during its advance.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/display/Juggler.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Quad.h"
#include "support/DisplayTestKit.h"

using namespace plat;

namespace {

struct EaseCase {
    const char* name;
    Transition transition;
    double ratio;
    double expected;
};

void PrintTo(const EaseCase& c, std::ostream* os) { *os << c.name; }

class Easing : public ::testing::TestWithParam<EaseCase> {};

// A tween of x from 0 to 1000 over 2 s, read at ratio * 2 s, in two uneven steps.
TEST_P(Easing, TweenValueAtTime) {
    const EaseCase& c = GetParam();
    // Ties the text name to the enum value, so a name mapped to another curve fails even where the
    // two curves give equal values.
    EXPECT_EQ(transitionByName(c.name), c.transition);
    EXPECT_NEAR(ease(c.transition, c.ratio), c.expected, 1e-6);
    // Every curve has to begin at 0 and end at 1, including those that leave this range in
    // between.
    EXPECT_NEAR(ease(c.transition, 0), 0, 1e-9);
    EXPECT_NEAR(ease(c.transition, 1), 1, 1e-9);
    Juggler juggler;
    auto quad = std::make_shared<Quad>(1, 1);
    juggler.tween(quad, 2.0, c.transition)->animate(TweenProperty::X, 1000);
    // The steps are 30% and 70% of the time wanted: for ratio 0.5 they are 0.3 s and 0.7 s,
    // together 1 s of the 2 s. The value must depend on the total time and not on how it was
    // split.
    juggler.advanceTime(c.ratio * 2 * 0.3);
    juggler.advanceTime(c.ratio * 2 * 0.7);
    // The position is not held between start and end: easeInBack at 0.5 puts x near -87.7.
    EXPECT_NEAR(quad->x(), 1000 * c.expected, 1e-2);
    // Runs well past the end; the tween has to land on its goal and not beyond it.
    juggler.advanceTime(5);
    EXPECT_FLOAT_EQ(quad->x(), 1000);
}

// The values can be checked by hand. EaseIn at 0.5 is 0.5 cubed, 0.125, and easeOut is its mirror,
// 1 - 0.125 = 0.875. A combined curve runs one half at double speed and half height, so easeInOut
// at 0.25 is 0.125 / 2 = 0.0625 and easeOutIn is 0.875 / 2 = 0.4375. The back, elastic and bounce
// families follow the same pattern.
INSTANTIATE_TEST_SUITE_P(
    Display, Easing,
    ::testing::Values(
        EaseCase{.name = "linear", .transition = Transition::Linear, .ratio = 0.3, .expected = 0.3},
        EaseCase{.name = "easeIn", .transition = Transition::EaseIn, .ratio = 0.5, .expected = 0.125},
        EaseCase{.name = "easeOut", .transition = Transition::EaseOut, .ratio = 0.5, .expected = 0.875},
        EaseCase{.name = "easeInOut", .transition = Transition::EaseInOut, .ratio = 0.25, .expected = 0.0625},
        EaseCase{.name = "easeOutIn", .transition = Transition::EaseOutIn, .ratio = 0.25, .expected = 0.4375},
        EaseCase{.name = "easeInBack", .transition = Transition::EaseInBack, .ratio = 0.5, .expected = -0.0876975},
        EaseCase{.name = "easeOutBack", .transition = Transition::EaseOutBack, .ratio = 0.5, .expected = 1.0876975},
        EaseCase{
            .name = "easeInOutBack", .transition = Transition::EaseInOutBack, .ratio = 0.75, .expected = 1.04384875},
        EaseCase{.name = "easeInElastic", .transition = Transition::EaseInElastic, .ratio = 0.5, .expected = -0.015625},
        EaseCase{
            .name = "easeOutElastic", .transition = Transition::EaseOutElastic, .ratio = 0.5, .expected = 1.015625},
        EaseCase{.name = "easeInOutElastic",
                 .transition = Transition::EaseInOutElastic,
                 .ratio = 0.25,
                 .expected = -0.0078125},
        EaseCase{.name = "easeInBounce", .transition = Transition::EaseInBounce, .ratio = 0.5, .expected = 0.234375},
        EaseCase{.name = "easeOutBounce", .transition = Transition::EaseOutBounce, .ratio = 0.5, .expected = 0.765625},
        EaseCase{.name = "easeInOutBounce",
                 .transition = Transition::EaseInOutBounce,
                 .ratio = 0.25,
                 .expected = 0.1171875}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DisplayJuggler, UnknownTransitionNameIsLinear) { EXPECT_EQ(transitionByName("wobble"), Transition::Linear); }

TEST(DisplayJuggler, TweenDelayStartValuesPropertiesAndCallbacks) {
    Juggler juggler;
    auto quad = std::make_shared<Quad>(10, 10);
    std::vector<std::string> log;
    auto tween = juggler.tween(quad, 1.0);
    // Each setter returns the tween, so one chain gives it all its goals and the delay. Five
    // properties then run on the same time.
    tween->moveTo(100, 200).fadeTo(0).scaleTo(3).animate(TweenProperty::Rotation, 2).setDelay(0.5);
    tween->onStart([&] { log.push_back("start"); }).onComplete([&] { log.push_back("complete"); });
    juggler.advanceTime(0.25);
    quad->setX(50);  // start values are taken when the delay is over
    EXPECT_TRUE(log.empty());
    juggler.advanceTime(0.75);  // 0.5 s into the tween
    // One second has passed, 0.5 s of it delay, so the tween is halfway: x from 50 to 100 gives
    // 75, y from 0 to 200 gives 100, scale from 1 to 3 gives 2.
    EXPECT_FLOAT_EQ(quad->x(), 75);
    EXPECT_FLOAT_EQ(quad->y(), 100);
    EXPECT_FLOAT_EQ(quad->alpha(), 0.5f);
    EXPECT_FLOAT_EQ(quad->scaleX(), 2);
    EXPECT_FLOAT_EQ(quad->scaleY(), 2);
    EXPECT_FLOAT_EQ(quad->rotation(), 1);
    juggler.advanceTime(0.5);
    EXPECT_FLOAT_EQ(quad->x(), 100);
    EXPECT_TRUE(tween->isComplete());
    EXPECT_EQ(log, (std::vector<std::string>{"start", "complete"}));
    // The juggler lets go of a finished tween by itself; the pointer is still valid here because
    // the test holds its own reference.
    EXPECT_FALSE(juggler.contains(tween.get()));
    // A fade past 1 is clamped like any alpha.
    juggler.tween(quad, 1.0)->fadeTo(1.5f);
    juggler.advanceTime(1.0);
    EXPECT_FLOAT_EQ(quad->alpha(), 1);
    // A tween of no time ends at its first advance.
    juggler.tween(quad, 0)->moveTo(7, 8);
    juggler.advanceTime(0.01);
    EXPECT_FLOAT_EQ(quad->x(), 7);
}

// What a tween's on-complete does to the clock that is advancing it.
enum class OnComplete { Purge, PurgeAndAdd, RemoveOther, RemoveSelf };

TEST(DisplayJuggler, ChangesFromOnCompleteDuringAdvance) {
    struct Case {
        OnComplete action;
        // Counted through the second tween's update callback over the two advances below.
        int otherMoves;  // advances the second tween received
        int sizeAfter;
    };
    // The first tween completes before the second has its turn. After a purge or a removal the
    // second gets no update, not even in the pass already running. Removing the finishing tween
    // itself leaves the second alone, so it moves twice and stays as the one entry.
    for (const Case& c : {Case{.action = OnComplete::Purge, .otherMoves = 0, .sizeAfter = 0},
                          Case{.action = OnComplete::PurgeAndAdd, .otherMoves = 0, .sizeAfter = 1},
                          Case{.action = OnComplete::RemoveOther, .otherMoves = 0, .sizeAfter = 0},
                          Case{.action = OnComplete::RemoveSelf, .otherMoves = 2, .sizeAfter = 1}}) {
        Juggler juggler;
        auto a = std::make_shared<Quad>(1, 1);
        auto b = std::make_shared<Quad>(1, 1);
        auto first = juggler.tween(a, 0.1);
        first->moveTo(1, 1);
        auto second = juggler.tween(b, 10);
        second->moveTo(1000, 0);
        int moves = 0;
        second->onUpdate([&] { ++moves; });
        // Captures the tween's pointer by reference: a copy stored in the tween's own callback
        // would make it own itself, and it would never be freed.
        first->onComplete([&, action = c.action] {
            switch (action) {
            case OnComplete::Purge: juggler.purge(); break;
            case OnComplete::PurgeAndAdd:
                juggler.purge();
                // Added in the middle of an advance and due only after 100 s, so it survives the
                // purge before it and is the one entry left.
                juggler.delayCall([] {}, 100);
                break;
            case OnComplete::RemoveOther: juggler.remove(second.get()); break;
            case OnComplete::RemoveSelf: juggler.remove(first.get()); break;
            }
            first.reset();  // the last outside reference to the running tween
        });
        // 0.2 s is longer than the first tween's 0.1 s, so its completion runs inside this first
        // advance.
        juggler.advanceTime(0.2);
        juggler.advanceTime(0.2);
        EXPECT_EQ(moves, c.otherMoves) << static_cast<int>(c.action);
        EXPECT_EQ(juggler.size(), c.sizeAfter) << static_cast<int>(c.action);
    }
}

TEST(DisplayJuggler, RemoveByTargetAndRemoveTweens) {
    Juggler juggler;
    auto quad = std::make_shared<Quad>(1, 1);
    auto other = std::make_shared<Quad>(1, 1);
    int calls = 0;
    juggler.tween(quad, 1)->moveTo(10, 0);
    juggler.tween(other, 1)->moveTo(10, 0);
    juggler.delayCall([&] { ++calls; }, 0.5, quad);
    // Adds 10 where the other call adds 1, so the total tells which of them was made. This one has
    // no target and no removal by target may touch it.
    juggler.delayCall([&] { calls += 10; }, 0.5);
    // Drops only the tween of the quad; the delayed call tied to the same quad stays, so 4 entries
    // become 3. The removal by target below takes that call too and leaves 2.
    juggler.removeTweens(quad.get());
    EXPECT_EQ(juggler.size(), 3);
    juggler.removeByTarget(quad.get());
    EXPECT_EQ(juggler.size(), 2);
    juggler.advanceTime(1);
    EXPECT_EQ(calls, 10);
    EXPECT_FLOAT_EQ(quad->x(), 0);
    EXPECT_FLOAT_EQ(other->x(), 10);
    // A cancelled delayed call is never made.
    auto handle = juggler.delayCall([&] { calls += 100; }, 1);
    // The handle returned by delayCall is enough to cancel it. The 2 s that follow go well past
    // its 1 s delay.
    juggler.remove(handle);
    juggler.advanceTime(2);
    EXPECT_EQ(calls, 10);
}

TEST(DisplayJuggler, MovieClipFramesLoopOnceAndComplete) {
    std::vector<TexturePtr> frames;
    for (int i = 0; i < 4; ++i) frames.push_back(testkit::solidTexture(8, 8, 0x100000u * (i + 1)));
    struct Case {
        bool loop;
        std::vector<double> steps;
        int frame;
        int completes;
        bool playing;
    };
    // At 4 pictures a second each lasts 0.25 s and a round takes 1 s. Looping for 1.25 s wraps to
    // picture 1. Without a loop, 0.8 s is still inside the last picture, while 1.5 s holds picture
    // 3, stops the clip and reports completion just once.
    for (const Case& c :
         {Case{.loop = true, .steps = {0.25, 0.25}, .frame = 2, .completes = 0, .playing = true},
          Case{.loop = true, .steps = {0.5, 0.5, 0.25}, .frame = 1, .completes = 0, .playing = true},
          Case{.loop = false, .steps = {0.5, 0.3}, .frame = 3, .completes = 0, .playing = true},
          Case{.loop = false, .steps = {0.5, 0.5, 0.5}, .frame = 3, .completes = 1, .playing = false}}) {
        Juggler juggler;
        auto clip = std::make_shared<MovieClip>(frames, 4);
        clip->setLoop(c.loop);
        int completes = 0;
        clip->addEventListener(EventType::Complete, [&](Event&) { ++completes; });
        juggler.add(clip);
        for (double s : c.steps) juggler.advanceTime(s);
        EXPECT_EQ(clip->currentFrame(), c.frame) << "loop " << c.loop;
        EXPECT_EQ(clip->texture(), frames[c.frame]);
        EXPECT_EQ(completes, c.completes);
        EXPECT_EQ(clip->isPlaying(), c.playing);
    }
    // The clip copies its list, stops and rewinds, and leaves the clock once dropped.
    Juggler juggler;
    auto clip = std::make_shared<MovieClip>(frames, 4);
    // Empties the caller's list, so the clip can go on only with its own copy.
    frames.clear();
    juggler.add(clip);
    juggler.advanceTime(0.6);
    // 0.6 s at 0.25 s a picture is 2.4 pictures, so number 2 is showing.
    EXPECT_EQ(clip->currentFrame(), 2);
    clip->stop();
    EXPECT_EQ(clip->currentFrame(), 0);
    juggler.advanceTime(0.6);
    EXPECT_EQ(clip->currentFrame(), 0);
    // A stopped clip ignores the passing time but keeps its place in the juggler.
    EXPECT_TRUE(juggler.contains(clip));
    std::weak_ptr<MovieClip> watch = clip;
    clip.reset();
    // The juggler holds no owning reference to a clip, so dropping the last outside one frees it
    // at once. Tweens differ: those made above without keeping a pointer still run.
    EXPECT_TRUE(watch.expired());
    // The entry of a freed clip is cleared out by an advance, so the size is read only after one.
    juggler.advanceTime(0.1);
    EXPECT_EQ(juggler.size(), 0);
}

}  // namespace
