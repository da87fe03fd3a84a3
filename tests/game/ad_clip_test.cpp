// The house-advert clip against a server on 127.0.0.1 and a fake client: the request, the reply, taps and hostile replies.
#include "AdClip.h"
#include "platform/app/Harness.h"
#include "platform/display/EventType.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/net/CurlHttp.h"
#include "support/Bounded.h"
#include "support/FakeHttp.h"
#include "support/LoopbackReply.h"
#include "support/LoopbackServer.h"
#include "support/PictureBytes.h"
#include "support/RecordingLinkOpener.h"
#include "support/TraceLines.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using testsupport::LoopbackServer;

using testsupport::answer;

const char* kRequestQuery =
    "?s=5e9c0d7f3a21b8e6c4f0a9d2e7b1c3f8&o=9d1e6b0c7a3f5e28&rt=android_app&u=Mozilla&o2=null&t=0"
    "&connection_type=null&listads=&c.mraid=1&sdk=banner&u_wv=MozillaAndroid";

class AdClipTest : public ::testing::Test {
protected:
    plat::Harness harness;
    LoopbackServer server;
    std::shared_ptr<plat::CurlHttp> http = std::make_shared<plat::CurlHttp>(harness.app().completions());
    std::shared_ptr<plat::RecordingLinkOpener> opener = std::make_shared<plat::RecordingLinkOpener>();
    std::shared_ptr<AdClip> clip;

    void SetUp() override {
        server.route("/banner.png", answer(200, testsupport::pngBytes(320, 50, 0xff0000)));
        server.route("/click", answer(200, "  http://127.0.0.1:9/landing?from=house \n"));
    }
    void TearDown() override {
        clip.reset();
        http.reset();
    }

    std::string bannerReply(const std::string& link, const std::string& picture, const std::string& more = "") {
        return "ad-qz-" + link + "-qz-" + picture + more;
    }

    // Makes the clip on the native layer, as start-up does, and lets every reply arrive.
    void makeClip(const std::string& serverAddress, AdClip::Config config = {}) {
        config.server = serverAddress;
        if (config.siteId.empty()) config.siteId = AdClip::kDefaultSiteId;
        if (config.deviceId.empty()) config.deviceId = AdClip::kDefaultDeviceId;
        clip = std::make_shared<AdClip>(config, http, opener);
        harness.overlay().addChild(clip);
        settle();
    }
    void settle() {
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(http->waitIdle());
            harness.stepFrames(1);
        }
    }
    void tapClip() {
        harness.tap(clip->x() + 10, clip->y() + 10);
        settle();
    }
    std::vector<std::string> requestsFor(const std::string& path) {
        std::vector<std::string> seen;
        for (const auto& r : server.requests())
            if (r.rfind(path, 0) == 0) seen.push_back(r);
        return seen;
    }
};

TEST_F(AdClipTest, RequestIsSentOnceWithTheExactQuery) {
    server.route("/md.request.php", answer(200, ""));
    makeClip(server.url("/"));  // a trailing slash on the setting gives one "/" in the path
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0], std::string("/md.request.php") + kRequestQuery);
    EXPECT_EQ(clip->loadlink(), server.url("/md.request.php") + kRequestQuery);
    EXPECT_EQ(clip->id(), AdClip::kDefaultSiteId);
}

TEST_F(AdClipTest, IdentifiersAreSentVerbatimOrFallBackToTheDefaults) {
    const std::string site = "0123456789abcdef0123456789abcdef";
    const struct {
        std::string site, device;
        std::string expectS, expectO;
    } cases[] = {
        {site, "fedcba9876543210", site, "fedcba9876543210"},
        {"0123&x=1#", "ABCDEF0123456789", AdClip::kDefaultSiteId, AdClip::kDefaultDeviceId},
        {site + "0", "short", AdClip::kDefaultSiteId, AdClip::kDefaultDeviceId},
    };
    for (const auto& c : cases) {
        const std::string address = AdClip::requestAddress("http://127.0.0.1:1", c.site, c.device);
        EXPECT_EQ(address.rfind("http://127.0.0.1:1/md.request.php?s=" + c.expectS + "&o=" + c.expectO + "&rt=", 0), 0u)
            << address;
    }
    EXPECT_EQ(AdClip::requestAddress("", site, "fedcba9876543210"), "");
}

TEST_F(AdClipTest, ReplyWithThreePartsSetsTheLinkAndShowsThePicture) {
    const struct {
        const char* title;
        std::string more;
    } cases[] = {{"three parts", ""}, {"a fourth part changes nothing", "-qz-" + server.url("/other.png")}};
    std::size_t pictures = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        server.route("/md.request.php",
                     answer(200, bannerReply(server.url("/click?id=1"), server.url("/banner.png"), c.more)));
        makeClip(server.url(""));
        EXPECT_EQ(clip->link(), server.url("/click?id=1"));
        EXPECT_EQ(requestsFor("/banner.png").size(), pictures + 1);
        pictures = requestsFor("/banner.png").size();
        EXPECT_TRUE(requestsFor("/other.png").empty());
        ASSERT_TRUE(clip->showing());
        EXPECT_FLOAT_EQ(clip->width(), 320);
        EXPECT_FLOAT_EQ(clip->height(), 50);
        clip->removeFromParent(true);
        clip.reset();
        server.route("/md.request.php", answer(200, ""));
    }
}

TEST_F(AdClipTest, FailedOrShortRepliesLeaveTheClipEmpty) {
    const struct {
        const char* title;
        LoopbackServer::Response reply;
    } cases[] = {
        {"two parts", answer(200, "ad-qz-" + server.url("/click?id=1"))},
        {"empty body", answer(200, "")},
        {"server error", answer(500, bannerReply(server.url("/click?id=1"), server.url("/banner.png")))},
        {"picture missing", answer(200, bannerReply(server.url("/click?id=1"), server.url("/none.png")))},
        {"picture too large to cover the screen",
         answer(200, bannerReply(server.url("/click?id=1"), server.url("/wide.png")))},
        {"picture declaring 50000 x 50000",
         answer(200, bannerReply(server.url("/click?id=1"), server.url("/bomb.png")))},
        {"picture from a file address", answer(200, bannerReply(server.url("/click?id=1"), "file:///etc/hostname"))},
        {"huge reply",
         answer(200, std::string(64 * 1024, 'x') + bannerReply(server.url("/click?id=1"), server.url("/banner.png")))},
    };
    server.route("/wide.png", answer(200, testsupport::pngBytes(2000, 50)));
    server.route("/bomb.png", answer(200, testsupport::pngHeaderDeclaring(50000, 50000)));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        server.route("/md.request.php", c.reply);
        makeClip(server.url(""));
        EXPECT_FALSE(clip->showing());
        EXPECT_EQ(clip->numChildren(), 0);
        tapClip();  // nothing there to tap
        EXPECT_TRUE(requestsFor("/click").empty());
        clip->removeFromParent(true);
        clip.reset();
    }
    EXPECT_TRUE(opener->opened().empty());
}

TEST_F(AdClipTest, BannerWhosePixelsGoOnPastItsRowsIsRefused) {
    // A sound 320 x 50 banner whose compressed stream carries 64 MiB of zeros after its rows.
    server.route("/deep.png", answer(200, testsupport::pngWithDataPastRows(320, 50, 64 << 20)));
    server.route("/md.request.php", answer(200, bannerReply(server.url("/click?id=1"), server.url("/deep.png"))));
    const testsupport::TraceLines lines;
    makeClip(server.url(""));
    const std::string traced = lines.text();
    EXPECT_FALSE(clip->showing());
    EXPECT_EQ(clip->numChildren(), 0);
    EXPECT_NE(traced.find("AdClip: the banner picture did not load (PNG refused: PNG carries data past its last row)"),
              std::string::npos)
        << traced;
}

TEST_F(AdClipTest, EachTapFetchesTheLinkAndOpensWhatItReturns) {
    server.route("/md.request.php", answer(200, bannerReply(server.url("/click?id=1"), server.url("/banner.png"))));
    makeClip(server.url(""));
    ASSERT_TRUE(clip->showing());
    tapClip();
    EXPECT_EQ(requestsFor("/click"), std::vector<std::string>{"/click?id=1&givelink=1"});
    EXPECT_EQ(opener->opened(), std::vector<std::string>{"http://127.0.0.1:9/landing?from=house"});
    tapClip();
    EXPECT_EQ(requestsFor("/click").size(), 2u);
    EXPECT_EQ(opener->opened().size(), 2u);
}

TEST_F(AdClipTest, TapOnTheShownClipDoesNotReachTheTreeBelow) {
    server.route("/md.request.php", answer(200, bannerReply(server.url("/click?id=1"), server.url("/banner.png"))));
    auto below = std::make_shared<plat::Quad>(800, 480, 0x00ff00);
    int touchesBelow = 0;
    below->addEventListener(plat::EventType::Touch, [&](plat::Event&) { ++touchesBelow; });
    harness.stage().addChild(below);
    makeClip(server.url(""));
    clip->setVisible(false);  // hidden: the tap goes through
    tapClip();
    EXPECT_GT(touchesBelow, 0);
    EXPECT_TRUE(requestsFor("/click").empty());
    touchesBelow = 0;
    clip->setVisible(true);
    tapClip();
    EXPECT_EQ(touchesBelow, 0);
    EXPECT_EQ(requestsFor("/click").size(), 1u);
}

TEST_F(AdClipTest, HostileAddressesAreNeitherFetchedNorOpened) {
    const struct {
        const char* title;
        std::string link;
        std::string clickReply;
    } cases[] = {
        {"link to a file", "file:///etc/passwd", ""},
        {"script link", "javascript:alert(1)", ""},
        {"link as an option", "-h", ""},
        {"overlong link", server.url("/click?") + std::string(3000, 'a'), ""},
        {"returned file address", server.url("/click?id=2"), "file:///etc/passwd"},
        {"returned data address", server.url("/click?id=2"), "data:text/html,hi"},
        {"returned other scheme", server.url("/click?id=2"), "steam://run/1"},
        {"returned option", server.url("/click?id=2"), "--new-window"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        server.route("/click", answer(200, c.clickReply));
        server.route("/md.request.php", answer(200, bannerReply(c.link, server.url("/banner.png"))));
        makeClip(server.url(""));
        ASSERT_TRUE(clip->showing());
        tapClip();
        clip->removeFromParent(true);
        clip.reset();
    }
    EXPECT_TRUE(opener->opened().empty());
    for (const auto& r : server.requests()) EXPECT_EQ(r.find("/click?a"), std::string::npos) << r;
}

TEST_F(AdClipTest, ClipGoneBeforeTheReplyReceivesNothing) {
    LoopbackServer::Response held = answer(200, bannerReply(server.url("/click?id=1"), server.url("/banner.png")));
    held.hold = true;
    server.route("/md.request.php", held);
    clip = std::make_shared<AdClip>(AdClip::Config{server.url(""), AdClip::kDefaultSiteId, AdClip::kDefaultDeviceId},
                                    http, opener);
    server.waitForRequests(1);
    clip.reset();
    server.release();
    settle();
    EXPECT_TRUE(requestsFor("/banner.png").empty());
}

TEST_F(AdClipTest, QuickTapsEachSendTheirOwnRequestInTurn) {
    LoopbackServer::Response held = answer(200, "http://127.0.0.1:9/landing");
    held.hold = true;
    server.route("/click", held);
    server.route("/md.request.php", answer(200, bannerReply(server.url("/click?id=1"), server.url("/banner.png"))));
    makeClip(server.url(""));
    ASSERT_TRUE(clip->showing());
    // Tapped faster than the replies come: a few are on their way, the others wait their turn,
    // up to a bound; the one tap past it is dropped.
    const std::size_t taps = AdClip::kMaxClicksInFlight + AdClip::kMaxClicksWaiting + 1;
    for (std::size_t i = 0; i < taps; ++i) {
        harness.tap(clip->x() + 10, clip->y() + 10);
        harness.stepFrames(1);
    }
    server.waitForRequests(2 + AdClip::kMaxClicksInFlight);  // the banner, its picture, the clicks on their way
    EXPECT_EQ(requestsFor("/click").size(), AdClip::kMaxClicksInFlight);
    EXPECT_EQ(clip->clicksWaiting(), AdClip::kMaxClicksWaiting);
    server.release();
    for (std::size_t i = 0; i < taps; ++i) settle();
    EXPECT_EQ(requestsFor("/click").size(), taps - 1);
    EXPECT_EQ(opener->opened().size(), taps - 1);
    EXPECT_EQ(clip->clicksWaiting(), 0u);
}

TEST_F(AdClipTest, TheTapMarkerGoesBeforeAFragment) {
    server.route("/md.request.php", answer(200, bannerReply(server.url("/click?id=1#top"), server.url("/banner.png"))));
    makeClip(server.url(""));
    tapClip();
    EXPECT_EQ(requestsFor("/click"), std::vector<std::string>{"/click?id=1&givelink=1"});
    EXPECT_EQ(opener->opened().size(), 1u);
}

TEST_F(AdClipTest, ServerSettingWithAQueryOrWithoutSchemeIsRefusedAtStart) {
    server.route("/md.request.php", answer(200, bannerReply(server.url("/click?id=1"), server.url("/banner.png"))));
    const std::string port = std::to_string(server.port());
    const struct {
        const char* title;
        std::string setting;
    } cases[] = {
        {"no scheme", "127.0.0.1:" + port},
        {"a query", server.url("/?x=1")},
        {"a query after a path", server.url("/ads?x=1")},
        {"a fragment", server.url("/#top")},
        {"another scheme", "ftp://127.0.0.1:" + port},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(AdClip::requestAddress(c.setting, AdClip::kDefaultSiteId, AdClip::kDefaultDeviceId), "");
        const testsupport::TraceLines lines;
        makeClip(c.setting);
        const std::string traced = lines.text();
        EXPECT_NE(traced.find("AdClip: the house-advert server setting is refused"), std::string::npos) << traced;
        EXPECT_EQ(clip->loadlink(), "");
        EXPECT_FALSE(clip->showing());
        clip->removeFromParent(true);
        clip.reset();
    }
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(AdClipTest, TapsOnClearPixelsReachTheSceneBelow) {
    server.route("/clear.png", answer(200, testsupport::pngWithClearLeft(320, 50, 100)));
    server.route("/md.request.php", answer(200, bannerReply(server.url("/click?id=1"), server.url("/clear.png"))));
    auto below = std::make_shared<plat::Quad>(800, 480, 0x00ff00);
    int touchesBelow = 0;
    below->addEventListener(plat::EventType::Touch, [&](plat::Event&) { ++touchesBelow; });
    harness.stage().addChild(below);
    makeClip(server.url(""));
    ASSERT_TRUE(clip->showing());
    harness.tap(clip->x() + 99, clip->y() + 10);  // the last clear column
    settle();
    EXPECT_GT(touchesBelow, 0);
    EXPECT_TRUE(requestsFor("/click").empty());
    touchesBelow = 0;
    harness.tap(clip->x() + 100, clip->y() + 10);  // the first drawn one
    settle();
    EXPECT_EQ(touchesBelow, 0);
    EXPECT_EQ(requestsFor("/click").size(), 1u);
}

TEST_F(AdClipTest, RepliesCannotSendTheClipToOtherLocalHosts) {
    // The same machine under another name: a local address that is not the configured server.
    const std::string elsewhere = "http://localhost:" + std::to_string(server.port());
    server.redirect("/to-local.png", elsewhere + "/banner.png");
    server.redirect("/to-local-click", elsewhere + "/click?id=3");
    server.redirect("/moved.php", elsewhere + "/md.request.php");
    const struct {
        const char* title;
        std::string request;  // the path the clip asks for its banner
        std::string link, picture;
    } cases[] = {
        {"picture on a local name", "/md.request.php", server.url("/click?id=1"), elsewhere + "/banner.png"},
        {"picture redirected to a local name", "/md.request.php", server.url("/click?id=1"),
         server.url("/to-local.png")},
        {"click-through on a local name", "/md.request.php", elsewhere + "/click?id=2", server.url("/banner.png")},
        {"click-through redirected to a local name", "/md.request.php", server.url("/to-local-click"),
         server.url("/banner.png")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        server.route("/md.request.php", answer(200, bannerReply(c.link, c.picture)));
        makeClip(server.url(""));
        if (clip->showing()) tapClip();
        clip->removeFromParent(true);
        clip.reset();
    }
    EXPECT_EQ(requestsFor("/banner.png").size(), 2u);  // only the two from the configured server
    EXPECT_TRUE(requestsFor("/click").empty());
    EXPECT_TRUE(opener->opened().empty());
}

TEST_F(AdClipTest, OnlyTheConfiguredLocalHostIsTrusted) {
    const std::string named = "http://localhost:" + std::to_string(server.port());
    const struct {
        const char* title;
        std::string server, picture;
        bool shown;
    } cases[] = {
        {"picture on the server's own host", named, named + "/banner.png", true},
        {"picture on the same machine by number", named, server.url("/banner.png"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        server.route("/md.request.php", answer(200, bannerReply(c.server + "/click?id=1", c.picture)));
        makeClip(c.server);
        EXPECT_EQ(clip->showing(), c.shown);
        clip->removeFromParent(true);
        clip.reset();
    }
    EXPECT_EQ(requestsFor("/banner.png").size(), 1u);
    // A banner request sent on by its own server to another local host goes no further.
    server.redirect("/md.request.php", named + "/md.request.php");
    makeClip(server.url(""));
    EXPECT_EQ(requestsFor("/md.request.php").size(), 3u);
}

// A clip on a fake client that answers at once: the banner reply, then the picture if it is asked for.
struct FakeClip {
    plat::Harness harness;
    std::shared_ptr<plat::FakeHttp> http = std::make_shared<plat::FakeHttp>(harness.app().completions());
    std::shared_ptr<plat::RecordingLinkOpener> opener = std::make_shared<plat::RecordingLinkOpener>();
    std::shared_ptr<AdClip> clip = std::make_shared<AdClip>(
        AdClip::Config{"http://127.0.0.1:9", AdClip::kDefaultSiteId, AdClip::kDefaultDeviceId}, http, opener);

    FakeClip(const std::string& reply, const std::string& picture) {
        harness.overlay().addChild(clip);
        http->respondText(0, reply);
        harness.stepFrames(1);  // a refused address fails on the next turn
        if (http->requests().size() > 1) http->respondPicture(1, picture);
    }
};

TEST(AdClipPicture, ABrokenBannerPictureLeavesTheClipEmptyWithATrace) {
    // In a child with a time limit: a decoder that hangs fails the test instead of the run.
    const auto code = testsupport::runBounded([] {
        const testsupport::TraceLines lines;
        FakeClip fake("ad-qz-http://127.0.0.1:9/c?id=1-qz-http://127.0.0.1:9/b.png", testsupport::pngWithShortIdat());
        const std::string traced = lines.text();
        return (fake.clip->showing() ? 1 : 0) | (fake.clip->numChildren() != 0 ? 2 : 0) |
               (traced.find("AdClip: the banner picture did not load") == std::string::npos ? 4 : 0);
    });
    ASSERT_TRUE(code.has_value()) << "the banner picture's decoding did not end";
    EXPECT_EQ(*code, 0);
}

TEST(AdClipPicture, LocalAddressesNamedByAReplyAreNeverRequested) {
    const std::string picture = testsupport::pngBytes(40, 20);
    for (const std::string local :
         {"http://192.168.1.1", "http://10.0.0.1", "http://169.254.169.254", "http://172.16.0.1", "http://[fe80::1]",
          "http://[::1]:9", "http://0.0.0.0:9", "http://2130706433"}) {
        SCOPED_TRACE(local);
        {
            FakeClip fake("ad-qz-" + local + "/c?id=1-qz-" + local + "/b.png", picture);
            EXPECT_EQ(fake.http->requests().size(), 1u);  // the picture was never asked for
            EXPECT_FALSE(fake.clip->showing());
        }
        FakeClip fake("ad-qz-" + local + "/c?id=1-qz-http://127.0.0.1:9/b.png", picture);
        ASSERT_TRUE(fake.clip->showing());
        fake.harness.tap(5, 5);
        fake.harness.stepFrames(1);
        EXPECT_EQ(fake.http->requests().size(), 2u);  // nor the click-through
        EXPECT_TRUE(fake.opener->opened().empty());
    }
}

}  // namespace
