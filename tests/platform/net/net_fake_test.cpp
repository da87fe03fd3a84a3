// The scripted HTTP client other tests rely on behaves like the real one where it matters.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "platform/app/CompletionQueue.h"
#include "platform/net/Probe.h"
#include "support/FakeHttp.h"
#include "support/PictureBytes.h"

namespace {

TEST(FakeHttp, AnswersOnlyWhenToldAndNeverAfterCancel) {
    auto queue = std::make_shared<plat::CompletionQueue>();
    auto http = std::make_shared<plat::FakeHttp>(queue);
    int texts = 0;
    std::optional<plat::PictureReply> picture;

    auto kept = http->getText("http://127.0.0.1:9/a", [&](const plat::HttpReply& r) { texts += r.ok ? 1 : 100; });
    auto dropped = http->getText("http://127.0.0.1:9/b", [&](const plat::HttpReply&) { texts += 1000; });
    auto refused = http->getText("file:///etc/passwd", [&](const plat::HttpReply& r) { texts += r.ok ? 0 : 10; });
    auto pic = http->getPicture("http://127.0.0.1:9/p.png", [&](const plat::PictureReply& r) { picture = r; });
    auto huge = http->getPicture("http://127.0.0.1:9/h.png", [&](const plat::PictureReply& r) { picture = r; });
    ASSERT_EQ(http->urls(), (std::vector<std::string>{"http://127.0.0.1:9/a", "http://127.0.0.1:9/b",
                                                      "http://127.0.0.1:9/p.png", "http://127.0.0.1:9/h.png"}));
    EXPECT_EQ(texts, 0);
    queue->drain();
    EXPECT_EQ(texts, 10);  // the refused address fails on the next turn, with no request made

    dropped.cancel();
    EXPECT_TRUE(http->respondText(0, "hello"));
    EXPECT_FALSE(http->respondText(0, "again"));  // one answer per request
    EXPECT_FALSE(http->respondText(1, "late"));
    EXPECT_EQ(texts, 11);

    EXPECT_TRUE(http->respondPicture(2, testsupport::pngBytes(4, 3)));
    ASSERT_TRUE(picture && picture->ok);
    EXPECT_EQ(picture->bitmap->width(), 4);
    EXPECT_TRUE(http->respondPicture(3, testsupport::pngHeaderDeclaring(50000, 50000)));
    EXPECT_FALSE(picture->ok);
    EXPECT_NE(picture->error.find("declares 50000 x 50000"), std::string::npos);

    // A probe on the fake: reachable only for a 2xx reply.
    std::optional<bool> reached;
    plat::Probe up(
        "http://127.0.0.1:9/up", [&](bool r) { reached = r; }, http);
    EXPECT_TRUE(http->respondText(4, "", 204));
    EXPECT_EQ(reached, true);
    plat::Probe down(
        "http://127.0.0.1:9/down", [&](bool r) { reached = r; }, http);
    EXPECT_TRUE(http->fail(5));
    EXPECT_EQ(reached, false);
}

}  // namespace
