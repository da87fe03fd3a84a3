// Timer queue: firing order, repeat counts, and changes made from inside callbacks.
#include "platform/app/FakeClock.h"
#include "platform/app/Timer.h"
#include "platform/app/TimerQueue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace plat;

namespace {

struct TimerSetup {
    char name;
    double delayMs;
    // Zero repeats without end. A positive count gives that many ticks, then one completion.
    int repeatCount;
};

struct OrderCase {
    const char* title;
    std::vector<TimerSetup> timers;  // created in this order
    std::vector<double> steps;       // clock advances, each followed by one run of the queue
    std::string expected;            // names as they fired; '!' + name marks a completion
};

// Gives each test a queue driven by a clock that moves only when told to, so firing times are
// exact and no test waits for real time.
class TimerQueueTest : public ::testing::Test {
protected:
    // Declared before the queue, which is built from it. Being shared, it can also serve a second
    // queue in a test.
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    TimerQueue queue{clock};

    // Moves the time first and then runs the queue once, so one large step is a single late run
    // that has to catch up on every period passed.
    void advance(double ms) {
        clock->advance(ms);
        queue.runDue();
    }
};

// Each case lists the names in firing order. For the slow timer, one run 1000 ms late meets F at
// 100 and 200, S at 250 and F at 300, which gives FF, S!S, F!F: a completion directly follows the
// last tick of its timer.
TEST_F(TimerQueueTest, FiresInDueOrderThenCreationOrder) {
    const std::vector<OrderCase> cases = {
        {.title = "ties go by creation order",
         .timers = {{.name = 'A', .delayMs = 300, .repeatCount = 0},
                    {.name = 'B', .delayMs = 100, .repeatCount = 0},
                    {.name = 'C', .delayMs = 100, .repeatCount = 0},
                    {.name = 'D', .delayMs = 200, .repeatCount = 2}},
         .steps = {100, 100, 100, 100},
         .expected = "BC"
                     "BCD"
                     "ABC"
                     "BCD!D"},
        {.title = "one late run still fires in time order",
         .timers = {{.name = 'A', .delayMs = 300, .repeatCount = 0},
                    {.name = 'B', .delayMs = 100, .repeatCount = 0},
                    {.name = 'C', .delayMs = 100, .repeatCount = 0},
                    {.name = 'D', .delayMs = 200, .repeatCount = 2}},
         .steps = {400},
         .expected = "BC"
                     "BCD"
                     "ABC"
                     "BCD!D"},
        {.title = "a slow timer made first still waits for its time",
         .timers = {{.name = 'S', .delayMs = 250, .repeatCount = 1}, {.name = 'F', .delayMs = 100, .repeatCount = 3}},
         .steps = {1000},
         .expected = "FF"
                     "S!S"
                     "F!F"},
        {.title = "nothing is due before the first period",
         .timers = {{.name = 'A', .delayMs = 100, .repeatCount = 0}},
         .steps = {99.5},
         .expected = ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        clock->set(clock->nowMs() + 1000);  // a fresh start for every case
        std::string log;
        // Declared after the log, so the timers are destroyed before the string their callbacks
        // write to. They also end with the loop body, before the next case moves the clock.
        std::vector<std::unique_ptr<Timer>> timers;
        for (const auto& setup : c.timers) {
            auto timer = std::make_unique<Timer>(setup.delayMs, setup.repeatCount, &queue);
            // The callbacks outlive this pass of the loop, so they take the name by value; a
            // reference to this local would dangle.
            const char name = setup.name;
            timer->onTimer([&log, name] { log += name; });
            timer->onComplete([&log, name] {
                log += '!';
                log += name;
            });
            timers.push_back(std::move(timer));
        }
        // All timers start at the same clock reading, so their due times differ only by their
        // delays.
        for (auto& timer : timers) timer->start();
        for (double step : c.steps) advance(step);
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(TimerQueueTest, RepeatCountsStopAndRestart) {
    Timer counted(100, 3, &queue);
    Timer forever(100, 0, &queue);
    int ticks = 0, completes = 0, foreverTicks = 0;
    counted.onTimer([&] { ++ticks; });
    counted.onComplete([&] { ++completes; });
    forever.onTimer([&] { ++foreverTicks; });
    counted.start();
    forever.start();
    // Ten runs of 100 ms: the counted timer ends at the third, while the endless one ticks in all
    // ten.
    for (int i = 0; i < 10; ++i) advance(100);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(counted.currentCount(), 3);
    EXPECT_FALSE(counted.running());
    EXPECT_EQ(foreverTicks, 10);
    EXPECT_TRUE(forever.running());

    // A completed timer started again counts anew.
    counted.start();
    // The count is cleared by the start itself, before the first new tick.
    EXPECT_EQ(counted.currentCount(), 0);
    // One run covers three periods, so the counted timer goes from 3 to 6 ticks and completes
    // again, and the endless one goes from 10 to 13.
    advance(300);
    EXPECT_EQ(ticks, 6);
    EXPECT_EQ(completes, 2);

    // Stop keeps the count, start waits a full period again, reset clears the count.
    EXPECT_EQ(foreverTicks, 13);
    forever.stop();
    // The five periods that pass while the timer is stopped are lost; starting it again does not
    // make up for them.
    advance(500);
    EXPECT_EQ(foreverTicks, 13);
    EXPECT_EQ(forever.currentCount(), 13);
    forever.start();
    // Half a period after the restart nothing may fire yet; the second half brings tick 14.
    advance(50);
    EXPECT_EQ(foreverTicks, 13);
    advance(50);
    EXPECT_EQ(foreverTicks, 14);
    forever.start();  // already running: ignored, the period is not restarted
    advance(100);
    EXPECT_EQ(foreverTicks, 15);
    forever.reset();
    EXPECT_EQ(forever.currentCount(), 0);
    EXPECT_FALSE(forever.running());
    // One timer has completed and the other was reset, and neither may leave an entry behind in
    // the queue.
    EXPECT_EQ(queue.scheduledCount(), 0u);
}

TEST_F(TimerQueueTest, ChangesFromInsideCallbacks) {
    struct Case {
        const char* title;
        // What A's first tick does to A and to B; both run every 100 ms, B made after A.
        std::function<void(std::unique_ptr<Timer>& a, std::unique_ptr<Timer>& b)> action;
        int aTicks, bTicks;
    };
    const std::vector<Case> cases = {
        {.title = "A stops itself", .action = [](auto& a, auto&) { a->stop(); }, .aTicks = 1, .bTicks = 3},
        {.title = "A destroys itself", .action = [](auto& a, auto&) { a.reset(); }, .aTicks = 1, .bTicks = 3},
        {.title = "A stops B due at the same time",
         .action = [](auto&, auto& b) { b->stop(); },
         .aTicks = 3,
         .bTicks = 0},
        {.title = "A destroys B due at the same time",
         .action = [](auto&, auto& b) { b.reset(); },
         .aTicks = 3,
         .bTicks = 0},
        {.title = "A restarts itself: a full period again",
         .action =
             [](auto& a, auto&) {
                 // The restart happens at 100 ms, so the next ticks come at 200 and 300, three in
                 // all, the same as without it.
                 a->stop();
                 a->start();
             },
         .aTicks = 3,
         .bTicks = 3},
        {.title = "A resets B: it fires later from a zero count",
         .action =
             [](auto&, auto& b) {
                 // A was made first and fires first at 100 ms, so B loses the tick it was due in
                 // the same run. Started again at 100, it fires at 200 and 300: two ticks.
                 b->reset();
                 b->start();
             },
         .aTicks = 3,
         .bTicks = 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        clock->set(clock->nowMs() + 1000);
        auto a = std::make_unique<Timer>(100, 0, &queue);
        auto b = std::make_unique<Timer>(100, 0, &queue);
        int aTicks = 0, bTicks = 0;
        a->onTimer([&] {
            // The count goes up before the action because the action may destroy A, and with it
            // this running callback. Nothing may be touched after it.
            if (++aTicks == 1) c.action(a, b);
        });
        b->onTimer([&] { ++bTicks; });
        a->start();
        b->start();
        // Three runs of the queue, each 100 ms on: a timer touched at 100 ms fires at 200 at soonest.
        for (int i = 0; i < 3; ++i) advance(100);
        EXPECT_EQ(aTicks, c.aTicks);
        EXPECT_EQ(bTicks, c.bTicks);
    }
}

TEST_F(TimerQueueTest, LastTickResetSuppressesCompletionAndDeadQueueIsHarmless) {
    Timer timer(100, 2, &queue);
    int completes = 0;
    timer.onTimer([&] {
        // The count already includes the tick being handled, so it reads 2 here, and the reset
        // comes before the completion would be made.
        if (timer.currentCount() == 2) timer.reset();
    });
    timer.onComplete([&] { ++completes; });
    timer.start();
    advance(200);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(timer.currentCount(), 0);

    // A timer that outlives its queue does nothing instead of touching freed memory.
    auto shortLived = std::make_unique<TimerQueue>(clock);
    Timer orphan(100, 0, shortLived.get());
    orphan.start();
    // The queue goes away while the timer is still scheduled in it; the timer holds only a plain
    // pointer from get() and does not keep it alive.
    shortLived.reset();
    orphan.stop();
    orphan.start();
    EXPECT_FALSE(orphan.running());
}

}  // namespace
