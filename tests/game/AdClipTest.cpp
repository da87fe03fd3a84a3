// The house-advert clip against a server on 127.0.0.1: the request, the reply, taps and hostile replies.
#include "AdClip.h"
#include "platform/app/Harness.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/EventType.h"
#include "platform/net/CurlHttp.h"
#include "support/LoopbackReply.h"
#include "support/LoopbackServer.h"
#include "support/PictureBytes.h"
#include "support/RecordingLinkOpener.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using testsupport::LoopbackServer;

using testsupport::answer;

// The values of s and o have to match AdClip's default site and device identifiers, because
// makeClip fills those in when a test gives none. The comparison covers the whole string, so the
// order of the parameters counts as well.
const char* kRequestQuery =
    "?s=5e9c0d7f3a21b8e6c4f0a9d2e7b1c3f8&o=9d1e6b0c7a3f5e28&rt=android_app&u=Mozilla&o2=null&t=0"
    "&connection_type=null&listads=&c.mraid=1&sdk=banner&u_wv=MozillaAndroid";

// Each test routes canned replies on the loopback server, lets makeClip send the advert request,
// and then reads the outcome from three places: the clip's own state, the server's list of
// requests and the addresses recorded by the opener. A reply must be routed before makeClip runs,
// since the request goes out while the clip is being set up. The request list keeps growing during
// a test, so checks inside a loop over cases see the earlier cases too.
class AdClipTest : public ::testing::Test {
protected:
    plat::Harness harness;
    LoopbackServer server;
    // Built from the harness's completion queue, so the harness has to be declared above it.
    std::shared_ptr<plat::CurlHttp> http = std::make_shared<plat::CurlHttp>(harness.app().completions());
    std::shared_ptr<plat::RecordingLinkOpener> opener = std::make_shared<plat::RecordingLinkOpener>();
    std::shared_ptr<AdClip> clip;

    void SetUp() override {
        server.route("/banner.png", answer(200, testsupport::pngBytes(320, 50, 0xff0000)));
        // The blanks and the newline around the address are deliberate: the tap test expects the
        // opener to get the address without them.
        server.route("/click", answer(200, "  http://127.0.0.1:9/landing?from=house \n"));
    }
    void TearDown() override {
        // The clip goes before the transport it was given, and both go while the server and the
        // harness still exist.
        clip.reset();
        http.reset();
    }

    // Joins "ad", the link and the picture address with "-qz-". The extra text is appended as it
    // is, so a caller that wants a fourth part has to bring its own separator.
    std::string bannerReply(const std::string& link, const std::string& picture, const std::string& more = "") {
        return "ad-qz-" + link + "-qz-" + picture + more;
    }

    // Makes the clip on the native layer, as start-up does, and lets every reply arrive.
    void makeClip(const std::string& serverAddress, AdClip::Config config = {}) {
        config.server = serverAddress;
        // An empty identifier means the test does not care, so the default goes in; the fallback
        // inside requestAddress is tested separately.
        if (config.siteId.empty()) config.siteId = AdClip::kDefaultSiteId;
        if (config.deviceId.empty()) config.deviceId = AdClip::kDefaultDeviceId;
        clip = std::make_shared<AdClip>(config, http, opener);
        harness.overlay().addChild(clip);
        settle();
    }
    // One reply can start the next request: the advert reply leads to the picture fetch. Each
    // round waits for the transport and then steps a frame to deliver what came in, and four
    // rounds leave room for such a chain. A failed ASSERT here leaves this helper but not the test
    // that called it.
    void settle() {
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(http->waitIdle());
            harness.stepFrames(1);
        }
    }
    void tapClip() {
        // Taps 10 units in from the clip's top left corner, which lies well inside the 320 x 50
        // banner. With an empty clip the same spot is tapped and nothing should answer.
        harness.tap(clip->x() + 10, clip->y() + 10);
        settle();
    }
    // Matches by prefix, so "/click" also finds "/click?id=1&givelink=1".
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
    // The empty reply names no picture, so exactly one request also shows that nothing was fetched
    // after it.
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0], std::string("/md.request.php") + kRequestQuery);
    EXPECT_EQ(clip->loadlink(), server.url("/md.request.php") + kRequestQuery);
    EXPECT_EQ(clip->id(), AdClip::kDefaultSiteId);
}

// The first row is well formed and goes out unchanged. The second has a site with query characters
// and a device in capitals; the third has a site of 33 characters, one more than the valid one,
// and a device that is too short. Both of these fall back to the defaults.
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
    // Without a server address there is no request address at all, even when both identifiers are
    // valid.
    EXPECT_EQ(AdClip::requestAddress("", site, "fedcba9876543210"), "");
}

TEST_F(AdClipTest, ReplyWithThreePartsSetsTheLinkAndShowsThePicture) {
    const struct {
        const char* title;
        std::string more;
    } cases[] = {{"three parts", ""}, {"a fourth part changes nothing", "-qz-" + server.url("/other.png")}};
    // The server's log is not cleared between the cases, so the check is for one more fetch than
    // before: 1 after the first case, 2 after the second.
    std::size_t pictures = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        server.route("/md.request.php", answer(200, bannerReply(server.url("/click?id=1"), server.url("/banner.png"), c.more)));
        makeClip(server.url(""));
        EXPECT_EQ(clip->link(), server.url("/click?id=1"));
        EXPECT_EQ(requestsFor("/banner.png").size(), pictures + 1);
        pictures = requestsFor("/banner.png").size();
        EXPECT_TRUE(requestsFor("/other.png").empty());
        ASSERT_TRUE(clip->showing());
        EXPECT_FLOAT_EQ(clip->width(), 320);
        EXPECT_FLOAT_EQ(clip->height(), 50);
        // Both the overlay and the test have to let go of the clip before the next case makes its
        // own.
        clip->removeFromParent(true);
        clip.reset();
        server.route("/md.request.php", answer(200, ""));
    }
}

// Covers failures at both steps: replies that give no usable picture address, and addresses whose
// picture is missing, too large or not fetched over the network. A picture failure must disable
// the link as well, so tapping may not request "/click" even though the reply carried a good one.
TEST_F(AdClipTest, FailedOrShortRepliesLeaveTheClipEmpty) {
    const struct {
        const char* title;
        LoopbackServer::Response reply;
    } cases[] = {
        {"two parts", answer(200, "ad-qz-" + server.url("/click?id=1"))},
        {"empty body", answer(200, "")},
        {"server error", answer(500, bannerReply(server.url("/click?id=1"), server.url("/banner.png")))},
        {"picture missing", answer(200, bannerReply(server.url("/click?id=1"), server.url("/none.png")))},
        {"picture too large to cover the screen", answer(200, bannerReply(server.url("/click?id=1"), server.url("/wide.png")))},
        {"picture declaring 50000 x 50000", answer(200, bannerReply(server.url("/click?id=1"), server.url("/bomb.png")))},
        {"picture from a file address", answer(200, bannerReply(server.url("/click?id=1"), "file:///etc/hostname"))},
        {"huge reply", answer(200, std::string(64 * 1024, 'x') + bannerReply(server.url("/click?id=1"), server.url("/banner.png")))},
    };
    server.route("/wide.png", answer(200, testsupport::pngBytes(2000, 50)));
    // Only the header claims 50000 x 50000, so the case needs no huge file and tests that the
    // declared size is enough for refusal.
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

// The clip adds "&givelink=1" to the link, fetches it, and hands the reply's text to the opener.
// The second tap has to fetch again, which shows that the first answer is not reused.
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
    // Lies on the stage and fills 800 x 480, so a tap the clip lets through lands here and is
    // counted.
    auto below = std::make_shared<plat::Quad>(800, 480, 0x00ff00);
    int touchesBelow = 0;
    below->addEventListener(plat::EventType::Touch, [&](plat::Event&) { ++touchesBelow; });
    harness.stage().addChild(below);
    makeClip(server.url(""));
    clip->setVisible(false);  // hidden: the tap goes through
    tapClip();
    EXPECT_GT(touchesBelow, 0);
    EXPECT_TRUE(requestsFor("/click").empty());
    // The hidden tap has already raised the count, so it must start from zero for the visible tap
    // to prove anything.
    touchesBelow = 0;
    clip->setVisible(true);
    tapClip();
    EXPECT_EQ(touchesBelow, 0);
    EXPECT_EQ(requestsFor("/click").size(), 1u);
}

// The first four rows have a bad link in the advert reply, which must not be fetched. The last
// four have a good link whose reply is a bad address, which is fetched but must not be opened. The
// picture is valid in every row, so the clip shows and the tap really reaches it.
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
    // Of the links above, only the overlong one continues with "a" after "/click?", so this finds
    // that request without tripping over "/click?id=2".
    for (const auto& r : server.requests()) EXPECT_EQ(r.find("/click?a"), std::string::npos) << r;
}

TEST_F(AdClipTest, ClipGoneBeforeTheReplyReceivesNothing) {
    LoopbackServer::Response held = answer(200, bannerReply(server.url("/click?id=1"), server.url("/banner.png")));
    held.hold = true;
    server.route("/md.request.php", held);
    // makeClip would not do here: it waits for replies while this one is held back, and it gives
    // the overlay a share of the clip, so the reset below would not end it.
    clip = std::make_shared<AdClip>(AdClip::Config{server.url(""), AdClip::kDefaultSiteId, AdClip::kDefaultDeviceId},
                                    http, opener);
    server.waitForRequests(1);
    clip.reset();
    server.release();
    settle();
    // The picture fetch is what a delivered reply would cause, so its absence shows that the reply
    // went nowhere.
    EXPECT_TRUE(requestsFor("/banner.png").empty());
}

}  // namespace
