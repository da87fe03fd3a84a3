// The advertising stand-in: scripted arrivals and dismissals, disposal, the drawn card and banner.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdClient.h"
#include "platform/app/Harness.h"
#include "platform/display/EventType.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

namespace {

using plat::AdClient;
using plat::AdReport;
using plat::AdScript;

// Drives the advert client frame by frame against a script that says after how many frames an
// advert arrives, closes or shows its banner. The script is static to the client class, so a test
// sets it before creating a client and the fixture puts the default back afterwards. Listeners
// write reports with the frame number into a log, which lets a test compare order and timing in
// one go. The scripts built here turn drawing off; tests that look for the card or banner on
// screen start from the default script.
AdScript quiet(int receive, int dismiss, int banner = 1) {
    AdScript s;
    s.receiveAfterFrames = receive;
    s.dismissAfterFrames = dismiss;
    s.bannerAfterFrames = banner;
    s.draw = false;
    return s;
}

class AdsTest : public testing::Test {
protected:
    plat::Harness harness;
    std::vector<std::string> log;
    int frame = 0;

    void TearDown() override { AdClient::setScript(AdScript{}); }

    void step(int n) {
        for (int i = 0; i < n; ++i) {
            // Counted before the frame runs, so a report from the first frame is logged as @1.
            ++frame;
            harness.stepFrames(1);
        }
    }
    void note(const std::string& what) { log.push_back(what + "@" + std::to_string(frame)); }

    // The start-up pattern: ask, show at once; listen for dismissal only once received.
    std::shared_ptr<AdClient> startupAdvert() {
        auto client = AdClient::create();
        client->setUnitIds("unit", "unit");
        client->cache();
        client->show();
        // The client holds its listeners, so capturing the shared pointer in one would make a
        // cycle and keep the client alive; the weak one avoids that.
        std::weak_ptr<AdClient> weak = client;
        client->on(AdReport::Received, [this, weak] {
            note("received");
            auto c = weak.lock();
            // The id exists only once on has returned, yet the listener needs it to remove itself;
            // the shared holder is filled in after the lambda has been made.
            auto id = std::make_shared<AdClient::ListenerId>();
            *id = c->on(AdReport::Dismissed, [this, weak, id] {
                note("dismissed");
                if (auto c2 = weak.lock()) {
                    c2->off(AdReport::Dismissed, *id);
                    c2->dispose();
                }
            });
        });
        return client;
    }
};

TEST_F(AdsTest, ScriptedSequences) {
    struct Case {
        AdScript script;
        int frames;
        std::vector<std::string> expected = {};
    };
    // The dismissal count runs from receipt, not from the request: quiet(1, 3) gives 1 + 3 = 4,
    // and quiet(5, 1) gives 5 + 1 = 6.
    const Case cases[] = {
        {.script = quiet(1, 3), .frames = 10, .expected = {"received@1", "dismissed@4"}},
        {.script = quiet(5, 1), .frames = 10, .expected = {"received@5", "dismissed@6"}},
        {.script = quiet(2, -1), .frames = 40, .expected = {"received@2"}},  // waits for the player
        {.script = quiet(-1, 1), .frames = 40},                              // never arrives
    };
    for (const auto& c : cases) {
        log.clear();
        frame = 0;
        AdClient::setScript(c.script);
        auto client = startupAdvert();
        step(c.frames);
        EXPECT_EQ(log, c.expected);
        // Two entries mean the dismissal arrived, and its listener disposes the client; otherwise
        // the client is still live here and the line below ends it before the next case.
        EXPECT_EQ(client->disposed(), c.expected.size() == 2);
        client->dispose();
    }
}

TEST_F(AdsTest, DisposeTwiceAndReportsAfterDisposeAreDropped) {
    // Advert and banner are both due at frame 3, so the dispose after one frame leaves two reports
    // pending that must be dropped.
    AdClient::setScript(quiet(3, 1, 3));
    auto client = startupAdvert();
    client->on(AdReport::BannerReceived, [this] { note("banner"); });
    client->showBanner();
    step(1);
    client->dispose();
    client->dispose();
    step(10);
    EXPECT_TRUE(log.empty());
    // Everything after dispose is harmless and silent.
    client->cache();
    client->show();
    client->showBanner();
    EXPECT_EQ(client->on(AdReport::Received, [this] { note("late"); }), 0u);
    step(10);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(client->isReady());

    // The owner letting go inside a report (and a client outliving its App) is safe too.
    AdClient::setScript(quiet(1, 1));
    frame = 0;
    // The listener shares the outer pointer, so resetting the inner one drops the owner's
    // reference to the client while its own report is still running.
    auto owner = std::make_shared<std::shared_ptr<AdClient>>(AdClient::create());
    (*owner)->cache();
    (*owner)->on(AdReport::Received, [this, owner] {
        note("received");
        owner->reset();
    });
    step(2);
    EXPECT_EQ(log, std::vector<std::string>{"received@1"});
}

TEST_F(AdsTest, ReadyOnlyBetweenReceiptAndShow) {
    // With -1 there is no scripted dismissal, so the advert stays up until the back key is tried.
    AdClient::setScript(quiet(2, -1));
    auto client = AdClient::create();
    client->cache();
    EXPECT_FALSE(client->isReady());
    step(2);
    EXPECT_TRUE(client->isReady());
    client->show();
    EXPECT_TRUE(client->showing());
    EXPECT_FALSE(client->isReady());
    EXPECT_TRUE(AdClient::handleBackKey());  // the back key closes it
    EXPECT_FALSE(client->showing());
    EXPECT_FALSE(AdClient::handleBackKey());  // nothing left to close
}

TEST_F(AdsTest, DefaultCardIsDrawnAndClosesOnATap) {
    AdScript script;  // drawn, arrives on the next frame, stays until closed
    AdClient::setScript(script);
    int underneath = 0;
    // Pure green under the advert serves two checks: an undimmed corner would read 0x00ff00, and a
    // tap leaking through would raise the count.
    auto button = std::make_shared<plat::Quad>(800, 480, 0x00ff00);
    button->addEventListener(plat::EventType::Touch, [&](plat::Event&) { ++underneath; });
    harness.stage().addChild(button);

    auto client = startupAdvert();
    step(1);
    auto card = harness.findByName("adCard");
    auto close = harness.findByName("adCloseButton");
    ASSERT_NE(card, nullptr);
    ASSERT_NE(close, nullptr);
    const std::string shot = std::string(LISSELLE_BUILD_DIR) + "/ads_card.png";
    ASSERT_TRUE(harness.screenshot(shot));
    const auto box = close->bounds(&harness.overlay());
    const float cx = box.x + box.width / 2, cy = box.y + box.height / 2;
    auto closeColour = plat::Harness::readPixel(shot, static_cast<int>(cx), static_cast<int>(box.y + 2));
    ASSERT_TRUE(closeColour.has_value());
    EXPECT_EQ(*closeColour, 0xc8416eu);
    auto corner = plat::Harness::readPixel(shot, 4, 4);  // the backdrop dims the game
    ASSERT_TRUE(corner.has_value());
    EXPECT_NE(*corner, 0x00ff00u);

    harness.tap(20, 20);  // on the card, not its button: nothing closes, nothing reaches the game
    step(1);
    EXPECT_NE(harness.findByName("adCard"), nullptr);
    EXPECT_EQ(underneath, 0);

    // No step follows, so the dismissal carries the number of the frame already run: received at
    // 1, one more step, dismissed at 2.
    harness.tap(cx, cy);  // closes at once, between frames
    EXPECT_EQ(harness.findByName("adCard"), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"received@1", "dismissed@2"}));
    EXPECT_TRUE(client->disposed());
    harness.tap(20, 20);
    EXPECT_GT(underneath, 0);  // with the card gone, taps reach the game again
}

TEST_F(AdsTest, BannerAtTopCentreUntilRemoved) {
    AdScript script;
    script.bannerAfterFrames = 2;
    AdClient::setScript(script);
    auto client = AdClient::create();
    client->setBannerUnitId("banner-unit");
    client->on(AdReport::BannerReceived, [this] { note("banner"); });

    client->showBanner();
    step(1);
    EXPECT_EQ(harness.findByName("adBanner"), nullptr);
    step(1);
    auto banner = harness.findByName("adBanner");
    ASSERT_NE(banner, nullptr);
    const auto box = banner->bounds(&harness.overlay());
    EXPECT_EQ(box.y, 0);
    EXPECT_NEAR(box.x + box.width / 2, 400, 1);
    EXPECT_TRUE(client->bannerShowing());
    client->removeBanner();
    EXPECT_EQ(harness.findByName("adBanner"), nullptr);

    client->showBanner();  // removed before it arrives: it never shows
    step(1);
    client->removeBanner();
    step(5);
    EXPECT_EQ(harness.findByName("adBanner"), nullptr);
    // Still one entry: the second request, withdrawn after one of its two frames, produced no
    // report.
    EXPECT_EQ(log, std::vector<std::string>{"banner@2"});

    client->showBanner();
    step(2);
    ASSERT_NE(harness.findByName("adBanner"), nullptr);
    client->dispose();
    EXPECT_EQ(harness.findByName("adBanner"), nullptr);
}

}  // namespace

namespace {

TEST(AdsLifetime, AClientOutlivingItsAppIsHarmless) {
    std::shared_ptr<plat::AdClient> client;
    {
        plat::Harness harness;
        plat::AdClient::setScript(plat::AdScript{});
        client = plat::AdClient::create();
        client->cache();
        client->show();
        client->showBanner();
        // Two frames are enough for both to arrive, so card and banner are up when the harness
        // goes away.
        harness.stepFrames(2);
        ASSERT_NE(harness.findByName("adCard"), nullptr);
        ASSERT_NE(harness.findByName("adBanner"), nullptr);
    }
    // The client keeps its own showing state, which survives the harness; the calls below must
    // work without a display layer to remove things from.
    EXPECT_TRUE(client->showing());
    EXPECT_TRUE(plat::AdClient::handleBackKey());  // closes the card of a layer that is gone
    client->removeBanner();
    client->dispose();
    client.reset();
}

}  // namespace
