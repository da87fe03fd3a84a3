// The house advert on every screen that shows it, with a 320 x 50 banner picture: whole on the
// screen and never under the stand-in's advert banner, on three screen classes, whether its
// picture came in before the screen showed it or after.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "AdClip.h"
#include "DressScreensKit.h"
#include "Main.h"
#include "platform/ads/AdClient.h"
#include "platform/display/Stage.h"
#include "platform/net/CurlHttp.h"
#include "support/LoopbackReply.h"
#include "support/LoopbackServer.h"
#include "support/PictureBytes.h"
#include "support/RecordingLinkOpener.h"
#include "utils/GameVars.h"

namespace {

using testsupport::answer;

// The comparisons are strict, so rectangles that merely share an edge do not overlap. A clip whose
// right edge is at 320 beside a banner starting at x 320 gives 320 > 320, which is false.
bool overlap(const plat::Rect& a, const plat::Rect& b) {
    return std::min(a.right(), b.right()) > std::max(a.x, b.x) && std::min(a.bottom(), b.bottom()) > std::max(a.y, b.y);
}

std::string show(const plat::Rect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + " x " +
           std::to_string(r.height) + ")";
}

// Turns the app's loop until `done` or a deadline; whether it was done.
template <class Done>
bool turnUntil(DressScreensKit& k, Done done) {
    // The wait is for real replies over a socket, so it is bounded by wall-clock time and not by a
    // number of frames. A condition that already holds returns without turning the loop.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done() && std::chrono::steady_clock::now() < deadline) k.h().app().turn();
    // Asked once more, so a condition that came true in the very last turn still counts as done.
    return done();
}

TEST(HouseAdvertPlace, WholeOnTheScreenAndClearOfTheBanner) {
    struct Screen {
        const char* command;
        const char* name;
    };
    const Screen screens[] = {
        {.command = "MainMenu", .name = "top-menu"},
        {.command = "Menu", .name = "dress-menu"},
        {.command = "LevelUp", .name = "dress-level-up"},
        {.command = "JewelMenu", .name = "jewellery-menu"},
        {.command = "JewelLevelUp", .name = "jewellery-level-up"},
        {.command = "JewelGameOver", .name = "jewellery-game-over"},
    };
    for (const ScreenClass& size : {kDesignClass, kHdpiClass, kXhdpiClass})
        for (const Screen& screen : screens)
            for (bool pictureFirst : {true, false}) {
                SCOPED_TRACE(std::string(screen.command) + " on " + size.name +
                             (pictureFirst ? ", picture in first" : ", picture in later"));
                // Declared before the kit, so it is destroyed after it and still answers while the
                // kit is being torn down.
                testsupport::LoopbackServer server;
                server.route("/probe", 200, "ok");
                // The reply names the click address and the picture address, set apart by "-qz-".
                // Both point back at this server, so nothing is fetched from outside.
                server.route("/md.request.php",
                             answer(200, "x-qz-" + server.url("/click?id=1") + "-qz-" + server.url("/banner.png")));
                auto picture = answer(200, testsupport::pngBytes(320, 50, 0xd02090));
                // A held picture is not sent until server.release() below, which lets the screen
                // and the probe finish first.
                picture.hold = !pictureFirst;
                server.route("/banner.png", picture);
                DressScreensKit k(nullptr, size);
                plat::AdClient::setScript({.receiveAfterFrames = 1, .dismissAfterFrames = 1, .bannerAfterFrames = 1});
                // The clip as start-up makes it, fetching its banner from our server.
                Main::addPromo->removeFromParent(true);
                // The client is given the app's own completions, so its replies come in while
                // turnUntil turns the loop.
                auto http = std::make_shared<plat::CurlHttp>(k.h().app().completions());
                Main::addPromo = std::make_shared<AdClip>(
                    AdClip::Config{server.url(""), AdClip::kDefaultSiteId, AdClip::kDefaultDeviceId}, http,
                    std::make_shared<plat::RecordingLinkOpener>());
                // Hidden from the start, so the later wait for visible() can be met only by
                // something showing the clip, not by its initial state.
                Main::addPromo->setVisible(false);
                Main::addPromo->setY(8);
                k.h().overlay().addChild(Main::addPromo);
                if (pictureFirst) {
                    // showing() is about the picture and visible() about the clip itself: here the
                    // picture is in while the clip is still hidden.
                    ASSERT_TRUE(turnUntil(k, [] { return Main::addPromo->showing(); }));
                }
                // Set before the screen opens, so the screen's probe goes to this server and gets
                // its "ok".
                Main::setProbeAddress(server.url("/probe"));
                GameVars::level = GameVars::jewellevel = 7;
                k.go(screen.command);
                ASSERT_TRUE(turnUntil(k, [] { return Main::addPromo->visible(); })) << "the probe showed it";
                if (!pictureFirst) {
                    server.release();
                    ASSERT_TRUE(turnUntil(k, [] { return Main::addPromo->showing(); }));
                }
                k.frames(3);  // the level-up screens' banners come in
                ASSERT_TRUE(Main::addPromo->visible());
                const plat::Rect clip = Main::addPromo->bounds(nullptr);
                const float w = static_cast<float>(size.width), h = static_cast<float>(size.height);
                // An empty rectangle could lie inside the screen and overlap nothing, so the
                // checks below mean something only for a clip that has a width.
                EXPECT_GT(clip.width, 0);
                EXPECT_TRUE(clip.x >= 0 && clip.y >= 0 && clip.right() <= w && clip.bottom() <= h)
                    << "cut by the screen's edge: " << show(clip);
                // A screen without a banner has no area to give, and then only the edge check
                // applies.
                if (const auto banner = plat::AdClient::bannerArea()) {
                    EXPECT_FALSE(overlap(clip, *banner)) << show(clip) << " under the banner " << show(*banner);
                }
                // Both picture orders would write to the same name, so one of them takes the shot.
                if (pictureFirst) k.shoot(std::string("house-advert-") + screen.name + "-" + size.name);
                // addPromo is global and outlives this round, so the clip tied to this round's
                // server is taken off and replaced before the server goes.
                Main::addPromo->removeFromParent(true);
                Main::addPromo = std::make_shared<AdClip>();  // the kit lets go of a clip of its own
                k.h().overlay().addChild(Main::addPromo);
            }
}

}  // namespace
