// The level clock on the app's timer queue, stepped by a fake clock.
#include "utils/Counter.h"
#include "platform/app/FakeClock.h"
#include "platform/app/Harness.h"
#include "platform/app/TimerQueue.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct ClockCase {
    const char* type;
    unsigned seconds;
    std::vector<unsigned> shown;  // currentTime after each second
};

// The clock's timer joins the current queue; each test runs its own on a fake clock.
class CounterTest : public ::testing::Test {
protected:
    void SetUp() override { plat::TimerQueue::setCurrent(&queue); }
    void TearDown() override { plat::TimerQueue::setCurrent(nullptr); }

    struct Steps {
        std::shared_ptr<plat::FakeClock> clock;
        plat::TimerQueue* queue;
        void advanceMs(double ms) {
            clock->advance(ms);
            queue->runDue();
        }
    };

    std::shared_ptr<plat::FakeClock> clock = std::make_shared<plat::FakeClock>();
    plat::TimerQueue queue{clock};
    Steps harness{clock, &queue};
};

TEST_F(CounterTest, CountsOneStepPerSecondAndCallsBackOnceAtTheEnd) {
    const ClockCase cases[] = {
        {.type = "down", .seconds = 3, .shown = {2, 1, 0}},
        {.type = "up", .seconds = 3, .shown = {1, 2, 3}},
        {.type = "sideways", .seconds = 2, .shown = {1, 0}},  // any type but "up" counts down
        {.type = "down", .seconds = 1, .shown = {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.seconds));
        int calls = 0;
        Counter clock(c.seconds, 0, c.type, [&] { ++calls; });
        EXPECT_EQ(clock.currentTime, std::string(c.type) == "up" ? 0u : c.seconds);
        clock.start(1);
        for (std::size_t i = 0; i < c.shown.size(); ++i) {
            harness.advanceMs(999);
            EXPECT_EQ(calls, 0);
            harness.advanceMs(1);
            EXPECT_EQ(clock.currentTime, c.shown[i]) << "after second " << i + 1;
        }
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(clock.ended());
        harness.advanceMs(5000);
        clock.unPause();  // a later resume changes nothing
        harness.advanceMs(5000);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(clock.currentTime, c.shown.back());
    }
}

TEST_F(CounterTest, PauseLosesThePartOfTheSecondAndResumeStartsAFullOne) {
    Counter clock(10);
    clock.start(1);
    harness.advanceMs(600);
    clock.pause();
    harness.advanceMs(4400);  // long pause: nothing moves
    EXPECT_EQ(clock.currentTime, 10u);
    clock.unPause();
    harness.advanceMs(999);
    EXPECT_EQ(clock.currentTime, 10u);
    harness.advanceMs(1);
    EXPECT_EQ(clock.currentTime, 9u);
    harness.advanceMs(1000);
    EXPECT_EQ(clock.currentTime, 8u);
}

TEST_F(CounterTest, PausedAtItsStartShowsTheFullTimeUntilResumed) {
    Counter clock(30);
    clock.start(1);
    clock.pause();  // the way the play scenes build their clock
    harness.advanceMs(10000);
    EXPECT_EQ(clock.currentTime, 30u);
    clock.unPause();
    harness.advanceMs(1000);
    EXPECT_EQ(clock.currentTime, 29u);
}

TEST_F(CounterTest, CallsBeforeStartAndASecondStartChangeNothing) {
    int calls = 0;
    Counter clock(2, 0, "down", [&] { ++calls; });
    clock.pause();
    clock.unPause();  // must not start a clock that was never started
    harness.advanceMs(3000);
    EXPECT_EQ(clock.currentTime, 2u);
    clock.start(1);
    clock.start(1);  // no second timer: ticks stay one per second
    harness.advanceMs(1000);
    EXPECT_EQ(clock.currentTime, 1u);
    harness.advanceMs(1000);
    EXPECT_EQ(calls, 1);
}

TEST_F(CounterTest, ZeroSecondClockEndsAtOnce) {
    for (const char* type : {"down", "up"}) {
        int calls = 0;
        Counter clock(0, 0, type, [&] { ++calls; });
        clock.start(1);
        EXPECT_EQ(calls, 1) << type;
        EXPECT_EQ(clock.currentTime, 0u);
        harness.advanceMs(3000);
        EXPECT_EQ(calls, 1) << type;
        EXPECT_EQ(clock.currentTime, 0u) << type;  // never wraps around below 0
    }
}

TEST_F(CounterTest, NoTickReachesAnOwnerThatIsGone) {
    int calls = 0;
    auto clock = std::make_unique<Counter>(2, 0, "down", [&] { ++calls; });
    clock->start(1);
    harness.advanceMs(1000);
    clock.reset();
    harness.advanceMs(5000);
    EXPECT_EQ(calls, 0);
}

TEST_F(CounterTest, CallbackMayDestroyItsOwnClock) {
    std::unique_ptr<Counter> clock;
    int calls = 0;
    clock = std::make_unique<Counter>(1, 0, "down", [&] {
        ++calls;
        clock.reset();
    });
    clock->start(1);
    harness.advanceMs(1000);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(clock, nullptr);
    harness.advanceMs(3000);
    EXPECT_EQ(calls, 1);
}

// With the app's own loop: the tree stops while focus is lost, the clock does not.
TEST(CounterInAppTest, KeepsCountingWhileTheTreeIsStopped) {
    plat::Harness harness;
    int calls = 0;
    Counter clock(5, 0, "down", [&] { ++calls; });
    clock.start(1);
    harness.setFocus(false);
    harness.app().stop();
    harness.stepFrames(91);  // just over three seconds of loop turns without frames
    EXPECT_EQ(clock.currentTime, 2u);
    harness.advanceMs(2000);
    EXPECT_EQ(calls, 1);
}

}  // namespace
