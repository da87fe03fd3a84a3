// The advert wait both play scenes run after a passed level: how long it lasts and what it leaves behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "DressPlayKit.h"
#include "FloorTestKit.h"
#include "platform/ads/AdClient.h"
#include "platform/ads/AdScript.h"
#include "platform/app/Harness.h"
#include "platform/display/EventType.h"
#include "platform/display/Sprite.h"
#include "play/AdvertWait.h"

TEST(AdvertWait, EndsOnceAfterItsFramesAndTakesTheCoverAway) {
    struct Case {
        const char* what;
        plat::AdScript script;
        AdvertWait::Plan plan;
        int minFrames, maxFrames;  // frames from the start to the end
        bool timedOut;
    };
    const Case cases[] = {
        {.what = "no advert: the dress limit",
         .script = {-1, -1, -1, false},
         .plan = {"menu_bg", 600, 100, false},
         .minFrames = 600,
         .maxFrames = 600,
         .timedOut = true},
        {.what = "no advert: a short limit",
         .script = {-1, -1, -1, false},
         .plan = {"jewelmenu_bg", 30, -1, true},
         .minFrames = 30,
         .maxFrames = 30,
         .timedOut = true},
        {.what = "closed advert, then 100 frames under the cover",
         .script = {5, 40, -1, false},
         .plan = {"menu_bg", 600, 100, false},
         .minFrames = 141,
         .maxFrames = 160,
         .timedOut = false},
        {.what = "closed advert ends the wait at once",
         .script = {5, 40, -1, false},
         .plan = {"jewelmenu_bg", 600, -1, true},
         .minFrames = 41,
         .maxFrames = 60,
         .timedOut = false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plat::AdClient::setScript(c.script);
        plat::Harness h((DressPlayKit::loadArt(), plat::HarnessConfig{}));
        auto host = h.stage().addChild(std::make_shared<plat::Sprite>());
        int ends = 0, timeouts = 0;
        AdvertWait wait(
            c.plan, [&] { ++ends; }, [&] { ++timeouts; });
        wait.prepare();
        host->addEventListener(plat::EventType::EnterFrame, [&](plat::Event&) {
            if (wait.waiting()) wait.step();
        });
        wait.start(*host);
        EXPECT_TRUE(wait.waiting());
        EXPECT_EQ(host->numChildren(), 1);
        int frames = 0;
        while (frames < 2000 && ends == 0) {
            h.stepFrames(1);
            ++frames;
        }
        EXPECT_GE(frames, c.minFrames);
        EXPECT_LE(frames, c.maxFrames);
        h.stepFrames(5);
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(timeouts, c.timedOut ? 1 : 0);
        EXPECT_FALSE(wait.waiting());
        EXPECT_EQ(host->numChildren(), 0) << "the cover is gone";
    }
    plat::AdClient::setScript({});
}

// The card after a passed level as the player sees it, over the wait's cover, on each screen
// class (its layout is checked where the picture is drawn; here it is looked at on screen).
TEST(AdvertWait, ScreenshotsOfTheCardAfterAPass) {
    for (const ScreenClass& screen : {kDesignClass, kHdpiClass, kXhdpiClass}) {
        SCOPED_TRACE(screen.name);
        plat::AdClient::setScript({.receiveAfterFrames = 1, .dismissAfterFrames = -1, .bannerAfterFrames = -1});
        FloorTestKit kit(screen);
        plat::Harness& h = kit.harness();
        auto host = h.stage().addChild(std::make_shared<plat::Sprite>());
        AdvertWait wait({"menu_bg", 600, 100, false}, [] {});
        wait.prepare();
        host->addEventListener(plat::EventType::EnterFrame, [&](plat::Event&) {
            if (wait.waiting()) wait.step();
        });
        wait.start(*host);
        h.stepFrames(10);
        ASSERT_NE(h.findByName("adCard"), nullptr) << "the card is up";
        const std::string dir = std::string(LISSELLE_BUILD_DIR) + "/screens";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(h.screenshot(dir + "/advert-card-after-a-pass-" + screen.name + ".png"));
        wait.dispose();
        host->removeFromParent(true);
    }
    plat::AdClient::setScript({});
}
