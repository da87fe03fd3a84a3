// The dress level-up, game-over, game-won and help screens: lines, saves, ways out and adverts.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "AdClip.h"
#include "DressScreensKit.h"
#include "Main.h"
#include "platform/ads/AdClient.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "scenes/GameOverScene.h"
#include "scenes/GameWonScene.h"
#include "scenes/HelpScene.h"
#include "scenes/LevelUpScene.h"
#include "screens/PromoSpot.h"
#include "support/LoopbackServer.h"
#include "support/MemorySecureStore.h"
#include "utils/DeviceManager.h"
#include "utils/GameVars.h"
#include "utils/Settings.h"

namespace {

// Finds a button by the name of its up picture. A missing name, or one that belongs to something
// other than a button, is reported with the name that was asked for. The pointer is not owning and
// is meant for use while the screen still has its children.
plat::Button* buttonNamed(DressScreensKit& k, const std::string& up) {
    auto* b = dynamic_cast<plat::Button*>(k.h().findByName(up).get());
    EXPECT_NE(b, nullptr) << up;
    return b;
}

struct Way {
    const char* screen;
    const char* way;  // a button's up picture, or "back" for the back key
    const char* command;
    int levelAfter;  // GameVars::level once the command was raised
};

// Every way out of every screen, after a level 24 that left 1830 with 180 of 200 earned.
TEST(DressEndScreens, WaysOutSavesAndLevels) {
    // All rows start at level 24. Level-up rows end at 25 and game-won rows at 1, while game-over
    // and help leave the level alone.
    const std::vector<Way> ways = {
        {.screen = "LevelUp", .way = "ok_01", .command = "Games", .levelAfter = 25},
        {.screen = "LevelUp", .way = "shop_01", .command = "Shops", .levelAfter = 25},
        {.screen = "LevelUp", .way = "back", .command = "Games", .levelAfter = 25},
        {.screen = "GameOver", .way = "menu_001", .command = "Menu", .levelAfter = 24},
        {.screen = "GameOver", .way = "playagain_01", .command = "Games", .levelAfter = 24},
        {.screen = "GameOver", .way = "back", .command = "Menu", .levelAfter = 24},
        {.screen = "GameWon", .way = "playagain_01", .command = "MainMenu", .levelAfter = 1},
        {.screen = "GameWon", .way = "back", .command = "MainMenu", .levelAfter = 1},
        {.screen = "Help", .way = "back_01", .command = "Menu", .levelAfter = 24},
        {.screen = "Help", .way = "back", .command = "Menu", .levelAfter = 24},
    };
    for (const Way& w : ways) {
        SCOPED_TRACE(std::string(w.screen) + " / " + w.way);
        DressScreensKit k;
        // These are set before the screen opens, because the screen fills its lines and saves on
        // entry. Score feeds the cash line, 1830, and scores with targetscore make the earned
        // line, 180/200.
        GameVars::level = 24;
        GameVars::levels = 25;
        GameVars::score = 1830;
        GameVars::scores = 180;
        GameVars::targetscore = 200;
        k.go(w.screen);
        auto* screen = k.scene<EndScreen>();
        ASSERT_NE(screen, nullptr);
        const std::string s = w.screen;
        // Taken after entry and before leaving, so it counts the entry save alone and can be
        // compared with the count at the moment the command was raised.
        const int commits = k.store->commitCount();
        EXPECT_EQ(commits, s == "Help" ? 0 : 1) << "end screens save once on entry, help never";
        if (s != "Help") {
            // On the level-up screen GameVars::level has already become 25 here, yet the line must
            // still read 24.
            EXPECT_EQ(screen->lineValue("Level"), "24") << "the level just played";
            EXPECT_EQ(screen->lineValue("Cash"), "1830");
            EXPECT_EQ(k.stored("score"), "1830");
        }
        if (s == "GameOver") {
            EXPECT_EQ(screen->lineValue("Earned"), "180/200");
        }
        if (s == "GameWon") {
            EXPECT_EQ(k.stored("levelOver"), "true");
        }
        if (std::string(w.way) == "back")
            k.back();
        else
            k.tap(*buttonNamed(k, w.way));
        // Comparing the whole list also catches a second command raised by the same tap or key
        // press.
        ASSERT_EQ(k.commands, std::vector<std::string>{w.command});
        EXPECT_EQ(k.commitsAtCommand[0], commits) << "leaving saves nothing more";
        EXPECT_TRUE(screen->left());
        // The screen is still read after its command, so it must outlive the raise even though its
        // children are gone.
        EXPECT_EQ(screen->numChildren(), 0) << "children released before the command";
        // The level is the one recorded when the command was raised, which is what the next scene
        // would start from.
        EXPECT_EQ(k.levelAtCommand[0], w.levelAfter);
    }
}

// Play again and the back key of the game-won screen both set the level to 1 themselves, whatever
// the level was changed to while the screen was up.
TEST(DressEndScreens, GameWonLeavesWithLevelOneByEitherWay) {
    for (const char* way : {"playagain_01", "back"}) {
        SCOPED_TRACE(way);
        DressScreensKit k;
        GameVars::level = 25;
        k.go("GameWon");
        ASSERT_NE(k.scene<GameWonScene>(), nullptr);
        // Entering the screen has already set the level to 1. Putting 9 here makes the reset done
        // on leaving visible; without it the check below would pass on the entry reset alone.
        GameVars::level = 9;
        if (std::string(way) == "back")
            k.back();
        else
            k.tap(*buttonNamed(k, way));
        ASSERT_EQ(k.commands, std::vector<std::string>{"MainMenu"});
        EXPECT_EQ(k.levelAtCommand[0], 1);
    }
}

// No way out is taken here, so the change of level is shown to happen on entry. The level line
// keeps the old number: after level 1 it reads 1 while GameVars::level is already 2.
TEST(DressEndScreens, LevelUpRaisesTheLevelAndGameWonStartsOver) {
    struct Case {
        const char* screen;
        int levelBefore, levelAfter;
    };
    for (const Case& c :
         std::vector<Case>{{"LevelUp", 24, 25}, {"LevelUp", 1, 2}, {"GameWon", 25, 1}, {"GameOver", 7, 7}}) {
        SCOPED_TRACE(c.screen);
        DressScreensKit k;
        GameVars::level = c.levelBefore;
        k.go(c.screen);
        EXPECT_EQ(k.scene<EndScreen>()->lineValue("Level"), std::to_string(c.levelBefore));
        EXPECT_EQ(GameVars::level, c.levelAfter);
    }
}

TEST(DressEndScreens, HelpShowsTheParagraph) {
    DressScreensKit k;
    k.go("Help");
    auto* t = dynamic_cast<plat::TextField*>(k.h().findByName("helpText").get());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->text(),
              "You are a wedding shoppe manager, your duty is to help customers to select their wedding dress. Let "
              "them see dresses and try the dress at changing rooms if required. Pack the dress for them and collect "
              "money. Manage the shoppe by keeping all items in order, so keep customers coming and serve them well.");
}

// The place depends on the screen class alone, so it is checked without opening a screen. Only the
// two densest classes have a place of their own, 100 and 80; the other three share 45.
TEST(DressEndScreens, LevelUpClipPlaceByScreenClass) {
    struct Case {
        int dpi;
        double x;
    };
    for (const Case& c : std::vector<Case>{{DeviceManager::usesXhdpi, 100},
                                           {DeviceManager::usesXdpi, 80},
                                           {DeviceManager::usesHdpi, 45},
                                           {DeviceManager::usesMdpi, 45},
                                           {DeviceManager::usesLdpi, 45}})
        EXPECT_EQ(LevelUpScene::promoX(c.dpi), c.x) << c.dpi;
}

// Offline: no house advert, the banner is still asked for and goes on leaving.
TEST(DressEndScreens, LevelUpBannerOfflineAndOnline) {
    // The server runs in both passes, but only the online pass gives its address to the game.
    for (bool online : {false, true}) {
        SCOPED_TRACE(online ? "online" : "offline");
        testsupport::LoopbackServer server;
        server.route("/probe", 200, "ok");
        DressScreensKit k;
        // The address is set before the screen opens, so that the screen's own network check can
        // use it.
        if (online) Main::setProbeAddress(server.url("/probe"));
        k.go("LevelUp");
        auto* up = k.scene<LevelUpScene>();
        ASSERT_NE(up, nullptr);
        auto ads = up->ads();
        ASSERT_NE(ads, nullptr);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (online && !up->netInfo && std::chrono::steady_clock::now() < deadline) k.h().app().turn();
        k.frames(3);
        EXPECT_TRUE(ads->bannerShowing());
        // The banner shows in both passes, the house advert only when the probe was answered.
        EXPECT_EQ(PromoSpot::state().visible, online);
        if (online) {
            EXPECT_FLOAT_EQ(*PromoSpot::state().x, 45);
            EXPECT_FLOAT_EQ(*PromoSpot::state().y, 8);
            EXPECT_FLOAT_EQ(*PromoSpot::state().scale, 0.7f);
            EXPECT_TRUE(Main::addPromo->visible());
            EXPECT_FLOAT_EQ(Main::addPromo->y(), 8);
        }
        // Leaving must take down both kinds of advert. The house advert belongs to Main and is not
        // a child of the screen, so releasing the children would not be enough to hide it.
        k.tap(*buttonNamed(k, "shop_01"));
        EXPECT_TRUE(ads->disposed());
        EXPECT_FALSE(ads->bannerShowing());
        EXPECT_FALSE(PromoSpot::state().visible);
        EXPECT_FALSE(Main::addPromo->visible());
    }
}

}  // namespace
