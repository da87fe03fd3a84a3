// The random source and the completion queue that hands work to the main thread.
#include "platform/app/CompletionQueue.h"
#include "platform/app/Random.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace plat;

TEST(Random, SameSeedSameSequenceAndBoundsHold) {
    Random a(42), b(42), c(43);
    std::vector<int> fromA, fromB, fromC;
    // The sources a and b draw in step, so any difference in their sequences would come from
    // something other than the seed.
    for (int i = 0; i < 50; ++i) {
        fromA.push_back(a.nextInt(0, 1000));
        fromB.push_back(b.nextInt(0, 1000));
        fromC.push_back(c.nextInt(0, 1000));
    }
    EXPECT_EQ(fromA, fromB);
    EXPECT_NE(fromA, fromC);

    a.seed(7);
    b.seed(7);
    EXPECT_EQ(a.next01(), b.next01());

    struct Bounds {
        int lo, hi;
    };
    // The pairs cover a range of one value, a range across zero, and bounds given in reverse:
    // nextInt(5, 1) must draw from 1 to 5.
    for (const Bounds bounds : {Bounds{.lo = 3, .hi = 3}, Bounds{.lo = -2, .hi = 2}, Bounds{.lo = 5, .hi = 1}}) {
        const int lo = std::min(bounds.lo, bounds.hi), hi = std::max(bounds.lo, bounds.hi);
        bool sawLo = false, sawHi = false;
        // The widest range has five values, so 400 draws are practically certain to meet both
        // ends, which shows that both bounds are included.
        for (int i = 0; i < 400; ++i) {
            const int v = a.nextInt(bounds.lo, bounds.hi);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
            sawLo |= v == lo;
            sawHi |= v == hi;
            const double u = a.next01();
            ASSERT_GE(u, 0.0);
            ASSERT_LT(u, 1.0);
        }
        EXPECT_TRUE(sawLo && sawHi) << bounds.lo << ".." << bounds.hi;
    }
}

TEST(CompletionQueue, PostedFromWorkersRunOnDrainInOrderAndLateOnesWait) {
    CompletionQueue queue;
    std::vector<int> ran;
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w) {
        // The worker's number is captured by value because the loop variable changes while the
        // threads run.
        workers.emplace_back([&queue, &ran, w] {
            for (int i = 0; i < 100; ++i) queue.post([&ran, w, i] { ran.push_back(w * 1000 + i); });
        });
    }
    // The plain vector needs no lock: the tasks that write to it run in drain(), on this thread.
    for (auto& worker : workers) worker.join();
    EXPECT_TRUE(ran.empty());  // nothing runs on the posting thread
    EXPECT_EQ(queue.drain(), 400);
    ASSERT_EQ(ran.size(), 400u);
    // Each worker's posts keep their order.
    std::vector<int> last(4, -1);
    // Each value holds its worker and its turn: 2037 is post 37 of worker 2. Order between workers
    // is left open.
    for (int v : ran) {
        EXPECT_GT(v % 1000, last[v / 1000]);
        last[v / 1000] = v % 1000;
    }

    // Work posted while draining runs at the next drain, not in the same one.
    int outer = 0, inner = 0;
    // The task posts while drain() is running it, so a drain that held a plain mutex during the
    // call would hang here.
    queue.post([&] {
        ++outer;
        queue.post([&] { ++inner; });
    });
    queue.drain();
    EXPECT_EQ(outer, 1);
    EXPECT_EQ(inner, 0);
    queue.drain();
    EXPECT_EQ(inner, 1);
    EXPECT_TRUE(queue.empty());
}
