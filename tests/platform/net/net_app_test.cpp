// The shared HTTP client answers through the running App's loop turns, and never after it.
#include <gtest/gtest.h>

#include <memory>

#include "platform/app/Harness.h"
#include "platform/net/CurlHttp.h"
#include "platform/net/Probe.h"
#include "support/LoopbackServer.h"

namespace {

TEST(NetThroughApp, ReportsArriveOnALoopTurn) {
    testsupport::LoopbackServer server;
    server.route("/up", 200, "fine");
    plat::Http::install(nullptr);  // the default client
    auto http = std::dynamic_pointer_cast<plat::CurlHttp>(plat::Http::shared());
    ASSERT_NE(http, nullptr);
    {
        plat::Harness harness;
        int reports = 0;
        bool reachableUp = false, reachableEmpty = true;
        plat::Probe up(server.url("/up"), [&](bool r) { ++reports, reachableUp = r; });
        plat::Probe empty("", [&](bool r) { ++reports, reachableEmpty = r; });
        ASSERT_TRUE(http->waitIdle());
        EXPECT_EQ(reports, 0);
        harness.stepFrames(1);
        EXPECT_EQ(reports, 2);
        EXPECT_TRUE(reachableUp);
        EXPECT_FALSE(reachableEmpty);
    }
    // With no App running, a reply has nowhere to go and is dropped without harm.
    int late = 0;
    plat::Probe orphan(server.url("/up"), [&](bool) { ++late; });
    EXPECT_FALSE(orphan.pending());
    ASSERT_TRUE(http->waitIdle());
    EXPECT_EQ(late, 0);
    plat::Http::install(nullptr);
}

}  // namespace
